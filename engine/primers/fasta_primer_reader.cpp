/*
 * Turns FASTA text into a new primer store. Each '>' opens a record: its trimmed header line
 * becomes the ID, and the text after it up to the next '>' becomes the sequence. Each sequence is
 * cleaned through PrimerSequenceNotices before the record is appended with a new UID, and the
 * notices gathered are returned with the store.
 */
#include "engine/primers/fasta_primer_reader.h"

#include <string>

#include "engine/primers/primer_sequence_notices.h"
#include "engine/primers/too_many_primers.h"

namespace quillon {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The last non-blank can't be npos once a first one exists, so "  ab \r" gives first 2, last 3
  // and "ab".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool looksLikeFasta(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  return first != std::string_view::npos && text[first] == '>';
}

FastaPrimers readFastaPrimerFile(std::string_view text, std::int64_t maxPrimers,
                                 const PrimerListTexts& texts) {
  FastaPrimers read;
  PrimerStore& store = read.store;
  PrimerSequenceNotices notices(texts);
  std::int64_t records = 0;
  std::size_t header = text.find('>');
  while (header != std::string_view::npos) {
    // The post-increment compares the count before this record, so with maxPrimers 2 the third
    // header gives 2 == 2 and is refused.
    if (records++ == maxPrimers) refuseTooManyPrimers(texts, maxPrimers);
    // A header on the last line with no line end finds npos, which is clamped to the text's end.
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", header), text.size());
    const std::size_t next = text.find('>', lineEnd);
    const std::size_t bodyEnd = next == std::string_view::npos ? text.size() : next;
    PrimerRecord record;
    record[kIDColumn] = std::string(trimmed(text.substr(header + 1, lineEnd - header - 1)));
    header = next;
    const std::string name = primerNoticeName(record[kIDColumn]);
    // The body starts at the header's line end, so the sequence passed to clean still holds every
    // line break between its lines.
    record[kSequenceColumn] = text.substr(lineEnd, bodyEnd - lineEnd);
    notices.clean(record[kSequenceColumn], name);
    store.appendWithNewUID(std::move(record));
  }
  if (store.primerCount() > 0) store.setLastID(store.row(store.primerCount())[kIDColumn]);
  read.notices = notices.lines();
  return read;
}

PrimerStore readFastaPrimers(std::string_view text, std::int64_t maxPrimers,
                             const PrimerListTexts& texts) {
  return readFastaPrimerFile(text, maxPrimers, texts).store;
}

}  // namespace quillon
