/*
 * Checks a target before a dCAPS search and reads the user's substitution. preparedCAPSQuestion
 * refuses targets outside the length bounds or with more than one lower-case base. Otherwise it
 * takes the single marked base as the SNP and builds the question listing the other three bases.
 * checkSubstitution then accepts the typed answer only if it is one letter from that list.
 */
#include "engine/dcaps/dcaps_snp.h"

#include <algorithm>
#include <cctype>

#include "engine/io/input_limits.h"
#include "engine/texts/placeholders.h"

namespace quillon {

std::optional<MarkedSnp> findMarkedSnp(std::string_view targetText) {
  for (std::size_t i = 0; i < targetText.size(); ++i) {
    const char c = targetText[i];
    // Only letters 'a' to 't' count as the SNP; for "ACgT" this gives position 3, letter 'g'.
    if (c >= 'a' && c <= 't') return MarkedSnp{static_cast<std::int64_t>(i) + 1, c};
  }
  return std::nullopt;
}

std::int64_t countMarkedBases(std::string_view targetText) {
  // Any lower-case letter is counted, not only the four bases.
  return std::count_if(targetText.begin(), targetText.end(),
                       [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; });
}

// Lists the three other bases; any other marked letter gets an empty list, and then no answer can
// be accepted.
std::string allowedSubstitutions(char letter) {
  switch (letter) {
    case 'a':
      return "c, t, g";
    case 'c':
      return "a, t, g";
    case 't':
      return "a, c, g";
    case 'g':
      return "a, c, t";
    default:
      return {};
  }
}

dCAPSQuestion preparedCAPSQuestion(std::string_view targetText, const LocalizedTexts& texts) {
  dCAPSQuestion question;
  const auto length = static_cast<std::int64_t>(targetText.size());
  // Both bounds are inclusive, and a target that is too short also gets this refusal text.
  if (length < kdCAPSMinTargetLength || length > kdCAPSMaxTargetLength) {
    question.refusal = texts.Mulltilinguisme("TdCAPSTargetTooLongWarning");
    return question;
  }
  // This check runs before the SNP is looked for, so two marked bases are refused with their count
  // rather than the first being taken.
  if (const std::int64_t marked = countMarkedBases(targetText); marked > 1) {
    question.refusal = replacePlaceholder(texts.Mulltilinguisme("TdCAPSSeveralMarkedBases"),
                                          "##COUNT##", groupedDigits(marked));
    return question;
  }
  const std::optional<MarkedSnp> snp = findMarkedSnp(targetText);
  if (!snp) {
    question.refusal = texts.Mulltilinguisme("TdCAPSWarningNoLowerCase");
    return question;
  }
  question.snp = *snp;
  question.allowed = allowedSubstitutions(snp->letter);
  const std::string letter(1, snp->letter);
  const std::string position = std::to_string(snp->position);
  question.question = replacePlaceholders(
      texts.Mulltilinguisme("TdCAPSMsg1"),
      {{"##SUBST##", question.allowed}, {"##WTN##", letter}, {"##POSMUT##", position}});
  return question;
}

SubstitutionAnswer checkSubstitution(std::string_view typed, const dCAPSQuestion& question,
                                     const LocalizedTexts& texts) {
  SubstitutionAnswer answer;
  // Only a single typed character can be accepted; an empty or longer answer is refused.
  if (typed.size() == 1) {
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(typed[0])));
    // The list reads "c, t, g": only its letters are answers, never its commas or spaces.
    if (lower >= 'a' && lower <= 'z' && question.allowed.find(lower) != std::string::npos) {
      answer.substitution = lower;
      return answer;
    }
  }
  // The refusal repeats what was typed and the letters that are allowed.
  answer.refusal = replacePlaceholders(texts.Mulltilinguisme("TdCAPSWarningNonAuthorized"),
                                       {{"##INPUT##", typed}, {"##NUCL##", question.allowed}});
  return answer;
}

}  // namespace quillon
