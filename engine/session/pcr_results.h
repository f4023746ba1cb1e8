#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pcr/amplicon.h"
#include "engine/pcr/match_queue.h"
#include "engine/primers/primer_store.h"
#include "engine/sequence/color.h"
#include "engine/session/workspace.h"
#include "engine/texts/localized_texts.h"
#include "engine/texts/match_queue_texts.h"

namespace quillon {

// The amplified sequence as the clipboard receives it: the forward primer and the reverse
// complement of the reverse primer (shown in italic, underlined) around the target between
// them. The three pieces together are exactly the amplicon's size long.
struct AmplifiedSequence {
  std::string forward;
  std::string middle;
  std::string reverse;

  std::string whole() const { return forward + middle + reverse; }
  friend bool operator==(const AmplifiedSequence&, const AmplifiedSequence&) = default;
};

// What is selected in the results: at most one match or one amplicon, never both.
enum class ResultKind { None, Match, Amplicon };
struct ResultSelection {
  ResultKind kind = ResultKind::None;
  std::int64_t index = 0;  // 1-based; 0 with None

  friend bool operator==(const ResultSelection&, const ResultSelection&) = default;
};

// The results of one PCR run as the main window holds them between runs: the matches of the
// search, the amplicons paired from them within the limit field's text, the selection, and the
// texts the map, the amplicon area and the information panel show. Matches and amplicons are
// numbered from 1, as the queue numbers its records. A default-built object holds no run.
//
// Figures that cost a search (annealing temperature, score, descriptions, dimer text) are
// computed when first asked for and kept: a run may give hundreds of amplicons of which few
// are ever clicked.
class PcrResults {
 public:
  PcrResults() = default;
  // `inputs` are those the run was made with (its target, preset, tables and settings);
  // `families` the primer list's family table (row 0 for none), for the symbols' colours.
  PcrResults(MatchQueue queue, JobInputs inputs, std::span<const FamilyColor> families,
             std::string_view limitField, MatchQueueTexts texts = {});

  // Removes the run: no match, no amplicon, no selection.
  void clear();
  bool empty() const { return matchCount() == 0; }

  // --- Matches.
  std::int64_t matchCount() const { return queue_.recordCount(); }
  const PrimerMatchQueueElement& match(std::int64_t index) const { return queue_[index]; }
  const MatchQueue& queue() const { return queue_; }
  bool isForward(std::int64_t index) const;
  // The colour of the match's primer family; black for a primer without a known family.
  RGBColor matchColor(std::int64_t index) const;
  // A match scoring no more than the preset's StrongCutOff is drawn weak.
  bool isWeak(std::int64_t index) const;
  // The match's description for the information panel, built on first use.
  const std::string& matchInfo(std::int64_t index);
  // "ID (start)", under the amplicon area and as the symbol's tooltip.
  std::string matchHoverLine(std::int64_t index) const;

  // --- Amplicons.
  // Pairs the amplicons again for the limit field's text, without a new search: "0" is no
  // limit, a text that is no number allows no amplicon. Clears the amplicon selection.
  void rebuildAmplicons(std::string_view limitField);
  std::int64_t ampliconCount() const { return std::ssize(amplicons_); }
  const AmplificationClass& amplicon(std::int64_t index) const;
  std::span<const AmplificationClass> amplicons() const { return amplicons_; }
  // The amplification score, computed once from the target's composition profile; none while
  // the run's profile is still being built (a score without it would be wrong, and kept).
  std::optional<std::int64_t> ampliconScore(std::int64_t index);
  // The suggested annealing temperature, computed once.
  float annealingTemperature(std::int64_t index);
  // The background build of the profile has ended: a snapshot of the same bases with its
  // profile. Returns true when it was taken (the scores can now be computed: repaint the
  // bars); false for another target, or one without a built profile.
  bool profileArrived(std::shared_ptr<const TargetSnapshot> target);
  bool profileReady() const;

  // "F+B (size nucl., GC%GC)", under the amplicon area while the mouse is over a bar.
  std::string ampliconHoverLine(std::int64_t index) const;
  // "size bp", the bar's tooltip.
  std::string ampliconToolTip(std::int64_t index) const;
  // The information panel's text for a click on the amplicon: its figures, both matches'
  // descriptions, the score and the end-dimer report of the pair (built once).
  std::string ampliconInfo(std::int64_t index, const LocalizedTexts& texts);
  AmplifiedSequence amplifiedSequence(std::int64_t index) const;
  // "N nucleotides copied into the clipboard." for the amplicon's copy.
  std::string copiedLine(std::int64_t index, const LocalizedTexts& texts) const;

  // --- Selection. Selecting one kind deselects the other kind; an index out of range
  // selects nothing.
  void selectMatch(std::int64_t index);
  void selectAmplicon(std::int64_t index);
  void clearSelection() { selection_ = {}; }
  ResultSelection selection() const { return selection_; }
  bool isSelectedMatch(std::int64_t index) const;
  bool isSelectedAmplicon(std::int64_t index) const;

  const JobInputs& inputs() const { return inputs_; }

 private:
  const PrimerMatchQueueElement& forwardOf(const AmplificationClass& a) const;
  const PrimerMatchQueueElement& reverseOf(const AmplificationClass& a) const;
  AmplificationClass& mutableAmplicon(std::int64_t index);
  const std::string& dimerInfo(std::int64_t index);

  MatchQueue queue_;
  JobInputs inputs_;
  MatchQueueTexts texts_;
  std::vector<RGBColor> matchColors_;  // index 0 unused
  std::vector<AmplificationClass> amplicons_;
  std::vector<std::optional<std::string>> dimerInfos_;  // one per amplicon
  ResultSelection selection_;
};

}  // namespace quillon
