#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/texts/localized_texts.h"

namespace quillon {

// A marker search needs a target long enough for a PCR product around the SNP and short
// enough to be examined letter by letter.
inline constexpr std::int64_t kdCAPSMinTargetLength = 200;
inline constexpr std::int64_t kdCAPSMaxTargetLength = 3000;

// The base under study, marked by the user as the one lower-case letter of the target.
struct MarkedSnp {
  std::int64_t position = 0;  // 1-based
  char letter = 0;            // as written, lower case
};

// The first letter of the target between "a" and "t" in lower case; nothing when the
// target has none.
std::optional<MarkedSnp> findMarkedSnp(std::string_view targetText);

// How many letters of the target are written in lower case, each one a base marked as the
// SNP.
std::int64_t countMarkedBases(std::string_view targetText);

// The single-base substitutions that may replace a base, as the question lists them:
// "c, t, g" for a. Empty for a letter that is not a plain base.
std::string allowedSubstitutions(char letter);

// What the user must be asked before the search, or why the search cannot start.
struct dCAPSQuestion {
  std::string refusal;  // not empty: show it and stop, keeping any previous results
  MarkedSnp snp;
  std::string allowed;   // the allowed substitutions, as listed in the question
  std::string question;  // the text of the input dialog (OK and Cancel)

  bool refused() const { return !refusal.empty(); }
};

// Checks the target (its length, one marked SNP) and words the substitution question.
dCAPSQuestion preparedCAPSQuestion(std::string_view targetText,
                                   const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

// The user's answer: the substitution, or why it is refused.
struct SubstitutionAnswer {
  char substitution = 0;  // lower case, so that the mutant keeps the SNP marked
  std::string refusal;

  bool accepted() const { return refusal.empty(); }
};

// The typed text must be exactly one of the allowed letters, in either case: "c, t" or a
// letter with a space around it is refused.
SubstitutionAnswer checkSubstitution(
    std::string_view typed, const dCAPSQuestion& question,
    const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

}  // namespace quillon
