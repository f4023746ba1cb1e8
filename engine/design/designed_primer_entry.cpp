/*
 * Turns the result rows the user chose into primer-list entries. Each row is split on tabs, and
 * its forward and reverse sequence and position fields give one entry per side that was not
 * imposed. Every entry shares one comment, built once from the date, version and target name.
 */
#include "engine/design/designed_primer_entry.h"

#include "engine/primers/primer_comment.h"

namespace quillon {
namespace {

// Splits on every tab and keeps empty fields, so an empty row gives one empty field and a trailing
// tab gives a last empty field.
std::vector<std::string_view> tabFields(std::string_view row) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = row.find('\t', start);
    fields.push_back(row.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// Column indexes in result-row order; the Tm and quality of each primer sit between its sequence
// and position and the next primer's.
constexpr std::size_t kForwardSequence = 0;
constexpr std::size_t kForwardPosition = 1;
constexpr std::size_t kReverseSequence = 4;
constexpr std::size_t kReversePosition = 5;

}  // namespace

std::vector<DesignedPrimerEntry> designedPrimerEntries(
    std::span<const std::string> rows, ImposedSides imposed, std::string_view targetName,
    std::string_view date, std::string_view version, const LocalizedTexts& texts) {
  const std::string comment = DesignedPrimerComment(date, version, targetName, texts);

  std::vector<DesignedPrimerEntry> entries;
  const auto add = [&](std::string_view sequence, std::string_view position,
                       std::string_view suffix) {
    // The name reads, for example, "target(123) Fwd", with the position text copied as the row
    // holds it.
    std::string name(targetName);
    name += '(';
    name += position;
    name += ") ";
    name += suffix;
    entries.push_back({std::string(sequence), std::move(name), comment});
  };
  for (const std::string& row : rows) {
    const std::vector<std::string_view> fields = tabFields(row);
    // A row that lacks the reverse position field adds nothing, not even its forward primer.
    if (fields.size() <= kReversePosition) continue;
    if (!imposed.forward) add(fields[kForwardSequence], fields[kForwardPosition], "Fwd");
    if (!imposed.reverse) add(fields[kReverseSequence], fields[kReversePosition], "Rev");
  }
  return entries;
}

}  // namespace quillon
