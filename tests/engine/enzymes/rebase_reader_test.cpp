/*
 * Tests REBASE reading at three levels: single supplier lines through parseSupplierLine, whole
 * texts through readRebase, and files found on disk through findRebaseFile, x_REBase_MAIN and
 * enzymesFromRebase. The readRebase tests work on text. They use a small fixture, variants of it
 * damaged by string edits, and random byte mixes also fed to the enzyme list reader LoadRE_File.
 * Damaged input must set corrupted, carry kRebaseCorruptedMessage and keep the enzymes read before
 * the damage. The location tests build folders under a per-process temporary root and check which
 * candidate folder findRebaseFile prefers.
 */
#include "engine/enzymes/rebase_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/io/file_io.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Returns the fixture's whole text from the enzymes folder of the build-time test data directory,
// since readRebase takes text rather than a path.
std::string fixture(const std::string& name) {
  return readWholeFile(std::string(QUILLON_TEST_DATA_DIR) + "/enzymes/" + name);
}

TEST(SupplierLine, ReadsCodeAndNameAsTheRebasePatternDoes) {
  struct Case {
    const char* line;
    const char* code;  // nullptr: no supplier line
    const char* name;
  };
  // The expected names end before a parenthesis or hyphen and keep the blank before it. With four
  // blanks between "K" and "(" the name is the single last blank, but with one blank the line is
  // not read as a supplier at all.
  const Case cases[] = {
      {"   N        New England Biolabs (6/23)", "N", "New England Biolabs "},
      {"                B        Thermo Fisher Scientific", "B", "Thermo Fisher Scientific"},
      {"\tQ\tMolecular Biology Resources - CHIMERx", "Q", "Molecular Biology Resources "},
      {"   K    (odd)", "K", " "},  // only blanks before a sign: the last blank is the name
      {"   K (odd)", nullptr, nullptr},
      {"REBASE codes for commercial sources of enzymes", nullptr, nullptr},
      {"", nullptr, nullptr},
      {"<1>AatII", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto supplier = parseSupplierLine(c.line);
    // A null code marks lines that must yield no supplier, so the field checks are skipped.
    if (c.code == nullptr) {
      EXPECT_FALSE(supplier) << c.line;
      continue;
    }
    // ASSERT stops the test before supplier is dereferenced when it is empty.
    ASSERT_TRUE(supplier) << c.line;
    EXPECT_EQ(supplier->code, c.code);
    EXPECT_EQ(supplier->name, c.name);
  }
}

TEST(RebaseReader, ReadsSoldEnzymesWithTheirSuppliers) {
  const RebaseReading reading = readRebase(fixture("mini_rebase.txt"));
  ASSERT_FALSE(reading.corrupted) << reading.message;
  const EnzymeDatabase& database = reading.database;
  EXPECT_EQ(database.RestrictionEnzymesSuppliers.size(), 3u);
  // Aba13301I has no supplier and is left out; the next record is still found.
  ASSERT_EQ(database.REArray.size(), 2u);
  // Index 1, because the supplierless Aba13301I is skipped and another enzyme takes index 0.
  const RestrictionEnzyme& ecoRI = database.REArray[1];
  EXPECT_EQ(ecoRI.Name, "EcoRI");
  EXPECT_EQ(ecoRI.Isoschizomers, "FunII");
  EXPECT_EQ(ecoRI.recognition_sequence, "G^AATTC");
  ASSERT_EQ(ecoRI.Suppliers.size(), 3u);
  // Entries keep an order in which Q comes first, while find looks a code up and gives the name
  // from the supplier section, trailing blank included.
  EXPECT_EQ(ecoRI.Suppliers.entries()[0].first, "Q");
  EXPECT_EQ(*ecoRI.Suppliers.find("N"), "New England Biolabs ");
  // A freshly read enzyme is not in stock, is in use and is not dCAPS-validated.
  EXPECT_FALSE(ecoRI.InStock);
  EXPECT_TRUE(ecoRI.UseIt);
  EXPECT_FALSE(ecoRI.dCAPSvalidated);
}

TEST(RebaseReader, DamagedFileKeepsTheEnzymesReadBeforeTheDamage) {
  const std::string good = fixture("mini_rebase.txt");
  struct Case {
    const char* label;
    std::string text;
    std::size_t enzymesKept;
  };
  // The six-letter token "<5>QNB" becomes "<5>QZB", naming a supplier code the fixture does not
  // define, so reading stops after one enzyme.
  std::string undefinedCode = good;
  undefinedCode.replace(undefinedCode.find("<5>QNB"), 6, "<5>QZB");
  // An extra "<2>" line after ZraI pushes the record fields out of step, and no enzyme is kept.
  std::string shifted = good;
  shifted.replace(shifted.find("<2>ZraI"), 7, "<2>ZraI\n<2>again");
  // RecordCutShort ends the text just before the first "<4>" after EcoRI, so EcoRI's record is
  // incomplete and only the enzyme before it survives.
  const Case cases[] = {
      {"UndefinedSupplierCode", undefinedCode, 1},
      {"RecordCutShort", good.substr(0, good.find("<4>", good.find("EcoRI"))), 1},
      {"RecordsOutOfStep", shifted, 0},
      {"NoSupplierSection", "<1>AatII\n<2>\n<3>GACGT^C\n<4>\n<5>B\n<6>\n\n", 0},
      {"NoRecords", "REBASE codes for commercial sources of enzymes\n   B   Thermo\n", 0},
      {"Empty", "", 0},
  };
  // Every damage case must be flagged, give the one shared message and keep exactly enzymesKept
  // enzymes.
  for (const Case& c : cases) {
    const RebaseReading reading = readRebase(c.text);
    EXPECT_TRUE(reading.corrupted) << c.label;
    EXPECT_EQ(reading.message, kRebaseCorruptedMessage) << c.label;
    EXPECT_EQ(reading.database.REArray.size(), c.enzymesKept) << c.label;
  }
}

TEST(RebaseReader, ShippedDataFileReadsWhole) {
  // With no arguments findRebaseFile must find the shipped file from wherever the test runs.
  const auto file = findRebaseFile();
  ASSERT_TRUE(file);
  x_REBase_MAIN rebase(*file);
  const RebaseReading reading = readRebase(rebase.REBase_MAIN());
  ASSERT_FALSE(reading.corrupted);
  // The shipped file defines 15 supplier codes and more than 500 sold enzymes, and keeps file
  // order from AanI to Zsp2I.
  EXPECT_EQ(reading.database.RestrictionEnzymesSuppliers.size(), 15u);
  EXPECT_GT(reading.database.REArray.size(), 500u);
  EXPECT_EQ(reading.database.REArray.front().Name, "AanI");
  EXPECT_EQ(reading.database.REArray.back().Name, "Zsp2I");
  // Read once: a second request gives the same cached text.
  EXPECT_EQ(&rebase.REBase_MAIN(), &rebase.REBase_MAIN());
}

class RebaseLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps concurrent test processes apart, and remove_all clears
    // leftovers of an earlier run.
    root_ = fs::temp_directory_path() / ("quillon-rebase-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  // Creates the folder and writes a file named kRebaseFileName whose content only needs to exist,
  // since locating never parses it.
  void place(const fs::path& folder) {
    fs::create_directories(folder);
    saveFileAtomically(folder / kRebaseFileName, "REBASE");
  }
  fs::path root_;
};

// The caller's folder wins when it holds the file. An empty folder or one without the file falls
// back to share/quillon beside the bin folder's parent.
TEST_F(RebaseLocation, FoundInTheCallersFolderThenBesideAnInstalledExecutable) {
  place(root_ / "prefix" / "share" / "quillon");
  place(root_ / "mine");
  const fs::path bin = root_ / "prefix" / "bin";
  fs::create_directories(bin);
  EXPECT_EQ(findRebaseFile(root_ / "mine", bin), root_ / "mine" / kRebaseFileName);
  EXPECT_EQ(findRebaseFile({}, bin), (root_ / "prefix" / "share" / "quillon" / kRebaseFileName));
  EXPECT_EQ(findRebaseFile(root_ / "nowhere", bin),
            (root_ / "prefix" / "share" / "quillon" / kRebaseFileName));
}

TEST_F(RebaseLocation, BuildTreeFallsBackToTheSourceResources) {
  // A build/cli folder has no share sibling, so the search falls back to the source resources,
  // compared in lexically normal form.
  const auto file = findRebaseFile({}, root_ / "build" / "cli");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, (fs::path(QUILLON_RESOURCES_DIR) / kRebaseFileName).lexically_normal());
}

TEST(RebaseFile, MissingFileGivesTheCorruptionMessage) {
  // A missing file and an empty path each give one message and no enzymes.
  x_REBase_MAIN missing("/nonexistent/REBase_MAIN.txt");
  const EnzymeDatabaseLoad load = enzymesFromRebase(missing);
  EXPECT_TRUE(load.database.REArray.empty());
  ASSERT_EQ(load.messages.size(), 1u);
  EXPECT_EQ(load.messages[0], kRebaseCorruptedMessage);
  x_REBase_MAIN notFound{fs::path{}};
  EXPECT_EQ(enzymesFromRebase(notFound).messages.size(), 1u);
}

// Both readers take any bytes: a list, possibly with a message, never a crash.
TEST(EnzymeReaders, SurviveRandomBytes) {
  // A fixed seed makes every run draw the same texts.
  std::mt19937 random(7);
  const std::string pieces[] = {"<1>",
                                "<2>",
                                "<3>",
                                "<5>",
                                "<5>B",
                                "\n",
                                "\r",
                                "\t",
                                "=",
                                ";",
                                "   B   Thermo",
                                "REBASE codes for commercial sources of enzymes",
                                "#Quillon Restriction Enzymes list",
                                "#Version: 1.9.0",
                                "True",
                                "\x8e",
                                std::string(1, '\0')};
  for (int round = 0; round < 2000; ++round) {
    // Odd rounds start with an enzyme list header, so LoadRE_File also meets texts shaped like its
    // own format.
    std::string text = round % 2 == 0 ? "" : "#Quillon Restriction Enzymes list\n#Version: 1.9\n";
    const int count = static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    const RebaseReading rebase = readRebase(text);
    // A reading is flagged corrupted exactly when it carries a message. A list loads exactly when
    // its message is empty.
    EXPECT_EQ(rebase.corrupted, !rebase.message.empty());
    const EnzymeListReading list = LoadRE_File(text, "r.qrl");
    EXPECT_EQ(list.status == EnzymeListStatus::Loaded, list.message.empty());
  }
}

}  // namespace
}  // namespace quillon
