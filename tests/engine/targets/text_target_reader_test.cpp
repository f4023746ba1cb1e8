/*
 * Checks LoadTarget. It recognises a text target's format: FASTA, GenBank, EMBL, GCG, or rough
 * text when none fits. It takes the name and the bases of the first record only, and turns written
 * letters into target codes the same way in every format. Parameterised suites cover the formats,
 * the letter rules, and the refusals given instead of reading header lines as bases. Single tests
 * cover non-ASCII letters, the kinds of line end, fixtures under QUILLON_TEST_DATA_DIR, the status
 * line and a large file.
 */
#include "engine/targets/text_target_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/file_io.h"

namespace quillon {
namespace {

// One format case: input text, expected format, name and bases, all read under the file name
// "file.txt".
struct TextCase {
  const char* label;
  std::string text;
  TargetFormat format;
  std::string name;
  std::string sequence;
};

class TextTargetFormats : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextTargetFormats, RecognisesTheFormatAndCutsNameAndSequence) {
  const TextCase& c = GetParam();
  const TargetReading reading = LoadTarget(c.text, "file.txt");
  ASSERT_TRUE(reading.accepted()) << reading.message;
  EXPECT_EQ(reading.format, c.format);
  EXPECT_EQ(reading.name, c.name);
  EXPECT_EQ(reading.sequence, c.sequence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextTargetFormats,
    ::testing::Values(
        TextCase{"FastaReadsOnlyTheFirstRecord", ">first record\nACGT\nacgu\n>second\nGGGG\n",
                 TargetFormat::Fasta, "first record", "ACGTacgt"},
        TextCase{"FastaWithoutLineEndIsEmpty", ">only a header", TargetFormat::Fasta, "", ""},
        TextCase{"GenBankKeepsCaseAndDropsNumbers",
                 "LOCUS       AB000001   8 bp\nACCESSION   AB000001\nFEATURES  source  1..8\n"
                 "ORIGIN\n        1 acgtACGT\n//\n",
                 TargetFormat::GenBank, "AB000001", "acgtACGT"},
        TextCase{"GenBankOriginLineWordsAreNoBases",
                 "LOCUS       X1   4 bp\nORIGIN      a great cat\n        1 ttTT\n//\n",
                 TargetFormat::GenBank, "X1", "ttTT"},
        TextCase{"GenBankWithoutAccessionTakesLocusName",
                 "LOCUS       pUC19        2686 bp ds-DNA     circular\nORIGIN\n 1 gg\n",
                 TargetFormat::GenBank, "pUC19", "gg"},
        TextCase{"GenBankStopsAtRecordEnd",
                 "LOCUS       A\nORIGIN\n 1 cc\n//\nLOCUS       B\nDEFINITION  a gene\n",
                 TargetFormat::GenBank, "A", "cc"},
        TextCase{
            "EmblStopsAtCommentLine",
            "ID   E1; SV 1\nSQ   Sequence 4 BP; 1 A; 1 C; 1 G; 1 T;\n     acgt 4\nCC   note ag\n",
            TargetFormat::Embl, "E1; SV 1", "acgt"},
        TextCase{"EmblWithoutCommentStopsAtRecordEnd",
                 "ID   E2\nSQ   Sequence 4 BP;\n     ggcc       4\n//\nacgt\n", TargetFormat::Embl,
                 "E2", "ggcc"},
        TextCase{"EmblSequenceLineEndingInCcIsNoComment",
                 "ID   E3\nSQ   Sequence 12 BP;\n     aaaaaacc        8\n     tttt 12\n//\n",
                 TargetFormat::Embl, "E3", "aaaaaacctttt"},
        TextCase{"GcgTakesWhatFollowsTheDivider",
                 "seq.gcg  Length: 8  Check: 1  ..\n\n   1  ACGT acgt\n", TargetFormat::Gcg,
                 "seq.gcg", "ACGTacgt"},
        TextCase{"RoughKeepsEveryPosition", "acgtNNNNacgt\n", TargetFormat::Rough, "file.txt",
                 "acgtNNNNacgt"},
        TextCase{"EmptyFileIsAnEmptyRoughTarget", "", TargetFormat::Rough, "file.txt", ""},
        TextCase{"ByteOrderMarkDoesNotHideFasta", "\xEF\xBB\xBF>bom\nACGT\n", TargetFormat::Fasta,
                 "bom", "ACGT"}),
    [](const auto& info) { return std::string(info.param.label); });

// Every letter of a sequence is a position: the nucleotide codes stay as written, U reads as T,
// any other letter is an unknown base (N, or n in lower case so that case marks hold); digits,
// blanks, line ends and punctuation are layout. The same in every format.
struct LettersCase {
  const char* label;
  std::string text;
  TargetFormat format;
};

// Bases as the formats lay them out: numbered, grouped by ten, with a gap of dashes.
constexpr std::string_view kWrittenLetters = "acgtRYKM swbdhvNn\n  12 xXiIuU-.*acgt";
const std::string kReadLetters = "acgtRYKMswbdhvNnnNnNtTacgt";

class TargetLettersInEveryFormat : public ::testing::TestWithParam<LettersCase> {};

TEST_P(TargetLettersInEveryFormat, KeepsEveryPositionAndDropsTheLayout) {
  const LettersCase& c = GetParam();
  const TargetReading reading = LoadTarget(c.text, "file.txt");
  ASSERT_TRUE(reading.accepted()) << reading.message;
  EXPECT_EQ(reading.format, c.format);
  EXPECT_EQ(reading.sequence, kReadLetters);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetLettersInEveryFormat,
    ::testing::Values(
        LettersCase{"Fasta", ">letters\n" + std::string(kWrittenLetters) + "\n",
                    TargetFormat::Fasta},
        LettersCase{"GenBank",
                    "LOCUS       L1   26 bp\nACCESSION   L1\nORIGIN\n        1 " +
                        std::string(kWrittenLetters) + "\n//\n",
                    TargetFormat::GenBank},
        LettersCase{"Ape",
                    "LOCUS       pTiny        26 bp ds-DNA     circular\nACCESSION   \n"
                    "ORIGIN\n        1 " +
                        std::string(kWrittenLetters) + "\n//\n",
                    TargetFormat::GenBank},
        LettersCase{"Embl",
                    "ID   E1\nSQ   Sequence 26 BP;\n     " + std::string(kWrittenLetters) +
                        "       26\n//\n",
                    TargetFormat::Embl},
        LettersCase{
            "Gcg",
            "letters  Length: 26  Check: 1  ..\n\n       1  " + std::string(kWrittenLetters) + "\n",
            TargetFormat::Gcg},
        LettersCase{"Rough", std::string(kWrittenLetters) + "\n", TargetFormat::Rough}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextTargetReader, LettersOutsideAsciiAreLayout) {
  // An accented letter in UTF-8 and in Mac Roman: no base a sequence can hold.
  EXPECT_EQ(LoadTarget(">x\nAC\xC3\xA9GT\n", "f").sequence, "ACGT");
  EXPECT_EQ(LoadTarget(">x\nAC\x8EGT\n", "f").sequence, "ACGT");
}

TEST(TextTargetReader, LineEndsOfEveryKindReadTheSame) {
  const std::string lf =
      "LOCUS       L1\nACCESSION   L1\nORIGIN\n        1 acgtacgtac\n       11 GGTT\n//\n";
  std::string cr = lf;
  std::string crlf;
  // Builds a CR-only copy, then a CR LF copy, of the same GenBank text.
  for (char& c : cr) {
    if (c == '\n') c = '\r';
  }
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const TargetReading expected = LoadTarget(lf, "f");
  ASSERT_TRUE(expected.accepted());
  EXPECT_EQ(expected.sequence, "acgtacgtacGGTT");
  for (const std::string& text : {cr, crlf}) {
    const TargetReading reading = LoadTarget(text, "f");
    EXPECT_EQ(reading.format, TargetFormat::GenBank);
    EXPECT_EQ(reading.name, expected.name);
    EXPECT_EQ(reading.sequence, expected.sequence);
  }
}

struct RefusalCase {
  const char* label;
  std::string text;
  TargetRefusal refusal;
  const char* missing;  // what the message must name
};

class TextTargetRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TextTargetRefusals, RefusesInsteadOfReadingTheHeaderAsBases) {
  const RefusalCase& c = GetParam();
  const TargetReading reading = LoadTarget(c.text, "file.txt");
  EXPECT_FALSE(reading.accepted());
  EXPECT_EQ(reading.refusal, c.refusal);
  EXPECT_NE(reading.message.find(c.missing), std::string::npos) << reading.message;
  EXPECT_TRUE(reading.sequence.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextTargetRefusals,
    ::testing::Values(
        // The feature table's "1..9" at a line end would otherwise be taken for GCG.
        RefusalCase{
            "GenBankWithoutOrigin",
            "LOCUS       NC_1  9 bp\nFEATURES  source  1..9\nCONTIG      join(A:1..9)\n//\n",
            TargetRefusal::GenBankWithoutOrigin, "ORIGIN"},
        RefusalCase{"EmblWithoutSq", "ID   E9; SV 1\nFT   source 1..9\n//\n",
                    TargetRefusal::EmblWithoutSequence, "SQ"},
        RefusalCase{"FastaAfterBlankLine", "\n>header with a cat\nACGT\n",
                    TargetRefusal::FastaHeaderNotFirst, ">"},
        RefusalCase{"FastaAfterSpaces", "  \r\n\t>h\nACGT\n", TargetRefusal::FastaHeaderNotFirst,
                    ">"}),
    [](const auto& info) { return std::string(info.param.label); });

TargetReading readFixture(const std::string& name) {
  // Fixtures are read as raw bytes from the test data folder and named after their file.
  const std::string bytes = readWholeFile(std::string(QUILLON_TEST_DATA_DIR) + "/targets/" + name);
  return LoadTarget(bytes, name);
}

TEST(TextTargetReader, ApeGenBankNamesTheLocusWhenAccessionIsBlank) {
  const TargetReading reading = readFixture("ape_plasmid.gb");
  ASSERT_TRUE(reading.accepted());
  EXPECT_EQ(reading.format, TargetFormat::GenBank);
  // A blank ACCESSION falls back to the LOCUS name.
  EXPECT_EQ(reading.name, "pTiny");
  // 70 bases; neither the ORIGIN line's words nor the second record's t's.
  EXPECT_EQ(reading.sequence,
            "ACGTACGTACgtacgtacgtACGTACGTACgtacgtacgtACGTACGTACgtacgtacgtACGTACGTAC");
}

TEST(TextTargetReader, EmblEntryWithCcAtLineEndsKeepsItsSequence) {
  const TargetReading reading = readFixture("lambda_start.embl");
  ASSERT_TRUE(reading.accepted());
  EXPECT_EQ(reading.format, TargetFormat::Embl);
  // The EMBL name is the whole ID line after its tag.
  EXPECT_EQ(reading.name, "J02459; SV 1; linear; genomic DNA; STD; PHG; 180 BP.");
  EXPECT_EQ(reading.sequence.size(), 180u);
  EXPECT_EQ(reading.sequence.substr(0, 10), "gggcggcgac");
  EXPECT_EQ(reading.sequence.substr(170), "ttttgtcccc");
}

TEST(TextTargetReader, GcgNameComesFromTheDividingLine) {
  const TargetReading reading = readFixture("tiny.gcg");
  ASSERT_TRUE(reading.accepted());
  EXPECT_EQ(reading.format, TargetFormat::Gcg);
  EXPECT_EQ(reading.name, "tiny.seq");
  EXPECT_EQ(reading.sequence, "ACGTACGTACGTACGTACGTACGT");
}

TEST(TextTargetReader, MacRomanFileWithCrLineEndsReadsAsUtf8) {
  const TargetReading reading = readFixture("mac_roman_cr.fasta");
  ASSERT_TRUE(reading.accepted());
  // The header's Mac Roman bytes come back as UTF-8 accented letters, even with CR line ends.
  EXPECT_EQ(reading.name, "S\u00e9quence de r\u00e9f\u00e9rence");
  EXPECT_EQ(reading.sequence, "ACGTTGCAacgt");
}

TEST(TextTargetReader, StatusLineNamesFileAndFormat) {
  // The status line names the file and the format label.
  EXPECT_EQ(targetStatusLine("seq.gb", TargetFormat::GenBank),
            "sequence imported from file : seq.gb (parsed as GenBank format)");
  EXPECT_EQ(formatLabel(TargetFormat::Rough), "Rough format");
}

// 100,000 lines of 60 bases, 6,000,000 bases in all, must be read without being cut short.
TEST(TextTargetReader, LargeFileIsReadWhole) {
  std::string text = ">big\n";
  const std::string line = std::string(60, 'a') + "\n";
  for (int i = 0; i < 100000; ++i) text += line;
  const TargetReading reading = LoadTarget(text, "big.fa");
  EXPECT_EQ(reading.sequence.size(), 6000000u);
}

}  // namespace
}  // namespace quillon
