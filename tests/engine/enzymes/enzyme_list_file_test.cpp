/*
 * Tests the tab-separated enzyme list format. enzymeListText writes a header, a version line, a
 * suppliers line of code=name pairs, a column title line and one row per enzyme. LoadRE_File reads
 * that text back, checking the header, the version and the supplier codes, and returns a status,
 * the enzymes read so far and a message. Save2RE_File writes a list under the running version, and
 * InitREbase loads that list or falls back to a REBASE file while reporting why.
 */
#include "engine/enzymes/enzyme_list_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/app_version.h"
#include "engine/enzymes/enzyme_database_init.h"
#include "engine/io/file_io.h"
#include "engine/sequence/tagged_text.h"
#include "engine/user_error.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// EcoRI has an isoschizomer, two suppliers and its flags set, while AarI has one supplier, no
// flags and UseIt turned off. The trailing space in one supplier name must survive the round trip.
EnzymeDatabase sampleDatabase() {
  EnzymeDatabase database;
  database.RestrictionEnzymesSuppliers.set("B", "Thermo Fisher Scientific");
  database.RestrictionEnzymesSuppliers.set("N", "New England Biolabs ");
  RestrictionEnzyme ecoRI;
  ecoRI.Name = "EcoRI";
  ecoRI.Isoschizomers = "FunII";
  ecoRI.recognition_sequence = "G^AATTC";
  ecoRI.Suppliers.set("N", "New England Biolabs ");
  ecoRI.Suppliers.set("B", "Thermo Fisher Scientific");
  ecoRI.InStock = true;
  ecoRI.dCAPSvalidated = true;
  RestrictionEnzyme aarI;
  aarI.Name = "AarI";
  aarI.recognition_sequence = "CACCTGC(4/8)";
  aarI.Suppliers.set("B", "Thermo Fisher Scientific");
  aarI.UseIt = false;
  database.REArray = {ecoRI, aarI};
  return database;
}

// This is a minimal list with one supplier, B, and one enzyme whose flags are spelled in mixed
// letter case.
std::string listWithVersion(const std::string& version) {
  return "#Quillon Restriction Enzymes list\n#Version: " + version +
         "\n#Suppliers:B=Thermo;\n#Name\tIsoschizomers\tRecognition sequence\tSuppliers\tIn "
         "stock\tUse it\tdCAPS validated\nAanI\tPsiI\tTTA^TAA\tB\tTRUE\tfalse\tFalse\n";
}

TEST(EnzymeListFile, WritesTheDocumentedLayout) {
  // An enzyme's supplier codes share one column in the order they were set, so EcoRI, set N then
  // B, gives NB. EcoRI never sets UseIt yet is written True, so UseIt defaults to true, while
  // AarI's unset InStock is written False.
  EXPECT_EQ(enzymeListText(sampleDatabase(), {1, 9, 0}),
            "#Quillon Restriction Enzymes list\n"
            "#Version: 1.9.0\n"
            "#Suppliers:B=Thermo Fisher Scientific;N=New England Biolabs ;\n"
            "#Name\tIsoschizomers\tRecognition sequence\tSuppliers\tIn stock\tUse it\tdCAPS "
            "validated\n"
            "EcoRI\tFunII\tG^AATTC\tNB\tTrue\tTrue\tTrue\n"
            "AarI\t\tCACCTGC(4/8)\tB\tFalse\tFalse\tFalse\n");
}

TEST(EnzymeListFile, WhatIsWrittenReadsBackTheSame) {
  const EnzymeDatabase database = sampleDatabase();
  const EnzymeListReading reading = LoadRE_File(enzymeListText(database, {1, 9, 0}), "my.qrl");
  ASSERT_EQ(reading.status, EnzymeListStatus::Loaded) << reading.message;
  EXPECT_EQ(reading.database.REArray, database.REArray);
  EXPECT_EQ(reading.database.RestrictionEnzymesSuppliers, database.RestrictionEnzymesSuppliers);
}

TEST(EnzymeListFile, VersionsAreComparedAsNumbers) {
  struct Case {
    const char* version;
    bool supported;
  };
  // Versions are compared part by part as numbers, so 1.8.10 is above 1.8.2 and 1.10.0 is above
  // 1.8.x. The lowest accepted version here is 1.8.2, an empty version is refused, and a lone 2 is
  // accepted.
  const Case cases[] = {{"1.8.1", false},  {"1.8.2", true},   {"1.8.10", true}, {"1.10.0", true},
                        {"1.7.99", false}, {"0.18.2", false}, {"", false},      {"2", true}};
  for (const Case& c : cases) {
    const EnzymeListReading reading = LoadRE_File(listWithVersion(c.version), "old.qrl");
    EXPECT_EQ(reading.status == EnzymeListStatus::Loaded, c.supported) << c.version;
  }
}

TEST(EnzymeListFile, ForeignOrOldFileIsRefusedWithItsName) {
  const EnzymeListReading reading = LoadRE_File("#Some other list\n#Version: 1.9.0\n", "x.qrl");
  EXPECT_EQ(reading.status, EnzymeListStatus::NotSupported);
  EXPECT_EQ(reading.message,
            "The restriction enzyme list file x.qrl is not supported in this version of Quillon. "
            "The default file will be loaded. All enzymes will be used in analysis until you "
            "change and save.");
  // In a caller's message template, ##FILE## is replaced by the file name. Empty text is refused
  // the same way as a foreign header.
  EXPECT_EQ(LoadRE_File("", "e.qrl", "Fichier ##FILE## refus\u00e9").message,
            "Fichier e.qrl refus\u00e9");
}

TEST(EnzymeListFile, BlankLinesAndLineEndsAddNoEnzyme) {
  const std::string text = listWithVersion("1.9.0");
  struct Case {
    const char* label;
    std::string text;
    std::size_t enzymes;
  };
  const Case cases[] = {
      {"FinalLineEnd", text, 1},
      {"BlankLinesInside", text + "\n   \nBsaI\t\tGGTCTC\tB\tTrue\tTrue\tFalse\n\n", 2},
      // Saved by hand without a final line end: the last enzyme is still read.
      {"NoFinalLineEnd", text + "BsaI\t\tGGTCTC\tB\tTrue\tTrue\tFalse", 2},
      {"CrLineEnds",
       "#Quillon Restriction Enzymes list\r#Version: 1.9.0\r#Suppliers:B=T;\r#\rA\t\tG\tB\r", 1},
  };
  for (const Case& c : cases) {
    const EnzymeListReading reading = LoadRE_File(c.text, "l.qrl");
    ASSERT_EQ(reading.status, EnzymeListStatus::Loaded) << c.label;
    EXPECT_EQ(reading.database.REArray.size(), c.enzymes) << c.label;
  }
  const RestrictionEnzyme first = LoadRE_File(text, "l.qrl").database.REArray[0];
  EXPECT_TRUE(first.InStock);  // "TRUE", case ignored
  // Both "false" and "False" read as false.
  EXPECT_FALSE(first.UseIt);
  EXPECT_FALSE(first.dCAPSvalidated);
}

TEST(EnzymeListFile, UndefinedSupplierStopsTheReading) {
  // BZ lists the code Z, which the suppliers line never defines.
  const std::string text = listWithVersion("1.9.0") + "BsaI\t\tGGTCTC\tBZ\tTrue\tTrue\tFalse\n" +
                           "XhoI\t\tC^TCGAG\tB\tTrue\tTrue\tFalse\n";
  const EnzymeListReading reading = LoadRE_File(text, "l.qrl");
  EXPECT_EQ(reading.status, EnzymeListStatus::Corrupt);
  EXPECT_EQ(reading.message, kRebaseCorruptedMessage);
  // Reading stops at the bad row: the enzyme before it is kept, and XhoI after it is never read.
  ASSERT_EQ(reading.database.REArray.size(), 1u);
  EXPECT_EQ(reading.database.REArray[0].Name, "AanI");
}

TEST(EnzymeListFile, SupplierKnownOnlyToAnEnzymeIsWrittenToo) {
  EnzymeDatabase database = sampleDatabase();
  // K is set only on AarI. The read-back matches only if the written suppliers line includes K as
  // well.
  database.REArray[1].Suppliers.set("K", "Takara Bio Inc.");
  const EnzymeListReading reading = LoadRE_File(enzymeListText(database, {1, 9, 0}), "l.qrl");
  ASSERT_EQ(reading.status, EnzymeListStatus::Loaded);
  EXPECT_EQ(reading.database.REArray, database.REArray);
}

class EnzymeListSaving : public testing::TemporaryFolderTest {
 protected:
};

TEST_F(EnzymeListSaving, SavedFileIsReadByInitREbase) {
  const fs::path file = folder_ / "mine.qrl";
  Save2RE_File(file, sampleDatabase());
  // The version line carries the running version from getAppVersionNumber.
  EXPECT_NE(readWholeFile(file).find("#Version: " + getAppVersionNumber() + "\n"),
            std::string::npos);
  // The REBASE reader gets an empty path, and the load still comes from the list file with no
  // messages.
  x_REBase_MAIN rebase{fs::path{}};
  const EnzymeDatabaseLoad load = InitREbase(file, rebase);
  EXPECT_TRUE(load.fromListFile);
  EXPECT_TRUE(load.messages.empty());
  EXPECT_EQ(load.database.REArray, sampleDatabase().REArray);
}

TEST_F(EnzymeListSaving, FailedSaveIsReportedAndKeepsThePreviousFile) {
  const fs::path file = folder_ / "mine.qrl";
  EnzymeDatabase small = sampleDatabase();
  small.REArray.pop_back();
  Save2RE_File(file, small);
  const std::string before = readWholeFile(file);
  // A file size limit stands in for a full disk (and binds the super-user too).
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  // The limit is the size of the one-enzyme file, so the two-enzyme text cannot be written in
  // full.
  limited.rlim_cur = before.size();
  ::setrlimit(RLIMIT_FSIZE, &limited);
  EXPECT_THROW(Save2RE_File(file, sampleDatabase()), UserError);
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(readWholeFile(file), before);
  // A single entry in the folder shows that the failed save left no temporary file beside the
  // list.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(EnzymeListSaving, SaveIntoAMissingFolderIsReported) {
  EXPECT_THROW(Save2RE_File(folder_ / "gone" / "mine.qrl", sampleDatabase()), UserError);
}

TEST_F(EnzymeListSaving, UnusableListFallsBackToRebase) {
  const fs::path old = folder_ / "old.qrl";
  // 1.8.1 is below the lowest accepted version, so this list is read and refused.
  saveFileAtomically(old, listWithVersion("1.8.1"));
  x_REBase_MAIN rebase(std::string(QUILLON_TEST_DATA_DIR) + "/enzymes/mini_rebase.txt");
  const EnzymeDatabaseLoad load = InitREbase(old, rebase);
  EXPECT_FALSE(load.fromListFile);
  // listFileRejected marks a list that was read and refused, and it differs from the missing file
  // below.
  EXPECT_TRUE(load.listFileRejected);
  ASSERT_EQ(load.messages.size(), 1u);
  EXPECT_NE(load.messages[0].find("old.qrl"), std::string::npos);
  EXPECT_EQ(load.database.REArray.size(), 2u);

  // A list that cannot be read today is reported but kept for next time.
  const EnzymeDatabaseLoad missing = InitREbase(folder_ / "absent.qrl", rebase);
  EXPECT_FALSE(missing.listFileRejected);
  EXPECT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.database.REArray.size(), 2u);

  // An empty list path gives the REBASE enzymes alone.
  EXPECT_EQ(InitREbase({}, rebase).database.REArray.size(), 2u);
}

}  // namespace
}  // namespace quillon
