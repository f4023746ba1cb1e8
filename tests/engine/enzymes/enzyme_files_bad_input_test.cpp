/*
 * Feeds enzyme list text, REBASE text and enzyme list files on disk that are empty, binary,
 * overlong, unreadable or too large, and checks that each one gives enzymes or a refusal with a
 * message. Text goes straight to LoadRE_File and readRebase. Files go through InitREbase, which
 * falls back to the enzymes of a small REBASE file from the test data folder and names the failing
 * list in a single message. The last test shows that the size limit of either kind of file can be
 * lowered for one call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/enzymes/rebase_reader.h"
#include "engine/io/file_io.h"
#include "engine/user_error.h"
#include "tests/support/bad_input.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::kAwkwardName;

// This file defines kMiniRebaseEnzymes enzymes, and every fallback below is checked against that
// count.
const fs::path kMiniRebase = fs::path(QUILLON_TEST_DATA_DIR) / "enzymes" / "mini_rebase.txt";
constexpr std::size_t kMiniRebaseEnzymes = 2;

// These header lines start every list built here; version 1.9.0 is one that LoadRE_File accepts.
const std::string kListHead = "#Quillon Restriction Enzymes list\n#Version: 1.9.0\n";
const std::string kColumnTitles =
    "#Name\tIsoschizomers\tRecognition sequence\tSuppliers\tIn stock\tUse it\tdCAPS validated\n";

// text is called only when its case runs, and enzymes is the count expected after reading.
struct EnzymeListCase {
  std::string label;
  std::function<std::string()> text;
  EnzymeListStatus status;
  std::size_t enzymes = 0;
};

TEST(EnzymeFilesBadInput, ListTextGivesEnzymesOrAClearRefusal) {
  const std::string& huge = testing::hugeLine();
  const std::vector<EnzymeListCase> cases = {
      {"Empty", [] { return ""; }, EnzymeListStatus::NotSupported},
      {"Picture", testing::binaryGarbage, EnzymeListStatus::NotSupported},
      {"HugeLine", [&] { return huge; }, EnzymeListStatus::NotSupported},
      {"HugeSupplierLine",
       [&] {
         // An overlong suppliers line is still accepted, and the single enzyme after it is read.
         // An overlong enzyme line in the next case makes the list Corrupt instead.
         return kListHead + "#Suppliers:" + huge + "\n" + kColumnTitles +
                "EcoRI\t\tG^AATTC\t\tTrue\tTrue\tFalse\n";
       },
       EnzymeListStatus::Loaded, 1},
      {"HugeEnzymeLine",
       [&] { return kListHead + "#Suppliers:\n" + kColumnTitles + "EcoRI\t" + huge; },
       EnzymeListStatus::Corrupt},
  };
  for (const EnzymeListCase& c : cases) {
    SCOPED_TRACE(c.label);
    const EnzymeListReading reading = LoadRE_File(c.text(), "list.qrl");
    EXPECT_EQ(reading.status, c.status);
    EXPECT_EQ(reading.database.REArray.size(), c.enzymes);
    // A message is expected for every status except Loaded, and never for Loaded.
    EXPECT_EQ(reading.message.empty(), c.status == EnzymeListStatus::Loaded) << reading.message;
  }
}

// Each code used to be looked up along the whole table, which never ended for a damaged
// list defining hundreds of thousands of codes.
TEST(EnzymeFilesBadInput, ListDefiningManySuppliersReadsInLinearTime) {
  std::string suppliers = "#Suppliers:";
  constexpr int kCodes = 300'000;
  // Every code is distinct, so the suppliers table must end up holding all kCodes entries.
  for (int i = 0; i < kCodes; ++i) suppliers += "c" + std::to_string(i) + "=Supplier;";
  const EnzymeListReading reading =
      LoadRE_File(kListHead + suppliers + "\n" + kColumnTitles, "list.qrl");
  EXPECT_EQ(reading.status, EnzymeListStatus::Loaded);
  EXPECT_EQ(reading.database.RestrictionEnzymesSuppliers.size(), std::size_t{kCodes});
}

TEST(EnzymeFilesBadInput, RebaseTextWithoutRecordsIsCorrupted) {
  const std::string& huge = testing::hugeLine();
  // None of these texts holds an enzyme record. The last one is kMaxEnzymeFileBytes line ends, so
  // it is judged as corrupted rather than too large.
  const std::vector<std::string> texts = {
      "",
      testing::binaryGarbage(),
      huge,
      "REBASE codes for commercial sources of enzymes\n" + huge,
      std::string(kMaxEnzymeFileBytes, '\n'),
  };
  for (const std::string& text : texts) {
    const RebaseReading reading = readRebase(text);
    // Only the first 60 characters are printed, so a failing case does not dump the huge text.
    EXPECT_TRUE(reading.corrupted) << text.substr(0, 60);
    EXPECT_EQ(reading.message, kRebaseCorruptedMessage);
  }
}

class EnzymeFilesOnDisk : public testing::TemporaryFolderTest {
 protected:
  fs::path awkwardPath(std::string_view suffix) const {
    // Every file here is named kAwkwardName followed by suffix, and each message must still
    // contain that whole path.
    return folder_ / (std::string(kAwkwardName) + std::string(suffix));
  }
};

struct EnzymeListFileCase {
  std::string label;
  std::function<fs::path()> make;  // empty path: the case cannot be made here
  std::string messagePart;
};

// A list that cannot be read is reported by name, and the enzymes come from REBASE.
TEST_F(EnzymeFilesOnDisk, UnreadableListFileIsNamedAndRebaseServes) {
  const std::vector<EnzymeListFileCase> cases = {
      {"Folder", [&] { return folder_; }, "is a folder"},
      {"Missing", [&] { return awkwardPath(".qrl"); }, "does not exist"},
      {"FailingOnRead",
       [&] {
         testing::makeFileFailingOnRead(awkwardPath(" failing.qrl"));
         return awkwardPath(" failing.qrl");
       },
       "cannot be read"},
      {"WithoutPermission",
       [&] {
         // Where the helper cannot take the permission away, it returns false, and the empty path
         // skips the case.
         return testing::makeFileWithoutPermission(awkwardPath(" locked.qrl"))
                    ? awkwardPath(" locked.qrl")
                    : fs::path();
       },
       "cannot be read"},
      {"FarTooLarge",
       [&] {
         // A sparse file one byte over kMaxEnzymeFileBytes exceeds the limit without filling the
         // disk.
         testing::makeSparseFile(awkwardPath(" huge.qrl"), kMaxEnzymeFileBytes + 1);
         return awkwardPath(" huge.qrl");
       },
       "an enzyme list file can hold at most 16 MB"},
  };
  x_REBase_MAIN rebase(kMiniRebase);
  for (const EnzymeListFileCase& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path file = c.make();
    // Cases that cannot be made on this system are skipped instead of failing.
    if (file.empty()) continue;
    const EnzymeDatabaseLoad load = InitREbase(file, rebase);
    EXPECT_FALSE(load.fromListFile);
    EXPECT_EQ(load.database.REArray.size(), kMiniRebaseEnzymes);
    ASSERT_EQ(load.messages.size(), 1u);
    // The single message must name the full path and give the reason.
    EXPECT_NE(load.messages[0].find(file.string()), std::string::npos) << load.messages[0];
    EXPECT_NE(load.messages[0].find(c.messagePart), std::string::npos) << load.messages[0];
  }
}

TEST_F(EnzymeFilesOnDisk, LimitsApplyToBothKindsOfFile) {
  const fs::path list = awkwardPath(".qrl");
  saveFileAtomically(list, kListHead + "#Suppliers:\n" + kColumnTitles + "EcoRI\t\tG^AATTC\n");
  x_REBase_MAIN rebase(kMiniRebase);
  EXPECT_TRUE(InitREbase(list, rebase).fromListFile);
  // With a limit of 10 bytes the same small list is too large, so the load falls back and the
  // message gives the lowered limit in bytes rather than in MB.
  const EnzymeDatabaseLoad tooLarge = InitREbase(list, rebase, kEnzymeListNotSupportedText, 10);
  EXPECT_FALSE(tooLarge.fromListFile);
  ASSERT_FALSE(tooLarge.messages.empty());
  EXPECT_NE(tooLarge.messages[0].find("an enzyme list file can hold at most 10 bytes"),
            std::string::npos)
      << tooLarge.messages[0];

  const fs::path copy = awkwardPath(" REBase_MAIN.txt");
  fs::copy_file(kMiniRebase, copy);
  x_REBase_MAIN awkward(copy);
  EXPECT_EQ(enzymesFromRebase(awkward).database.REArray.size(), kMiniRebaseEnzymes);
  // A limit of 100 bytes is below the size of the copy, so reading throws UserError. A folder
  // given in place of a file also throws.
  x_REBase_MAIN small(copy, 100);
  EXPECT_THROW(small.REBase_MAIN(), UserError);
  x_REBase_MAIN folder(folder_);
  EXPECT_THROW(folder.REBase_MAIN(), UserError);
}

}  // namespace
}  // namespace quillon
