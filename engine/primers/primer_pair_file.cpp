/*
 * Reads primer pair files into PrimerPair rows, refusing anything doubtful rather than mending it.
 * The text is split into lines by LineReader and each line into cells by cellsOf. pairOf checks
 * the cells through a RowReader that ties any error to the file name and line number. A set of ids
 * already seen rejects repeats. readPrimerPairFile loads the whole input under a byte limit, then
 * parses it.
 */
#include "engine/primers/primer_pair_file.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>

#include "engine/io/input_limits.h"
#include "engine/io/input_stream.h"
#include "engine/io/line_reader.h"
#include "engine/io/text_encoding.h"
#include "engine/sequence/primer_sequence.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

// The carriage return is a blank, so CRLF line ends leave no stray byte in the last cell.
constexpr std::string_view kCellBlanks = " \t\r";
// The largest product size a row may name: far beyond any PCR, and small enough that no
// sum of positions overflows.
constexpr std::int64_t kLargestProductSize = 1'000'000'000'000;

// " a\tb  c\r" gives the cells "a", "b" and "c"; an all-blank line gives none.
std::vector<std::string_view> cellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t at = line.find_first_not_of(kCellBlanks);
  while (at != std::string_view::npos) {
    // When the last cell runs to the end of the line, find_first_of gives npos and the min turns
    // it into the line's length.
    const std::size_t end = std::min(line.find_first_of(kCellBlanks, at), line.size());
    cells.push_back(line.substr(at, end - at));
    at = line.find_first_not_of(kCellBlanks, end);
  }
  return cells;
}

class RowReader {
 public:
  // file_ is kept by reference, so a RowReader must not outlive the name string it was built from.
  RowReader(const std::string& file, std::int64_t line) : file_(file), line_(line) {}

  [[noreturn]] void refuse(const std::string& message) const {
    throw UserError(message, file_, line_);
  }

  // A primer's sequence, refused when the one cleaning of primers would change it: a pair
  // file is read by scripts, and a silently mended primer would search something else.
  std::string primer(std::string_view cell) const {
    const CleanedPrimerSequence cleaned = cleanPrimerSequence(cell);
    // An empty cleaned sequence is refused as well as a changed one.
    if (cleaned.changed || cleaned.sequence.empty()) {
      refuse("\"" + std::string(cell) +
             "\" is not a primer sequence (IUPAC nucleotide codes only).");
    }
    if (std::ssize(cleaned.sequence) > kLongestOligo) {
      refuse("a primer of " + std::to_string(cleaned.sequence.size()) +
             " bases is longer than an oligonucleotide may be (" + std::to_string(kLongestOligo) +
             ").");
    }
    return cleaned.sequence;
  }

  std::int64_t size(std::string_view cell, std::string_view what) const {
    std::int64_t value = -1;
    // The whole cell must be digits: from_chars takes no blanks or plus sign. "12bp" stops at the
    // b and is refused. "-5" parses, then fails value < 0.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || value < 0 ||
        value > kLargestProductSize) {
      refuse("the " + std::string(what) + " product size \"" + std::string(cell) +
             "\" is not a whole number of bases.");
    }
    return value;
  }

 private:
  const std::string& file_;
  std::int64_t line_;
};

PrimerPair pairOf(const std::vector<std::string_view>& cells, const RowReader& row) {
  // Four cells, an id and primers with one size, are refused like any other count.
  if (cells.size() != 3 && cells.size() != 5) {
    row.refuse(
        "a pair row holds an id and two primers, then optionally the smallest and "
        "largest product sizes; this one holds " +
        std::to_string(cells.size()) + (cells.size() == 1 ? " cell." : " cells."));
  }
  PrimerPair pair;
  pair.id = std::string(cells[0]);
  pair.first = row.primer(cells[1]);
  pair.second = row.primer(cells[2]);
  if (cells.size() == 5) {
    pair.sized = true;
    pair.minSize = row.size(cells[3], "smallest");
    pair.maxSize = row.size(cells[4], "largest");
    // Equal bounds are allowed, naming a single product size.
    if (pair.minSize > pair.maxSize) {
      row.refuse("the smallest product size (" + std::to_string(pair.minSize) +
                 ") is larger than the largest (" + std::to_string(pair.maxSize) + ").");
    }
  }
  return pair;
}

}  // namespace

std::vector<PrimerPair> parsePrimerPairs(std::string_view text, const std::string& displayName) {
  std::vector<PrimerPair> pairs;
  std::set<std::string, std::less<>> ids;
  LineReader lines(withoutByteOrderMark(text));
  // Every line is counted, blank and comment lines included, so the numbers in messages are those
  // an editor shows.
  for (std::int64_t number = 1; !lines.atEnd(); ++number) {
    const std::string_view line = lines.next();
    const RowReader row(displayName, number);
    // Binary data would otherwise be quoted back as a sequence, control bytes and all.
    if (line.find('\0') != std::string_view::npos || !isValidUtf8(line)) {
      row.refuse("binary data where text was expected: this is no pair file.");
    }
    const std::vector<std::string_view> cells = cellsOf(line);
    // "#" marks a comment only at the start of the first cell; a "#" further on is part of a cell.
    if (cells.empty() || cells.front().starts_with('#')) continue;
    // Checked before a row is added, so it is the row after the limit that is refused; skipped
    // lines never count.
    if (std::ssize(pairs) == kMaxPrimersInList) {
      row.refuse("a pair file may hold at most " + std::to_string(kMaxPrimersInList) + " rows.");
    }
    PrimerPair pair = pairOf(cells, row);
    pair.line = number;
    // Ids are compared exactly, case included: "p1" and "P1" are different pairs.
    if (!ids.insert(pair.id).second) {
      row.refuse("the pair id \"" + pair.id + "\" is used by an earlier row.");
    }
    pairs.push_back(std::move(pair));
  }
  // A file of only blank and comment lines is refused naming the file but no line.
  if (pairs.empty()) throw UserError("the file holds no primer pair.", displayName);
  return pairs;
}

std::vector<PrimerPair> readPrimerPairFile(const std::filesystem::path& file) {
  const std::string text = readWholeInput(file, kMaxPrimerFileBytes, "a primer pair file");
  return parsePrimerPairs(text, inputDisplayName(file));
}

}  // namespace quillon
