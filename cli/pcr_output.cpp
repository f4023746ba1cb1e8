/*
 * Formats in-silico PCR output. PcrRowWriter gathers each row in a string buffer. Tab-separated
 * cells are added by cell, endRow closes a row, and the buffer is written to the output file once
 * it passes 1 MiB or when the caller flushes. A product or a site becomes a TSV row, a BED6 line
 * built by bedLine, or, for products, a FASTA entry. Helpers round figures, make names into single
 * fields and clip 1-based spans to the record.
 */
#include "cli/pcr_output.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

#include "cli/cli_error.h"
#include "engine/hybridisation/alignment_mismatches.h"
#include "engine/user_error.h"

namespace quillon::cli {
namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 20;
constexpr std::size_t kFastaLineLength = 60;
constexpr std::int64_t kBedScoreMax = 1000;

// A figure with one decimal, as "%.1f" writes it. A percentage is written from its tenths as a
// whole number: the writer prints one per product, and printf's floating-point path costs more
// than the rest of the row.
std::string oneDecimal(double value) {
  // The value is rounded to tenths first. For example, 52.345 becomes 523, which is printed as 52
  // and digit 3, giving "52.3".
  const double tenths = std::round(value * 10.0);
  // Only non-negative values below 1e15 take the integer path, so whole % 10 is a single digit and
  // the cast cannot overflow. Anything else falls back to snprintf.
  if (tenths >= 0.0 && tenths < 1e15) {
    const auto whole = static_cast<std::int64_t>(tenths);
    return std::to_string(whole / 10) + '.' + static_cast<char>('0' + whole % 10);
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
  return text;
}

// A name that stays one field however a browser splits its lines.
std::string oneWord(std::string_view text) {
  std::string word(text);
  std::ranges::replace_if(
      word, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }, '_');
  return word;
}

// The name of a product: its pair, or its two primers.
std::string productName(const PcrAmplicon& amplicon) {
  return oneWord(amplicon.pair.empty() ? amplicon.forwardId + "/" + amplicon.reverseId
                                       : amplicon.pair);
}

// The part of 1-based positions first..last that lies in the record, 0-based and end
// exclusive: a primer's 5' end may hang off either end.
struct Span {
  std::int64_t begin;
  std::int64_t end;
};
Span clipped(std::int64_t first, std::int64_t last, std::int64_t length) {
  // Converts to 0-based and clamps both ends to the record. For example, first -2, last 30 and
  // length 20 give begin 0 and end 20. End is never below begin, so first 25, last 30 and length
  // 20 give the empty span 20..20.
  const std::int64_t begin = std::clamp<std::int64_t>(first - 1, 0, length);
  return {begin, std::clamp<std::int64_t>(last, begin, length)};
}

}  // namespace

PcrFormat pcrFormatNamed(std::string_view name) {
  if (name == "tsv") return PcrFormat::Tsv;
  if (name == "bed") return PcrFormat::Bed;
  if (name == "fasta") return PcrFormat::Fasta;
  failWith("--format: \"" + std::string(name) + "\" is none of tsv, bed, fasta.");
}

PcrRowWriter::PcrRowWriter(PcrFormat format, bool sites, std::FILE* out)
    : format_(format), out_(out) {
  // Only TSV has a title line. It is placed in the buffer ahead of the first row and written with
  // the first flush.
  if (format_ != PcrFormat::Tsv) return;
  buffer_ = sites ? "#record\tid\tdirection\tstart\tscore\tsite\talignment\tstrand\tmismatches\n"
                  : "#record\tforward_id\treverse_id\tstart\tend\tsize\tgc\tta\tscore\tstrand\t"
                    "forward_mismatches\treverse_mismatches\tpair\n";
}

PcrRowWriter::~PcrRowWriter() = default;

// Tabs and line breaks inside the text become spaces, so a cell can neither split into two columns
// nor end its row early.
void PcrRowWriter::cell(std::string_view text) {
  if (rowStarted_) buffer_ += '\t';
  rowStarted_ = true;
  const std::size_t from = buffer_.size();
  buffer_ += text;
  std::replace_if(
      buffer_.begin() + static_cast<std::ptrdiff_t>(from), buffer_.end(),
      [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
}

void PcrRowWriter::cell(std::int64_t number) {
  if (rowStarted_) buffer_ += '\t';
  rowStarted_ = true;
  // 24 characters hold any int64 value (at most 19 digits and a sign), so to_chars cannot run out
  // of room.
  char text[24];
  const auto written = std::to_chars(std::begin(text), std::end(text), number);
  buffer_.append(text, written.ptr);
}

void PcrRowWriter::endRow() {
  buffer_ += '\n';
  rowStarted_ = false;
  // Rows are gathered in memory and written in pieces above 1 MiB, not one fwrite per row.
  if (buffer_.size() > kFlushSize) flush();
}

void PcrRowWriter::flush() {
  if (buffer_.empty()) return;
  errno = 0;
  const std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
  // The buffer is cleared only after a complete write. A short write or a stream error throws
  // UserError, naming errno or EIO when errno was left at 0.
  if (written != buffer_.size() || std::ferror(out_)) {
    const int error = errno != 0 ? errno : EIO;
    throw UserError(std::string("cannot keep the results until the run ends: ") +
                    std::strerror(error) + ".");
  }
  buffer_.clear();
}

void PcrRowWriter::bedLine(const RecordText& record, std::int64_t start, std::int64_t end,
                           std::string_view name, std::int64_t score, char strand) {
  const Span span = clipped(start, end, std::ssize(record.sequence));
  cell(record.id);
  cell(span.begin);
  cell(span.end);
  cell(name);
  // BED scores are limited to 0..1000, so larger and negative scores are clamped to the bounds.
  cell(std::clamp<std::int64_t>(score, 0, kBedScoreMax));
  cell(std::string_view(&strand, 1));
  endRow();
}

void PcrRowWriter::product(const RecordText& record, const PcrAmplicon& amplicon) {
  switch (format_) {
    case PcrFormat::Tsv:
      cell(record.id);
      cell(amplicon.forwardId);
      cell(amplicon.reverseId);
      cell(amplicon.start);
      cell(amplicon.end);
      cell(amplicon.size);
      cell(oneDecimal(amplicon.gcPercent));
      cell(amplicon.annealingTm);
      cell(amplicon.score);
      cell(std::string_view(&amplicon.strand, 1));
      cell(amplicon.forwardMismatches);
      cell(amplicon.reverseMismatches);
      cell(amplicon.pair.empty() ? std::string_view("-") : std::string_view(amplicon.pair));
      endRow();
      return;
    case PcrFormat::Bed:
      bedLine(record, amplicon.start, amplicon.end, productName(amplicon), amplicon.score,
              amplicon.strand);
      return;
    case PcrFormat::Fasta: {
      // The title repeats the clipped span back in 1-based form. A product from 101 to 150 is
      // titled "record:101-150" and gets letters 100..149.
      const Span span = clipped(amplicon.start, amplicon.end, std::ssize(record.sequence));
      buffer_ += '>';
      buffer_ += record.id;
      buffer_ += ':' + std::to_string(span.begin + 1) + '-' + std::to_string(span.end) + ' ' +
                 productName(amplicon) + '\n';
      const std::string_view letters = record.sequence.substr(
          static_cast<std::size_t>(span.begin), static_cast<std::size_t>(span.end - span.begin));
      // Sequence lines hold at most 60 letters. The last line may be shorter.
      for (std::size_t at = 0; at < letters.size(); at += kFastaLineLength) {
        buffer_ += letters.substr(at, kFastaLineLength);
        buffer_ += '\n';
      }
      // FASTA entries skip endRow, so the size check is repeated here.
      if (buffer_.size() > kFlushSize) flush();
      return;
    }
  }
}

void PcrRowWriter::site(const RecordText& record, const PrimerMatchQueueElement& match) {
  const char strand = match.direction == kBackward ? '-' : '+';
  if (format_ == PcrFormat::Bed) {
    const std::int64_t start = match.targetStartMatch;
    // The site's end is its 1-based start plus the primer length minus one. bedLine then turns
    // both ends into a 0-based, end-exclusive span.
    bedLine(record, start, start + std::ssize(match.sequence) - 1, oneWord(match.PrimerID),
            match.matchScore.ANS, strand);
    return;
  }
  cell(record.id);
  cell(match.PrimerID);
  cell(match.direction);
  cell(match.targetStartMatch);
  cell(match.matchScore.ANS);
  cell(match.targetSequence);
  cell(match.matchScore.identitySequence);
  cell(std::string_view(&strand, 1));
  cell(alignmentMismatches(match.matchScore.identitySequence));
  endRow();
}

}  // namespace quillon::cli
