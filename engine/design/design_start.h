#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design/design_context.h"
#include "engine/design/design_parameters.h"
#include "engine/primers/primer_class.h"

namespace quillon {

// One site of an imposed primer on the target, as the single-primer match search finds it.
struct ImposedMatch {
  // 1-based position of the site's leftmost base on the displayed strand: the primer's 5'
  // end for "F", its 3' end for "B".
  std::int64_t targetStartMatch = 0;
  std::int64_t ANS = 0;  // the match score, 100 for a perfect site
  char direction = 'F';  // 'F': reads left to right; 'B': anneals to the displayed strand
};

// The single-primer match search: every site of `primer` on both strands of the target.
// `forward` tells which imposed primer is searched, for the sites' names.
using ImposedPrimerMatchFinder =
    std::function<std::vector<ImposedMatch>(std::string_view primer, bool forward)>;

// Asks the user a Continue/Stop question about the imposed primer; true for "Continue".
// The window shows its modal dialog; an empty function answers "Continue" without asking,
// for batch callers, and the caution still heads the summary.
using ShowCustomDialog = std::function<bool(std::string_view message)>;

enum class DesignStartOutcome {
  Ready,    // the search can start
  Refused,  // the imposed primer cannot be used: show `message`; nothing is searched
  Stopped,  // the user answered "Stop" to a caution
};

// A search ready to start, or why it cannot.
struct DesignSearchPlan {
  DesignStartOutcome outcome = DesignStartOutcome::Ready;
  std::string message;
  // The parameters completed; the window writes the six zone and length values back into
  // its fields. Only meaningful when Ready.
  DesignParameters parameters;
  // The imposed primers as candidates, each the only one of its strand's list.
  std::optional<PrimerClass> imposedForward;
  std::optional<PrimerClass> imposedReverse;
  // The cautions the user chose to continue past, one a line: they stay at the head of the
  // search summary.
  std::string cautions;
};

// Reads the parameters as the window gives them, checks each imposed primer (the forward one,
// then the reverse one) and completes the zones and lengths for the target. An imposed
// primer must match the target exactly
// once, on its own strand; a Tm outside the range or a match score below Qmin asks
// whether to continue. It takes its Tm from its own rating (the Tm of its 3' moiety,
// rounded), and its quality from the match score. Runs on the interface thread: it may ask.
DesignSearchPlan prepareDesignSearch(const DesignParameters& parameters,
                                     const DesignContext& context,
                                     const ImposedPrimerMatchFinder& findMatches,
                                     const ShowCustomDialog& askToContinue);

// The messages for an imposed primer that cannot be used.
inline constexpr std::string_view kImposedPrimerOnSeveralSites =
    "The imposed primer matches on multiple locations of the target sequence";
inline constexpr std::string_view kImposedPrimerOnOtherStrand =
    "The imposed primer doesn't match to the strand you want";

// The Tm an imposed primer is checked and paired with: that of its 3' moiety, rounded as
// its rating shows it; a degenerate primer gives the mean over its variants.
std::int64_t imposedPrimerTm(std::string_view primer, const QualitySettings& settings);

}  // namespace quillon
