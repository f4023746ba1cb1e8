/*
 * Turns the text of the quality and reaction options into QualitySettings. Empty text keeps the
 * QualitySettings default. Ranges and whole numbers are checked as they are read, concentrations
 * are parsed by readConcentration, and checkQualitySettings then checks the finished settings.
 * addConditionOptions registers the four concentration options, and each help text shows its
 * limits and the default taken from a fresh ReactionConditions.
 */
#include "cli/quality_options.h"

#include "engine/analysis/reaction_conditions.h"
#include "engine/session/option_numbers.h"
#include "engine/user_error.h"

namespace quillon::cli {
namespace {

void readConcentrationInto(const std::string& text, const char* option, const char* unit,
                           double& value) {
  // An option that is not given leaves the default in value.
  if (text.empty()) return;
  const std::optional<double> read = readConcentration(text);
  // Text that readConcentration cannot parse is reported with the option, its unit and the text as
  // given. Only the parse is checked here.
  if (!read) {
    throw UserError(std::string(option) + " expects a concentration in " + unit +
                    ", such as 50 or 1.5, got \"" + text + "\".");
  }
  value = *read;
}

std::string conditionHelp(const char* what, const char* unit, ConcentrationLimits limits,
                          double standard) {
  // Builds text of the form "what in unit, min to max (default d)", with each number written by
  // concentrationText.
  return std::string(what) + " in " + unit + ", " + concentrationText(limits.min) + " to " +
         concentrationText(limits.max) + " (default " + concentrationText(standard) + ")";
}

}  // namespace

QualitySettings QualityOptions::settings() const {
  QualitySettings settings;
  if (!gcRange.empty()) {
    // readClosedRange reads a minimum and a maximum together and checks them against kGCRange,
    // naming --gc in its message.
    const NumberRange gc = readClosedRange(gcRange, "--gc", kGCRange);
    settings.GCmin = gc.min;
    settings.GCmax = gc.max;
  }
  if (!tmRange.empty()) {
    const NumberRange tm = readClosedRange(tmRange, "--tm", kTMRange);
    settings.TMmin = tm.min;
    settings.TMmax = tm.max;
  }
  if (!degLimit.empty()) {
    settings.DegAnalysisLimit = readWholeNumber(degLimit, "--deg", kDegAnalysisLimitRange);
  }
  ReactionConditions& conditions = settings.conditions;
  readConcentrationInto(monovalent, "--na", "mM", conditions.monovalentMilliMolar);
  readConcentrationInto(divalent, "--mg", "mM", conditions.divalentMilliMolar);
  readConcentrationInto(dntp, "--dntp", "mM", conditions.dntpMilliMolar);
  readConcentrationInto(oligo, "--oligo", "nM", conditions.oligoNanoMolar);
  // Runs after all fields are set, so it sees the complete settings.
  checkQualitySettings(settings);
  return settings;
}

void addConditionOptions(CLI::App& command, QualityOptions& options) {
  const ReactionConditions standard;
  command.add_option("--na", options.monovalent,
                     conditionHelp("Tm: monovalent cations (Na+, K+)", "mM", kMonovalentLimits,
                                   standard.monovalentMilliMolar));
  command.add_option("--mg", options.divalent,
                     conditionHelp("Tm: Mg2+", "mM", kDivalentLimits, standard.divalentMilliMolar) +
                         "; what the dNTPs leave free counts as 120 x sqrt(mM) of Na+");
  command.add_option("--dntp", options.dntp,
                     conditionHelp("Tm: dNTPs", "mM", kDntpLimits, standard.dntpMilliMolar));
  command.add_option("--oligo", options.oligo,
                     conditionHelp("Tm: each primer's concentration", "nM", kOligoLimits,
                                   standard.oligoNanoMolar));
}

}  // namespace quillon::cli
