/*
 * Gathers the notices raised while primer sequences are cleaned and checked. clean() rates one
 * sequence and records events through add(). add() keeps a count per event kind but spells out
 * only the first kMaxNamed of each. lines() returns the spelled-out notices followed by one
 * summary line for each kind that passed the limit.
 */
#include "engine/primers/primer_sequence_notices.h"

namespace quillon {
namespace {

const std::string& eventText(PrimerSequenceEvent event, const PrimerListTexts& texts) {
  switch (event) {
    case PrimerSequenceEvent::Cleaned:
      return texts.TPrimerSequenceCleaned;
    case PrimerSequenceEvent::KeptNoSequence:
      return texts.TPrimerWithoutSequenceKept;
    case PrimerSequenceEvent::TooLongToRate:
      break;
  }
  // TooLongToRate falls out of the switch to this return, which also answers any other event
  // value.
  return texts.TPrimerTooLongToRate;
}

}  // namespace

std::string primerNoticeName(std::string_view id, std::int64_t line) {
  std::string name = "\"" + std::string(id) + "\"";
  if (line > 0) name += " (line " + std::to_string(line) + ")";
  return name;
}

void PrimerSequenceNotices::add(PrimerSequenceEvent event, const std::string& name,
                                std::int64_t length) {
  // counts_ is indexed by the event's enum value.
  std::int64_t& count = counts_[static_cast<std::size_t>(event)];
  // The count still rises past the limit, so lines() can say how many were left unnamed.
  if (++count > kMaxNamed) return;
  std::string notice = fillPlaceholder(eventText(event, texts_), "##NAME##", name);
  notice = fillPlaceholder(std::move(notice), "##LENGTH##", std::to_string(length));
  // Every text goes through all three fills; a text without a placeholder is unchanged by that
  // step.
  named_.push_back(fillPlaceholder(std::move(notice), "##LIMIT##", std::to_string(kLongestOligo)));
}

bool PrimerSequenceNotices::clean(std::string& sequence, const std::string& name) {
  CleanedPrimerSequence cleaned = cleanPrimerSequence(sequence);
  if (cleaned.changed) {
    add(PrimerSequenceEvent::Cleaned, name);
    // A cleaning that leaves nothing gives two notices: cleaned, then kept without a sequence.
    if (cleaned.sequence.empty()) add(PrimerSequenceEvent::KeptNoSequence, name);
  }
  const auto length = static_cast<std::int64_t>(cleaned.sequence.size());
  // The length is that of the cleaned sequence, so removed characters do not count against the
  // limit.
  if (length > kLongestOligo) add(PrimerSequenceEvent::TooLongToRate, name, length);
  sequence = std::move(cleaned.sequence);
  // Reports only whether cleaning changed the sequence; being too long does not affect the result.
  return cleaned.changed;
}

std::vector<std::string> PrimerSequenceNotices::lines() const {
  std::vector<std::string> lines = named_;
  // Summary lines come after all named notices, one per event kind over the limit, in enum order.
  for (const std::int64_t count : counts_) {
    if (count > kMaxNamed) {
      lines.push_back(fillPlaceholder(texts_.TMorePrimerNotices, "##COUNT##",
                                      std::to_string(count - kMaxNamed)));
    }
  }
  return lines;
}

}  // namespace quillon
