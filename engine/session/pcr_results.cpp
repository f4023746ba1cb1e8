/*
 * Holds one finished PCR run for the window. The constructor takes the match queue and the run's
 * inputs, works out each match's family colour once and pairs the amplicons; later calls read
 * matches and amplicons by 1-based index. Costly texts are built on demand: match descriptions are
 * kept in the queue's records and dimer reports in dimerInfos_. rebuildAmplicons pairs again from
 * the same queue for a new limit, and profileArrived swaps in a snapshot whose built profile lets
 * ampliconScore return a value.
 */
#include "engine/session/pcr_results.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/analysis/end_dimers.h"
#include "engine/sequence/fast_string.h"
#include "engine/sequence/number_text.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/tagged_text.h"

namespace quillon {
namespace {

constexpr std::string_view kLineEnd = "\n";

// A figure shown without decimals, rounded as the information panel shows it.
std::string wholeNumber(double value) { return std::to_string(std::llround(value)); }

// The family row arrives as text. A row below 0 or past the end of the table gives a
// default-constructed RGBColor.
RGBColor familyColour(std::string_view familyRow, std::span<const FamilyColor> families) {
  const std::int64_t row = textToInteger(familyRow);
  if (row < 0 || row >= std::ssize(families)) return {};
  return Text2RGB(families[static_cast<std::size_t>(row)].rgb);
}

}  // namespace

PcrResults::PcrResults(MatchQueue queue, JobInputs inputs, std::span<const FamilyColor> families,
                       std::string_view limitField, MatchQueueTexts texts)
    : queue_(std::move(queue)), inputs_(std::move(inputs)), texts_(std::move(texts)) {
  // One slot more than the match count, so a 1-based match index is used directly: 3 matches give
  // slots 0..3, and slot 0 keeps the default colour.
  matchColors_.resize(static_cast<std::size_t>(matchCount()) + 1);
  for (std::int64_t i = 1; i <= matchCount(); ++i) {
    matchColors_[static_cast<std::size_t>(i)] = familyColour(queue_[i].MatchColorAsText, families);
  }
  // Pairing comes last because it reads queue_ and inputs_, which must already be moved in.
  rebuildAmplicons(limitField);
}

// Assigning a default-built object resets every member, the caches and the selection included.
void PcrResults::clear() { *this = PcrResults(); }

bool PcrResults::isForward(std::int64_t index) const { return match(index).direction == kForward; }

RGBColor PcrResults::matchColor(std::int64_t index) const {
  // at() throws for an index past matchCount; index 0 gives the unused slot's default colour.
  return matchColors_.at(static_cast<std::size_t>(index));
}

bool PcrResults::isWeak(std::int64_t index) const {
  // Because of "<=", a score exactly at the cutoff counts as weak.
  return match(index).matchScore.ANS <= inputs_.preset.StrongCutOff;
}

const std::string& PcrResults::matchInfo(std::int64_t index) {
  PrimerMatchQueueElement& record = queue_[index];
  // An empty text means it is not built yet, so the description is built into the queue record
  // once and returned from there afterwards.
  if (record.PrimerGeneralInfo.empty()) record.ConstructPrimerGeneralInfo(texts_);
  return record.PrimerGeneralInfo;
}

std::string PcrResults::matchHoverLine(std::int64_t index) const {
  const PrimerMatchQueueElement& record = match(index);
  return record.PrimerID + " (" + std::to_string(record.targetStartMatch) + ")";
}

void PcrResults::rebuildAmplicons(std::string_view limitField) {
  // Only an amplicon selection is dropped, since its index refers to the old list; a match
  // selection still names the same queue record.
  if (selection_.kind == ResultKind::Amplicon) selection_ = {};
  amplicons_.clear();
  dimerInfos_.clear();
  // With no match, no target or an unindexed target, the list stays empty and ampliconCount is 0.
  if (empty() || !inputs_.target || !inputs_.target->indexed) return;
  const std::int64_t limit = AmpliconLimitSize(limitField, inputs_.target->length());
  amplicons_ = CreateAmplifiedSequence(queue_.records(), limit, *inputs_.target->indexed);
  // One empty cache slot per amplicon, indexed by amplicon number minus one as in dimerInfo.
  dimerInfos_.resize(amplicons_.size());
}

const AmplificationClass& PcrResults::amplicon(std::int64_t index) const {
  // Index 1 is element 0; index 0 wraps to a huge size_t, so at() throws for it as it does for any
  // index past the end.
  return amplicons_.at(static_cast<std::size_t>(index - 1));
}

AmplificationClass& PcrResults::mutableAmplicon(std::int64_t index) {
  return amplicons_.at(static_cast<std::size_t>(index - 1));
}

const PrimerMatchQueueElement& PcrResults::forwardOf(const AmplificationClass& a) const {
  // PrimerF and PrimerB are queue numbers, read with the queue's own 1-based indexing.
  return queue_[a.PrimerF];
}

const PrimerMatchQueueElement& PcrResults::reverseOf(const AmplificationClass& a) const {
  return queue_[a.PrimerB];
}

bool PcrResults::profileReady() const { return inputs_.target && inputs_.target->profileBuilt; }

std::optional<std::int64_t> PcrResults::ampliconScore(std::int64_t index) {
  AmplificationClass& a = mutableAmplicon(index);
  // -1 marks a score not yet set; any other stored value is returned without a new computation.
  if (a.AmpliconScore != -1) return a.AmpliconScore;
  // Without the profile or the scoring tables, no value is given, and ampliconInfo prints its
  // undefined text instead of a number.
  if (!profileReady() || !inputs_.tables) return std::nullopt;
  return AmpliconScore(a, forwardOf(a), reverseOf(a), inputs_.target->profile, inputs_.quality,
                       *inputs_.tables);
}

float PcrResults::annealingTemperature(std::int64_t index) {
  // An amplicon exists only if rebuildAmplicons saw an indexed target, and profileArrived only
  // accepts a snapshot with that same index, so the dereference holds for any valid amplicon
  // index.
  AmplificationClass& a = mutableAmplicon(index);
  return TAcalculation(a, forwardOf(a), reverseOf(a), *inputs_.target->indexed,
                       inputs_.quality.conditions);
}

bool PcrResults::profileArrived(std::shared_ptr<const TargetSnapshot> target) {
  // The index pointers are compared, so a snapshot of any other index is refused, as is any
  // snapshot when the run has no target.
  if (!target || !target->profileBuilt || !inputs_.target ||
      target->indexed != inputs_.target->indexed) {
    return false;
  }
  // From here on profileReady is true, and ampliconScore can compute scores it could not before.
  inputs_.target = std::move(target);
  return true;
}

std::string PcrResults::ampliconHoverLine(std::int64_t index) const {
  const AmplificationClass& a = amplicon(index);
  // For example, primers F1 and R2 with a size of 250 and a GC of 47.6 give "F1+R2 (250 nucl.,
  // 48%GC)".
  return forwardOf(a).PrimerID + "+" + reverseOf(a).PrimerID + " (" + std::to_string(a.size()) +
         " nucl., " + wholeNumber(a.GCpercent) + "%GC)";
}

std::string PcrResults::ampliconToolTip(std::int64_t index) const {
  return std::to_string(amplicon(index).size()) + " bp";
}

// The end-dimer report of the pair, kept once built.
const std::string& PcrResults::dimerInfo(std::int64_t index) {
  // at() enforces the range; nullopt means the report is not built yet.
  std::optional<std::string>& cached = dimerInfos_.at(static_cast<std::size_t>(index - 1));
  if (!cached) {
    const AmplificationClass& a = amplicon(index);
    const PrimerMatchQueueElement& f = forwardOf(a);
    const PrimerMatchQueueElement& b = reverseOf(a);
    std::string report;
    // Without tables the report stays empty and only a line end is cached, so the empty report is
    // not retried on later calls.
    if (inputs_.tables) {
      report = EndPrimerDimerMatch(f.sequence, b.sequence, f.PrimerID, b.PrimerID, inputs_.quality,
                                   *inputs_.tables)
                   .report;
    }
    cached = report + std::string(kLineEnd);
  }
  return *cached;
}

std::string PcrResults::ampliconInfo(std::int64_t index, const LocalizedTexts& texts) {
  const std::int64_t size = amplicon(index).size();
  const float gc = amplicon(index).GCpercent;
  // The temperature and the score take the mutable amplicon, so they are read before the const
  // reference below is taken.
  const float ta = annealingTemperature(index);
  const std::optional<std::int64_t> score = ampliconScore(index);
  const AmplificationClass& a = amplicon(index);
  // Copies are kept because matchInfo returns references into queue records, building each
  // description on its first call.
  const std::string forwardInfo = matchInfo(a.PrimerF);
  const std::string reverseInfo = matchInfo(a.PrimerB);
  const std::string colon = ": ";
  std::string info;
  info += texts.Mulltilinguisme("TAmplifiedFragmentSize") + colon + std::to_string(size) +
          " nucl." + std::string(kLineEnd);
  info += "GC%" + colon + wholeNumber(gc) + "%" + std::string(kLineEnd);
  info += texts.Mulltilinguisme("TSuggestedTA") + colon + wholeNumber(ta) + "\u00B0C" +
          std::string(kLineEnd);
  info += texts.Mulltilinguisme("TForwardPrimer") + colon + forwardOf(a).PrimerID +
          std::string(kLineEnd);
  info += texts.Mulltilinguisme("TReversePrimer") + colon + reverseOf(a).PrimerID +
          std::string(kLineEnd);
  info += kLineEnd;
  info += forwardInfo + std::string(kLineEnd) + reverseInfo;
  // Until the target's profile is built the score is unknown, and said so.
  info += texts.Mulltilinguisme("TAmpliconScore") +
          (score ? std::to_string(*score) : texts.Mulltilinguisme("TUndefined")) +
          std::string(kLineEnd);
  // The cached dimer report ends the text and already carries its own line end.
  info += dimerInfo(index);
  return info;
}

AmplifiedSequence PcrResults::amplifiedSequence(std::int64_t index) const {
  const AmplificationClass& a = amplicon(index);
  const std::string& forward = forwardOf(a).sequence;
  const std::string& reverse = reverseOf(a).sequence;
  const std::int64_t forwardLength = std::ssize(forward);
  // The target letters between the primers: a size of 300 with primers of 20 and 22 bases gives
  // 258. A negative value means the primers overlap.
  const std::int64_t between = a.size() - forwardLength - std::ssize(reverse);
  AmplifiedSequence copy;
  copy.forward = forward;
  copy.reverse = complement(reverse);
  if (between >= 0) {
    const std::string& target = inputs_.target->text;
    // The middle starts at MatchStart plus the forward primer's length, and clampCut keeps the cut
    // inside the target's text.
    const CutRange cut = clampCut(a.MatchStart + forwardLength, between, std::ssize(target));
    copy.middle =
        target.substr(static_cast<std::size_t>(cut.offset), static_cast<std::size_t>(cut.count));
    return copy;
  }
  // The primers overlap: the product is the forward primer followed by what of the reverse
  // primer reaches past it. Nothing is taken from the target, whose rest a negative length
  // would otherwise bring along.
  const auto overlap =
      static_cast<std::size_t>(std::min<std::int64_t>(-between, std::ssize(copy.reverse)));
  copy.reverse.erase(0, overlap);
  const auto size = static_cast<std::size_t>(std::max<std::int64_t>(0, a.size()));
  // When the size is shorter than the forward primer itself, only its first size letters are kept:
  // a size of 15 with a 20-base forward gives 15 letters and no reverse. A negative size counts as
  // 0.
  if (copy.forward.size() > size) {
    copy.forward.resize(size);
    copy.reverse.clear();
  }
  return copy;
}

std::string PcrResults::copiedLine(std::int64_t index, const LocalizedTexts& texts) const {
  // Counts the letters of the whole copy, so the figure matches what amplifiedSequence gives the
  // clipboard.
  return std::to_string(amplifiedSequence(index).whole().size()) +
         texts.Mulltilinguisme("TcopiedNucleotides");
}

void PcrResults::selectMatch(std::int64_t index) {
  // selection_ holds a single entry, so selecting a match replaces any amplicon selection, and an
  // index out of range leaves nothing selected.
  selection_ = index >= 1 && index <= matchCount() ? ResultSelection{ResultKind::Match, index}
                                                   : ResultSelection{};
}

void PcrResults::selectAmplicon(std::int64_t index) {
  selection_ = index >= 1 && index <= ampliconCount() ? ResultSelection{ResultKind::Amplicon, index}
                                                      : ResultSelection{};
}

bool PcrResults::isSelectedMatch(std::int64_t index) const {
  // Kind and index are both compared, so the same number selected as an amplicon does not read as
  // a selected match.
  return selection_ == ResultSelection{ResultKind::Match, index};
}

bool PcrResults::isSelectedAmplicon(std::int64_t index) const {
  return selection_ == ResultSelection{ResultKind::Amplicon, index};
}

}  // namespace quillon
