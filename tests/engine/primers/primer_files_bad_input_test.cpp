/*
 * Gives empty, binary, oversized and over-limit text to three primer readers: the native list
 * loader, the delimited importer and the FASTA reader. Each must give a primer count or throw
 * UserError whose message holds a known phrase. All three are wrapped to one PrimerFileReader
 * signature, and outcomeOf turns the exception into a PrimerFileOutcome, so one table of cases can
 * drive every reader. Later tests check the limit message and which lines count against the limit.
 * The last test feeds damaged input that must still read to its expected result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/primers/delimited_import.h"
#include "engine/primers/fasta_primer_reader.h"
#include "engine/primers/primer_list_file.h"
#include "engine/user_error.h"
#include "tests/support/bad_input.h"

namespace quillon {
namespace {

// What a reader made of a file: the number of primers, or the message of its refusal.
struct PrimerFileOutcome {
  // Left empty exactly when the reader threw; message is then the exception text.
  std::optional<std::int64_t> primers;
  std::string message;
};

using PrimerFileReader =
    std::function<PrimerFileOutcome(const std::string& content, std::int64_t maxPrimers)>;

// Only UserError is caught, so any other exception escapes and fails the test.
template <typename Read>
PrimerFileOutcome outcomeOf(Read read) {
  try {
    return {read(), ""};
  } catch (const UserError& e) {
    return {std::nullopt, e.what()};
  }
}

// The app version equals the version in kListHeader so the version check lets these files through.
PrimerFileOutcome readNativeList(const std::string& content, std::int64_t maxPrimers) {
  PrimerListLoadOptions options;
  options.fileName = "list.qpl";
  options.appVersion = "1.9.0";
  options.maxPrimers = maxPrimers;
  return outcomeOf([&] { return LoadPrimerList(content, options).store.primerCount(); });
}

// Default column options are used, so the two-column tab text from delimitedPrimers must match
// them; each call builds a fresh store.
PrimerFileOutcome importDelimited(const std::string& content, std::int64_t maxPrimers) {
  DelimitedImportOptions options;
  options.maxPrimers = maxPrimers;
  return outcomeOf([&] {
    PrimerStore store;
    std::mt19937 random(1);
    ImportPrimerList(readDelimitedPrimerFile(content, options), options, store, random);
    return store.primerCount();
  });
}

PrimerFileOutcome readFasta(const std::string& content, std::int64_t maxPrimers) {
  return outcomeOf([&] { return readFastaPrimers(content, maxPrimers).primerCount(); });
}

// Files built on this header carry version 1.9.0 to match readNativeList's appVersion.
const std::string kListHeader =
    "// Quillon Primer list created with Quillon <version> 1.9.0</version><parameters>"
    "</parameters>\n";

// `count` primers in each file kind.
std::string nativePrimers(std::int64_t count) {
  std::string text = kListHeader;
  // UIDs run from 1 to count, each unique, so none is renumbered.
  for (std::int64_t i = 1; i <= count; ++i) {
    text +=
        "<primer><UID>" + std::to_string(i) + "</UID><SEQ>ACGTACGTACGTACGTACGT</SEQ></primer>\n";
  }
  return text;
}
// Two tab-separated cells per line: sequence, then an ID.
std::string delimitedPrimers(std::int64_t count) {
  std::string text;
  for (std::int64_t i = 1; i <= count; ++i)
    text += "ACGTACGTACGTACGTACGT\tP" + std::to_string(i) + "\n";
  return text;
}
std::string fastaPrimers(std::int64_t count) {
  std::string text;
  for (std::int64_t i = 1; i <= count; ++i)
    text += ">P" + std::to_string(i) + "\nACGTACGTACGTACGTACGT\n";
  return text;
}

// content is a function so the million-primer texts are built only when their case runs.
struct BadPrimerFileCase {
  std::string label;
  PrimerFileReader read;
  std::function<std::string()> content;
  // messagePart is checked only when primers is empty, that is for a refusal.
  std::optional<std::int64_t> primers;  // nothing: refused
  std::string messagePart;
};

constexpr std::string_view kFormatChanged = "format has changed";
constexpr std::string_view kNotColumns = "doesn't seem to have the same number of columns";
// The limit passed in these tests is kMaxPrimersInList, whose refusal message is expected to
// contain this figure.
constexpr std::string_view kTooManyPrimers = "more than 200,000 primers";

// An owner section or sequence of any length must still load; a huge second delimited line is
// skipped because its column count differs from line one; empty FASTA text gives zero primers
// rather than a refusal.
TEST(PrimerFileBadInput, EveryReaderGivesPrimersOrAClearRefusal) {
  const std::string& huge = testing::hugeLine();
  const std::vector<BadPrimerFileCase> cases = {
      {"NativeEmpty", readNativeList, [] { return ""; }, std::nullopt, std::string(kFormatChanged)},
      {"NativePicture", readNativeList, testing::binaryGarbage, std::nullopt,
       std::string(kFormatChanged)},
      {"NativeHugeLine", readNativeList, [&] { return huge; }, std::nullopt,
       std::string(kFormatChanged)},
      // Closing tags without their opening one once sent the owner lookup over the whole
      // section again for each of them.
      {"NativeHugeOwnerSection", readNativeList,
       [&] { return kListHeader + "<OwnerIndex>" + huge + "</OwnerIndex>\n"; }, 0, ""},
      {"NativeHugeSequence", readNativeList,
       [&] { return kListHeader + "<primer><UID>1</UID><SEQ>" + huge + "</SEQ></primer>"; }, 1, ""},
      {"NativeMillionPrimers", readNativeList, [] { return nativePrimers(1'000'000); },
       std::nullopt, std::string(kTooManyPrimers)},
      {"DelimitedEmpty", importDelimited, [] { return ""; }, std::nullopt,
       std::string(kNotColumns)},
      {"DelimitedPicture", importDelimited, testing::binaryGarbage, std::nullopt,
       std::string(kNotColumns)},
      {"DelimitedHugeLine", importDelimited, [&] { return huge; }, std::nullopt,
       std::string(kNotColumns)},
      {"DelimitedHugeSecondLineIsSkipped", importDelimited, [&] { return "ACGTACGT\tP1\n" + huge; },
       1, ""},
      {"DelimitedMillionPrimers", importDelimited, [] { return delimitedPrimers(1'000'000); },
       std::nullopt, std::string(kTooManyPrimers)},
      {"FastaEmpty", readFasta, [] { return ""; }, 0, ""},
      // One header line: its ">" signs start no further record.
      {"FastaHugeHeaderLine", readFasta, [&] { return ">" + huge; }, 1, ""},
      {"FastaMillionPrimers", readFasta, [] { return fastaPrimers(1'000'000); }, std::nullopt,
       std::string(kTooManyPrimers)},
  };
  for (const BadPrimerFileCase& c : cases) {
    // Tags every failed expectation with the case label.
    SCOPED_TRACE(c.label);
    const PrimerFileOutcome outcome = c.read(c.content(), kMaxPrimersInList);
    EXPECT_EQ(outcome.primers, c.primers) << outcome.message;
    // Refused cases must also carry the expected phrase.
    if (!c.primers) {
      EXPECT_NE(outcome.message.find(c.messagePart), std::string::npos) << outcome.message;
    }
  }
}

// Each reader accepts exactly the limit and refuses one more, with the limit written into the
// message.
TEST(PrimerFileBadInput, LimitOnPrimersIsSaidInTheMessage) {
  const std::vector<std::pair<PrimerFileReader, std::function<std::string(std::int64_t)>>> readers =
      {{readNativeList, nativePrimers},
       {importDelimited, delimitedPrimers},
       {readFasta, fastaPrimers}};
  for (const auto& [read, primers] : readers) {
    EXPECT_EQ(read(primers(3), 3).primers, 3);
    const PrimerFileOutcome refused = read(primers(4), 3);
    EXPECT_EQ(refused.primers, std::nullopt);
    EXPECT_EQ(refused.message,
              "This file holds more than 3 primers, the most a primer list can hold; nothing was "
              "loaded.");
  }
}

// The title line, blank lines and the line holding only a tab are not counted, so three primers
// fit a limit of 3.
TEST(PrimerFileBadInput, ImportCountsNeitherTitleNorBlankLinesButTheListItJoins) {
  DelimitedImportOptions options;
  options.maxPrimers = 3;
  options.skipTitleLine = true;
  const std::string text = "Sequence\tID\n\nACGT\tP1\n\t\n\nACGT\tP2\n\nACGT\tP3\n\n";
  const DelimitedPrimerFile file = readDelimitedPrimerFile(text, options);
  std::mt19937 random(1);
  PrimerStore empty;
  ImportPrimerList(file, options, empty, random);
  EXPECT_EQ(empty.primerCount(), 3);

  // The limit covers primers already in the list: one held plus three read makes four, so the
  // import is refused and the store keeps only its one primer.
  PrimerStore holdingOne;
  holdingOne.appendWithNewUID({});
  EXPECT_THROW(ImportPrimerList(file, options, holdingOne, random), UserError);
  EXPECT_EQ(holdingOne.primerCount(), 1);
}

// Files that once took hours: a column of different owners and families chosen by
// mistake, each looked up along everything added before; and opening tags without their
// closing ones, each searching the rest of the file for the one closing tag at its end.
TEST(PrimerFileBadInput, DamagedFilesReadInLinearTime) {
  // Every line carries a new owner and a new family, so each lookup is against a growing list.
  constexpr int kLines = 50'000;
  std::string columns;
  for (int i = 0; i < kLines; ++i) {
    columns += "ACGT;owner " + std::to_string(i) + ";family " + std::to_string(i) + "\n";
  }
  DelimitedImportOptions options;
  options.ChoosenColumn = {kSequenceColumn, kOwnerColumn, kFamilyColumn};
  PrimerStore store;
  std::mt19937 random(1);
  ImportPrimerList(readDelimitedPrimerFile(columns, options), options, store, random);
  EXPECT_EQ(store.primerCount(), kLines);
  // One owner per line plus the empty first entry of the owner index.
  EXPECT_EQ(store.OwnerIndex().size(), std::size_t{kLines + 1});
  EXPECT_EQ(store.familyCount(), kLines);
  // Row kLines, the last, carries the family of file line kLines - 1, counted from 0.
  EXPECT_EQ(store.familyLabelOf(store.row(kLines)), "family " + std::to_string(kLines - 1));

  // 100,000 primer openings are followed by a single closing tag; only the last opening gets a
  // primer, and the others are counted as dropped.
  std::string openings = kListHeader;
  for (int i = 0; i < 100'000; ++i) openings += "<primer><UID>1</UID>";
  PrimerListLoadOptions load;
  load.appVersion = "1.9.0";
  const PrimerListLoadResult result = LoadPrimerList(openings + "</primer>", load);
  EXPECT_EQ(result.store.primerCount(), 1);
  EXPECT_EQ(result.droppedPrimers, 99'999);
}

}  // namespace
}  // namespace quillon
