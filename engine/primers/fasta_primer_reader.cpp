#include "engine/primers/fasta_primer_reader.h"

#include <string>

#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool looksLikeFasta(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  return first != std::string_view::npos && text[first] == '>';
}

PrimerStore readFastaPrimers(std::string_view text, std::int64_t maxPrimers,
                             const PrimerListTexts& texts) {
  PrimerStore store;
  std::size_t header = text.find('>');
  while (header != std::string_view::npos) {
    if (store.primerCount() == maxPrimers) refuseTooManyPrimers(texts, maxPrimers);
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", header), text.size());
    const std::size_t next = text.find('>', lineEnd);
    const std::size_t bodyEnd = next == std::string_view::npos ? text.size() : next;
    PrimerRecord record;
    record[kIDColumn] = std::string(trimmed(text.substr(header + 1, lineEnd - header - 1)));
    record[kSequenceColumn] = trimTarget(text.substr(lineEnd, bodyEnd - lineEnd), true);
    store.appendWithNewUID(std::move(record));
    header = next;
  }
  if (store.primerCount() > 0) store.setLastID(store.row(store.primerCount())[kIDColumn]);
  return store;
}

}  // namespace quillon
