#include "engine/design/design_start.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/primer_composition.h"

namespace quillon {
namespace {

struct ImposedText {
  std::string_view primer;
  bool forward = true;
};

// The imposed primers, forward first. Both may be imposed: the pair is then checked as it
// stands, with the figures of a designed pair.
std::vector<ImposedText> imposedTexts(const DesignParameters& parameters) {
  std::vector<ImposedText> texts;
  if (parameters.imposedFprim) texts.push_back({*parameters.imposedFprim, true});
  if (parameters.imposedBprim) texts.push_back({*parameters.imposedBprim, false});
  return texts;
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

// Both primers imposed: primers that do not face each other across the target (or overlap)
// make no product and are refused; a product outside the amplicon lengths the user asked for,
// or Tm further apart than allowed, asks whether to continue, as the pair search would have
// dropped the pair. The lengths are the user's own, before the zones fix them to this pair.
std::optional<DesignSearchPlan> checkImposedPair(
    const PrimerClass& forward, const PrimerClass& reverse, const DesignParameters& asked,
    const DesignContext& context, const ShowCustomDialog& askToContinue, std::string& cautions) {
  const LocalizedTexts& texts = context.texts;
  const std::int64_t length = reverse.pos - forward.pos + 1;
  if (length < std::ssize(forward.seq) + std::ssize(reverse.seq)) {
    return refused(texts.Mulltilinguisme("TCautionPairNoProduct"));
  }
  const bool lengthsGiven = asked.LAmpMax > 0;
  if (lengthsGiven && (length < asked.LAmpMin || length > asked.LAmpMax) &&
      !continuePast(texts.Mulltilinguisme("TCautionPairLength"), askToContinue, cautions)) {
    return stopped();
  }
  if (std::abs(forward.TM - reverse.TM) >= asked.dTM &&
      !continuePast(texts.Mulltilinguisme("TCautionPairTm"), askToContinue, cautions)) {
    return stopped();
  }
  return std::nullopt;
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

  for (const ImposedText& imposed : imposedTexts(parameters)) {
    auto site = singleSite(imposed, context, findMatches);
    if (auto* refusal = std::get_if<std::string>(&site)) return refused(std::move(*refusal));
    const ImposedMatch& match = std::get<ImposedMatch>(site);

    const std::int64_t tm = imposedPrimerTm(imposed.primer, context.settings);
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
    const auto length = static_cast<std::int64_t>(imposed.primer.size());
    const std::int64_t pos =
        imposed.forward ? match.targetStartMatch : match.targetStartMatch + length - 1;
    const PrimerClass primer{std::string(imposed.primer), pos, match.ANS, tm};
    if (imposed.forward) {
      plan.imposedForward = primer;
      p.xFmin = p.xFmax = pos;
    } else {
      plan.imposedReverse = primer;
      p.xBmin = p.xBmax = pos;
    }
  }

  if (plan.imposedForward && plan.imposedReverse) {
    if (auto refusal = checkImposedPair(*plan.imposedForward, *plan.imposedReverse, parameters,
                                        context, askToContinue, plan.cautions)) {
      return *refusal;
    }
  }
  p = completeZonesAndLengths(p, static_cast<std::int64_t>(context.TargetText.size()));
  return plan;
}

}  // namespace quillon
