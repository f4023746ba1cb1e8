/*
 * Runs readTargetFile against files that resist reading. The files sit in a temporary folder under
 * the support code's awkward name. The cases are an empty file, binary bytes, a huge line, a
 * folder, a missing file, a file failing on read, one without permission and an oversized one.
 * Each must give a target of known length, or a refusal whose message names the problem and, when
 * unreadable, the file's path. Further tests check that awkward names read like any other. They
 * also check that TargetFileLimits, a byte limit then a base limit, is enforced with exact
 * messages on FASTA, Strider and package targets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/targets/strider_reader.h"
#include "engine/targets/target_file_reader.h"
#include "tests/support/bad_input.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::kAwkwardName;
using testing::writeBytes;

class TargetFileBadInput : public testing::TemporaryFolderTest {
 protected:
  // A file of the folder with the awkward name and `extension`, holding `bytes`.
  fs::path awkwardFile(std::string_view extension, std::string_view bytes) const {
    // The awkward name is the stem, and the extension decides how readTargetFile treats the file.
    const fs::path file = folder_ / (std::string(kAwkwardName) + std::string(extension));
    writeBytes(file, bytes);
    return file;
  }
};

// One bad-input case holds how to make the file and the expected refusal. It then holds a message
// fragment when refused, or the base count when accepted.
struct BadTargetCase {
  std::string label;
  std::function<fs::path()> make;  // empty path: the case cannot be made here
  TargetRefusal refusal;
  std::string messagePart;  // refused: in the message
  std::int64_t bases = 0;   // accepted: length of the target
};

// Builds a minimal kind-1 Strider document that writes only the lowest byte of the big-endian
// length field, so it suits up to 255 bases.
std::string striderDocument(std::string_view bases) {
  std::string bytes(kStriderHeaderBytes, '\0');
  bytes[1] = 1;
  bytes[kStriderLengthOffset + 3] = static_cast<char>(bases.size());
  return bytes + std::string(bases);
}

TEST_F(TargetFileBadInput, EveryFileGivesATargetOrAMessageNamingIt) {
  const std::string name(kAwkwardName);
  const std::vector<BadTargetCase> cases = {
      {"EmptyFileIsAnEmptyRoughTarget", [&] { return awkwardFile(".txt", ""); },
       TargetRefusal::None, "", 0},
      {"PictureIsNoText", [&] { return awkwardFile(".png", testing::binaryGarbage()); },
       TargetRefusal::NotText, "neither a text file nor a DNA Strider document"},
      {"HugeLineIsRoughText", [] { return testing::hugeLineFile(); }, TargetRefusal::None, "",
       // The nine letters of each 16-byte unit: "acgt", "x" and "item".
       testing::kHugeLineBytes / 16 * 9},
      {"Folder", [&] { return folder_; }, TargetRefusal::Unreadable, "is a folder"},
      {"MissingFile", [&] { return folder_ / (name + ".gb"); }, TargetRefusal::Unreadable,
       "does not exist"},
      {"FileFailingOnRead",
       [&] {
         testing::makeFileFailingOnRead(folder_ / (name + " failing.fasta"));
         return folder_ / (name + " failing.fasta");
       },
       TargetRefusal::Unreadable, "cannot be read"},
      {"FileWithoutPermission",
       [&] {
         const fs::path file = folder_ / (name + ".embl");
         return testing::makeFileWithoutPermission(file) ? file : fs::path();
       },
       TargetRefusal::Unreadable, "cannot be read"},
      {"FastaFarLargerThanAnyGenome",
       [&] {
         // A sparse file of 500,000,000 bytes passes the default 400 MB limit without using that
         // much disk.
         testing::makeSparseFile(folder_ / (name + " genome.fasta"), 500'000'000);
         return folder_ / (name + " genome.fasta");
       },
       TargetRefusal::Unreadable, "a target file can hold at most 400 MB"},
  };
  for (const BadTargetCase& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path file = c.make();
    if (file.empty()) continue;
    const TargetReading reading = readTargetFile(file);
    EXPECT_EQ(reading.refusal, c.refusal) << reading.message;
    // Accepted cases are checked by length only, and refused ones by their message.
    if (c.refusal == TargetRefusal::None) {
      EXPECT_EQ(static_cast<std::int64_t>(reading.sequence.size()), c.bases);
      continue;
    }
    EXPECT_NE(reading.message.find(c.messagePart), std::string::npos) << reading.message;
    if (c.refusal == TargetRefusal::Unreadable) {
      // An unreadable file's message must also contain its full path.
      EXPECT_NE(reading.message.find(file.string()), std::string::npos) << reading.message;
    }
  }
}

TEST_F(TargetFileBadInput, AwkwardNamesReadLikeAnyOther) {
  const TargetReading rough = readTargetFile(awkwardFile(".txt", "acgtNNacgt\n"));
  ASSERT_TRUE(rough.accepted()) << rough.message;
  EXPECT_EQ(rough.name, std::string(kAwkwardName) + ".txt");
  EXPECT_EQ(rough.sequence, "acgtNNacgt");
  const TargetReading strider = readTargetFile(awkwardFile(".xdna", striderDocument("GGCC")));
  ASSERT_TRUE(strider.accepted()) << strider.message;
  EXPECT_EQ(strider.name, std::string(kAwkwardName) + ".xdna");
}

TEST_F(TargetFileBadInput, LimitsAreCheckedAndSaidInTheMessage) {
  // Room for a Strider header, not for an eleventh base.
  const TargetFileLimits limits{200, 10};
  const fs::path fasta = awkwardFile(".fasta", ">eleven\nACGTACGTACG\n");
  const fs::path strider = awkwardFile(".xdna", striderDocument("ACGTACGTACG"));
  // A folder ending in .pkg that holds sequence.txt is read as a package target, so the base limit
  // must apply to it too.
  const fs::path package = folder_ / "plasmid.pkg";
  fs::create_directory(package);
  writeBytes(package / "sequence.txt", "ACGTACGTACG");
  for (const fs::path& file : {fasta, strider, package}) {
    SCOPED_TRACE(file.string());
    const TargetReading tooLong = readTargetFile(file, limits);
    EXPECT_EQ(tooLong.refusal, TargetRefusal::TooLong);
    // All three forms give the same message, so the base count is checked on the bases read,
    // whatever the format.
    EXPECT_EQ(tooLong.message, "This target holds 11 bases: a target can hold at most 10 bases.");
    // A base limit of exactly 11 accepts 11 bases, so the limit is inclusive.
    EXPECT_TRUE(readTargetFile(file, {200, 11}).accepted());
  }

  const fs::path large = awkwardFile(".txt", std::string(65, 'a'));
  // 65 bytes against a 64-byte limit is refused as Unreadable before bases are counted. Since {65,
  // 65} accepts, the byte limit is inclusive too.
  const TargetReading tooLarge = readTargetFile(large, {64, 100});
  EXPECT_EQ(tooLarge.refusal, TargetRefusal::Unreadable);
  EXPECT_EQ(tooLarge.message, "The file \"" + large.string() +
                                  "\" is too large (65 bytes): a target file can hold at most "
                                  "64 bytes.");
  EXPECT_TRUE(readTargetFile(large, {65, 65}).accepted());
}

}  // namespace
}  // namespace quillon
