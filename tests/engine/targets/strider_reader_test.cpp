/*
 * Checks the DNA Strider document reader and the file recognition built on it. striderDocument
 * assembles test documents: kStriderHeaderBytes zero bytes with a version byte at 0, a kind byte
 * at 1 and a big-endian 32-bit length field at kStriderLengthOffset, followed by the bases.
 * LoadStriderFile accepts the kinds read here as DNA and cleans their bases. Anything else is
 * refused with a TargetRefusal and a message. recogniseTargetFile and readTargetBytes choose the
 * reader by extension or by header. A random-bytes test holds all three readers to giving either a
 * target or a message.
 */
#include "engine/targets/strider_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/targets/target_file_reader.h"
#include "engine/targets/target_letters.h"
#include "engine/targets/text_target_reader.h"

namespace quillon {
namespace {

// A document with the given version and kind bytes, length field and bases.
std::string striderDocument(std::string_view bases, unsigned char kind = 1,
                            unsigned char version = 0, std::int64_t length = -1) {
  // The default of -1 takes the length from the bases, so a wrong length field is only written
  // when the caller passes one.
  if (length == -1) length = static_cast<std::int64_t>(bases.size());
  std::string bytes(kStriderHeaderBytes, '\0');
  bytes[0] = static_cast<char>(version);
  bytes[1] = static_cast<char>(kind);
  // Going through int32 first turns a negative length into its two's-complement bits, so -4
  // becomes 0xFFFFFFFC.
  const auto field = static_cast<std::uint32_t>(static_cast<std::int32_t>(length));
  // The field is big-endian: i = 0 writes the highest byte (shift 24) and i = 3 the lowest, so a
  // length of 4 gives bytes 00 00 00 04.
  for (int i = 0; i < 4; ++i) {
    bytes[static_cast<std::size_t>(kStriderLengthOffset + i)] =
        static_cast<char>((field >> (24 - 8 * i)) & 0xFF);
  }
  return bytes + std::string(bases);
}

TEST(StriderReader, ReadsDnaKindsAndCleansTheBases) {
  for (const unsigned char kind : {0, 1, 3, 9}) {
    const TargetReading reading =
        LoadStriderFile(striderDocument("ACGTN-acgu\r12xR", kind) + "trailing bytes", "pBR.xdna");
    ASSERT_TRUE(reading.accepted()) << int(kind);
    EXPECT_EQ(reading.format, TargetFormat::Strider);
    EXPECT_EQ(reading.name, "pBR.xdna");
    EXPECT_EQ(reading.sequence, "ACGTNacgtnR");
  }
}

TEST(StriderReader, RefusesWhatItCannotRead) {
  struct Case {
    std::string bytes;
    TargetRefusal refusal;
  };
  // The 40-byte prefix stops inside the header. Length fields of 5 and 0x7FFFFFFF overrun the four
  // bases. A length of -4 is refused as negative, not as an overrun. A single byte 3 is refused on
  // its version, while a single zero byte is truncated.
  const Case cases[] = {
      {striderDocument("ACGT", 2), TargetRefusal::StriderDegenerate},
      {striderDocument("MKV", 4), TargetRefusal::StriderProtein},
      // The version is looked at before the kind.
      {striderDocument("MKV", 4, 1), TargetRefusal::StriderTooRecent},
      {std::string(1, '\x03'), TargetRefusal::StriderTooRecent},
      {"", TargetRefusal::StriderTruncated},
      {std::string(1, '\0'), TargetRefusal::StriderTruncated},
      {striderDocument("ACGT").substr(0, 40), TargetRefusal::StriderTruncated},
      {striderDocument("ACGT", 1, 0, 5), TargetRefusal::StriderTruncated},
      {striderDocument("ACGT", 1, 0, 0x7FFFFFFF), TargetRefusal::StriderTruncated},
      {striderDocument("ACGT", 1, 0, -4), TargetRefusal::StriderNegativeLength},
  };
  for (const Case& c : cases) {
    const TargetReading reading = LoadStriderFile(c.bytes, "x.xdna");
    EXPECT_EQ(reading.refusal, c.refusal) << c.bytes.size();
    // Every refusal carries a message and no bases.
    EXPECT_FALSE(reading.message.empty());
    EXPECT_TRUE(reading.sequence.empty());
  }
  // A refusal maps to a key of the localized texts. The protein refusal's message is the English
  // text.
  EXPECT_EQ(refusalTextKey(TargetRefusal::StriderDegenerate), "TStriderDegAlert");
  EXPECT_EQ(LoadStriderFile(striderDocument("", 4), "p").message,
            "Quillon doesn't open protein sequences!");
}

TEST(TargetFileRecognition, StriderByExtensionOrByHeader) {
  const std::string document = striderDocument("ACGT");
  EXPECT_EQ(recogniseTargetFile("plasmid.XDNA", "whatever"), TargetFileKind::Strider);
  EXPECT_EQ(recogniseTargetFile("plasmid.str", document), TargetFileKind::Strider);
  // Without a telling extension, the header alone identifies a document.
  EXPECT_EQ(recogniseTargetFile("plasmid", document), TargetFileKind::Strider);
  EXPECT_EQ(recogniseTargetFile("plasmid.txt", "ACGT"), TargetFileKind::Text);
  // A NUL-led file whose length field overruns it is no document.
  EXPECT_EQ(recogniseTargetFile("x.bin", striderDocument("ACGT", 1, 0, 500)), TargetFileKind::Text);

  const TargetReading byHeader = readTargetBytes(document, "plasmid");
  EXPECT_EQ(byHeader.format, TargetFormat::Strider);
  EXPECT_EQ(byHeader.sequence, "ACGT");
  // A too-recent document under its own extension is refused, not read as text.
  EXPECT_EQ(readTargetBytes(striderDocument("ACGT", 1, 7), "new.xdna").refusal,
            TargetRefusal::StriderTooRecent);
  // An embedded NUL in a file that is no Strider document makes it NotText.
  EXPECT_EQ(readTargetBytes(std::string("AC\0GT", 5), "odd.txt").refusal, TargetRefusal::NotText);
}

// Every reader takes any bytes: a message or a target, never a crash.
TEST(TargetReaders, SurviveRandomBytes) {
  // A fixed seed keeps the 3000 rounds the same from run to run.
  std::mt19937 random(20240611);
  const std::string alphabet = std::string(">\n\r .ACGTacgtLOCUSORIGINIDSQCC/") + '\0' + "\x8e\xff";
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 300, '\0');
    for (char& c : bytes) {
      // Even rounds draw from characters the text formats react to; odd rounds take any byte
      // value.
      c = round % 2 == 0 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
    }
    // Every third round starts with a NUL byte, so the Strider checks see header-like input.
    if (round % 3 == 0 && bytes.size() > 1) bytes[0] = '\0';
    for (const TargetReading& reading :
         {LoadTarget(bytes, "r"), LoadStriderFile(bytes, "r"), readTargetBytes(bytes, "r")}) {
      // Accepted or not, the sequence holds only target codes, and a message appears exactly when
      // the reading is refused.
      EXPECT_EQ(reading.sequence.find_first_not_of(kTargetCodes), std::string::npos);
      EXPECT_EQ(reading.accepted(), reading.message.empty());
    }
  }
}

}  // namespace
}  // namespace quillon
