#include "engine/design/design_start.h"

#include <cmath>
#include <variant>

#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/primer_composition.h"

namespace quillon {
namespace {

struct ImposedText {
  std::string_view primer;
  bool forward = true;
};

// Only one primer can be imposed; the forward one wins.
std::optional<ImposedText> imposedText(const DesignParameters& parameters) {
  if (parameters.imposedFprim) return ImposedText{*parameters.imposedFprim, true};
  if (parameters.imposedBprim) return ImposedText{*parameters.imposedBprim, false};
  return std::nullopt;
}

DesignSearchPlan refused(std::string message) {
  DesignSearchPlan plan;
  plan.outcome = DesignStartOutcome::Refused;
  plan.message = std::move(message);
  return plan;
}

DesignSearchPlan stopped() {
  DesignSearchPlan plan;
  plan.outcome = DesignStartOutcome::Stopped;
  return plan;
}

// Asks about a caution; a caller without a dialog continues. Continuing keeps the caution
// for the summary, where the user sees why the pairs may disappoint.
bool continuePast(const std::string& caution, const ShowCustomDialog& askToContinue,
                  std::string& cautions) {
  if (askToContinue && !askToContinue(caution)) return false;
  cautions += caution + "\n";
  return true;
}

// The imposed primer's one site, or the refusal when it has none, several, or one on the
// other strand.
std::variant<ImposedMatch, std::string> singleSite(const ImposedText& imposed,
                                                   const DesignContext& context,
                                                   const ImposedPrimerMatchFinder& findMatches) {
  std::vector<ImposedMatch> sites;
  if (!imposed.primer.empty() && findMatches) sites = findMatches(imposed.primer, imposed.forward);
  if (sites.empty()) return context.texts.Mulltilinguisme("TCautionPrimerNotinTarget");
  if (sites.size() > 1) return std::string(kImposedPrimerOnSeveralSites);
  if ((sites.front().direction == 'F') != imposed.forward) {
    return std::string(kImposedPrimerOnOtherStrand);
  }
  return sites.front();
}

}  // namespace

std::int64_t imposedPrimerTm(std::string_view primer, const QualitySettings& settings) {
  const float tm =
      TMmethodNN(threePrimeMoiety(primer), true, settings.DegAnalysisLimit, settings.conditions);
  return std::lround(static_cast<double>(tm));
}

DesignSearchPlan prepareDesignSearch(const DesignParameters& parameters,
                                     const DesignContext& context,
                                     const ImposedPrimerMatchFinder& findMatches,
                                     const ShowCustomDialog& askToContinue) {
  DesignSearchPlan plan;
  plan.parameters = parameters;
  DesignParameters& p = plan.parameters;

  if (const auto imposed = imposedText(parameters)) {
    auto site = singleSite(*imposed, context, findMatches);
    if (auto* refusal = std::get_if<std::string>(&site)) return refused(std::move(*refusal));
    const ImposedMatch& match = std::get<ImposedMatch>(site);

    const std::int64_t tm = imposedPrimerTm(imposed->primer, context.settings);
    if (tm < context.settings.TMmin || tm > context.settings.TMmax) {
      if (!continuePast(context.texts.Mulltilinguisme("TCautionTM"), askToContinue,
                        plan.cautions)) {
        return stopped();
      }
    }
    if (match.ANS < p.Qmin) {
      if (!continuePast(context.texts.Mulltilinguisme("TCautionQ"), askToContinue, plan.cautions)) {
        return stopped();
      }
    }

    // A reverse primer's 5' base is the rightmost base of its site.
    const auto length = static_cast<std::int64_t>(imposed->primer.size());
    const std::int64_t pos =
        imposed->forward ? match.targetStartMatch : match.targetStartMatch + length - 1;
    plan.imposedPrimer = PrimerClass{std::string(imposed->primer), pos, match.ANS, tm};
    plan.imposedIsForward = imposed->forward;
    if (imposed->forward) {
      p.xFmin = p.xFmax = pos;
    } else {
      p.xBmin = p.xBmax = pos;
    }
  }

  p = completeZonesAndLengths(p, static_cast<std::int64_t>(context.TargetText.size()));
  return plan;
}

}  // namespace quillon
