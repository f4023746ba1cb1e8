/*
 * Tests the pieces behind a document lock and a few small document helpers. The lock tests cover
 * the hidden and fallback lock paths built from a document path, the two-line owner and date text
 * of a lock, exclusive creation of a lock, and reading any lock text into an owner and a date. The
 * other tests cover the short host name and the date text that fill a lock, how a file type adds
 * its extension to a chosen name, and MD5 digests compared as hex. The lock tests run in a
 * temporary folder that the base fixture provides as folder_.
 */
#include "engine/documents/lock_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/documents/document_file_type.h"
#include "engine/documents/md5_digest.h"
#include "engine/io/file_io.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

class LockFileTest : public testing::TemporaryFolderTest {};

TEST_F(LockFileTest, ALockIsCreatedOnlyWhereNoneExists) {
  const fs::path lock = hiddenLockPath(folder_ / "list.qpl");
  EXPECT_EQ(lock.filename(), ".list.qpl");
  EXPECT_EQ(fallbackLockPath(folder_ / "list.qpl").filename(), "__list.qpl");

  const std::string mine = lockFileText({"bench", "Saturday 12 December 2026 22:30:43"});
  EXPECT_EQ(mine, "<OWNER>bench</OWNER>\n<DATE>Saturday 12 December 2026 22:30:43</DATE>\n");
  // The first creation writes this text. The second finds the lock already there and must leave it
  // as it was, which the read-back below checks against the first owner's text.
  EXPECT_EQ(createLockFileExclusively(lock, mine), LockCreation::Created);
  EXPECT_EQ(createLockFileExclusively(lock, lockFileText({"lab", "now"})),
            LockCreation::AlreadyExists);
  EXPECT_EQ(readWholeFile(lock), mine);
  // A lock in a folder that does not exist is Refused. That result differs from AlreadyExists, so
  // a taken lock and a place that cannot be written stay apart.
  EXPECT_EQ(createLockFileExclusively(folder_ / "missing folder" / ".x", mine),
            LockCreation::Refused);
}

TEST_F(LockFileTest, AnyLockFileIsReadForWhatItSays) {
  struct Case {
    std::string text;
    std::string owner;
    std::string date;
  };
  // The cases show that CRLF endings are not kept in values, that tags match in any letter case,
  // that a missing tag reads as an empty string, and that bytes before a tag do not stop the tag
  // being found.
  for (const Case& c : {Case{"<OWNER>lab</OWNER>\r\n<DATE>Monday</DATE>\r\n", "lab", "Monday"},
                        Case{"<owner>lab</owner>", "lab", ""}, Case{"", "", ""},
                        Case{"\xff\xfe<DATE>d</DATE>", "", "d"}}) {
    // Every case rewrites the same lock path, so each reading sees only that case's text.
    const fs::path lock = folder_ / ".list.qpl";
    saveFileAtomically(lock, c.text);
    const LockFileContent content = readLockFile(lock);
    EXPECT_EQ(content.owner, c.owner) << c.text;
    EXPECT_EQ(content.date, c.date) << c.text;
  }
  // A missing file reads as an empty owner instead of failing.
  EXPECT_EQ(readLockFile(folder_ / "missing").owner, "");
}

TEST(LockFileNames, TheComputerNameIsShort) {
  const std::string name = shortHostName();
  EXPECT_FALSE(name.empty());
  // No dot left means any domain part of the host name has been cut off.
  EXPECT_EQ(name.find('.'), std::string::npos);
}

TEST(LockFileNames, TheDateTextNamesTheDayAndTheTime) {
  // The default time point is the epoch of the system clock.
  const std::string text = lockDateText(std::chrono::system_clock::time_point{});
  EXPECT_NE(text.find("19"), std::string::npos) << text;  // 1970, or 1969 west of Greenwich
  EXPECT_NE(text.find(':'), std::string::npos) << text;
}

TEST(DocumentFileTypes, ASavedNameEndsWithTheTypesExtension) {
  // The extension list holds two spellings separated by a semicolon, and ExtensionCode returns the
  // first. A name already ending in the extension, in any letter case, is kept. Any other ending,
  // listqpl without its dot, and a bare .qpl (which std::filesystem sees as a stem with no
  // extension) all get .qpl appended.
  const DocumentFileType primerList{"Quillon primer list", ".qpl;qpl"};
  struct Case {
    std::string chosen;
    std::string saved;
  };
  for (const Case& c :
       {Case{"/lists/list", "/lists/list.qpl"}, Case{"/lists/list.qpl", "/lists/list.qpl"},
        Case{"/lists/list.QPL", "/lists/list.QPL"}, Case{"/lists/listqpl", "/lists/listqpl.qpl"},
        Case{"/lists/list.txt", "/lists/list.txt.qpl"}, Case{"/lists/.qpl", "/lists/.qpl.qpl"}}) {
    EXPECT_EQ(primerList.savedName(c.chosen), fs::path(c.saved)) << c.chosen;
  }
  EXPECT_EQ(primerList.ExtensionCode(), ".qpl");
}

// Turns each byte into two lowercase hex digits, high nibble first, so a byte of 0xd4 becomes
// "d4". Reading through unsigned char keeps bytes above 0x7f from shifting as negative values.
std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

TEST(Md5Digest, MatchesTheReferenceDigests) {
  struct Case {
    std::string text;
    std::string digest;
  };
  // The reference suite, with lengths on both sides of the one- and two-block tails.
  for (const Case& c : {
           Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
           Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
           Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
           Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                "d174ab98d277d9f5a5611c2c9f419d9f"},
           Case{"1234567890123456789012345678901234567890123456789012345678901234567890123456"
                "7890",
                "57edf4a22be3c955ac49da2e2107b67a"},
       }) {
    EXPECT_EQ(hex(md5Digest(c.text)), c.digest) << c.text;
  }
}

}  // namespace
}  // namespace quillon
