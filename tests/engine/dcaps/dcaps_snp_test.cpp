/*
 * Tests the checks the dCAPS design makes before searching. preparedCAPSQuestion checks the
 * target's length and that exactly one base is written in lower case, then builds the substitution
 * question for that SNP. checkSubstitution accepts an answer only if it is a single letter the
 * question allows. Refusals and questions are compared character for character because they are
 * the texts shown to the user, and one case checks the French refusal through LocalizedTexts.
 */
#include "engine/dcaps/dcaps_snp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// This refusal is shared by the too-short and too-long cases.
const std::string kTooLong =
    "You have to trim the target sequence to a length between 200 and 3000 nucl. Take care to "
    "have the edited nucleotide (the one subject to the polymorphism/mutation) approximately in "
    "the middle of the sequence.";

// An upper-case target of `length` bases with the SNP `letter` at `position` (0: none).
std::string target(std::size_t length, std::size_t position = 101, char letter = 'a') {
  std::string bases;
  // (i * 7 + i / 3) % 4 gives a fixed mix of upper-case A, C, G and T, so any lower-case letter in
  // the target is a deliberate mark.
  for (std::size_t i = 0; i < length; ++i) bases += "ACGT"[(i * 7 + i / 3) % 4];
  // position is 1-based, and 0 leaves the target without a mark.
  if (position > 0) bases[position - 1] = letter;
  return bases;
}

TEST(dCAPSQuestion, RefusesTargetsOutside200To3000BasesAndTargetsWithoutAMarkedBase) {
  struct Case {
    std::size_t length;
    bool accepted;
  };
  // Both bounds are inclusive: 199 and 3001 bases are refused, while 200 and 3000 are accepted.
  for (const Case& c : std::vector<Case>{{199, false}, {200, true}, {3000, true}, {3001, false}}) {
    const dCAPSQuestion question = preparedCAPSQuestion(target(c.length));
    EXPECT_EQ(question.refused(), !c.accepted) << c.length;
    if (!c.accepted) {
      EXPECT_EQ(question.refusal, kTooLong) << c.length;
    }
  }
  // A 500-base target is within the length range, so the missing lower-case mark is the reason
  // given.
  EXPECT_EQ(preparedCAPSQuestion(target(500, 0)).refusal,
            "To use dCAPS design feature you need to mark the nucleotide of interest (ie the SNP) "
            "in lowercase.");
}

TEST(dCAPSQuestion, TheLowerCaseLetterIsTheSnpAndTheQuestionListsItsSubstitutions) {
  // The SNP keeps its 1-based position and lower-case letter, and the question lists the three
  // other bases.
  const dCAPSQuestion question = preparedCAPSQuestion(target(400, 101, 'a'));
  ASSERT_FALSE(question.refused());
  EXPECT_EQ(question.snp.position, 101);
  EXPECT_EQ(question.snp.letter, 'a');
  EXPECT_EQ(question.question,
            "Put here what is the substittion (c, t, g) of a at position 101  of the target "
            "sequence.");
  // The other three bases follow the order a, c, t, g, leaving out the given letter. A letter
  // outside these four gives an empty string.
  EXPECT_EQ(allowedSubstitutions('c'), "a, t, g");
  EXPECT_EQ(allowedSubstitutions('t'), "a, c, g");
  EXPECT_EQ(allowedSubstitutions('g'), "a, c, t");
  EXPECT_EQ(allowedSubstitutions('n'), "");
}

// Taking the first of several marks would analyse a base the user may never have meant: an
// all-lower-case target would be analysed at its first base.
TEST(dCAPSQuestion, RefusesATargetWithMoreThanOneMarkedBaseSayingHowMany) {
  struct Case {
    const char* label;
    std::string text;
    const char* count;
  };
  // twoMarks adds a second mark at 1-based 251. lowerCaseGap writes n over 301 to 305, giving six
  // lower-case bases counting the SNP.
  std::string twoMarks = target(400, 101, 'a');
  twoMarks[250] = 'c';
  std::string lowerCaseGap = target(400, 101, 'a');
  lowerCaseGap.replace(300, 5, "nnnnn");
  // A 2500-base target turned wholly lower case. The count in the refusal carries a thousands
  // separator (2,500).
  std::string allLowerCase = target(2500, 0);
  for (char& c : allLowerCase) c = static_cast<char>(c - 'A' + 'a');
  for (const Case& c : {Case{"two marks", twoMarks, "2"},
                        Case{"a lower-case gap beside the SNP", lowerCaseGap, "6"},
                        Case{"all in lower case", allLowerCase, "2,500"}}) {
    const dCAPSQuestion question = preparedCAPSQuestion(c.text);
    EXPECT_TRUE(question.refused()) << c.label;
    EXPECT_EQ(question.refusal,
              std::string(c.count) +
                  " bases of the target are written in lower case, but a marker is designed for "
                  "one SNP: write only the nucleotide of interest in lower case and the rest of "
                  "the target in upper case.")
        << c.label;
  }
  // The window shows the refusal in the user's language.
  EXPECT_EQ(preparedCAPSQuestion(twoMarks, LocalizedTexts("fr")).refusal,
            "2 bases de la cible sont écrites en minuscule, mais un marqueur est conçu pour un "
            "seul SNP : écrivez en minuscule seulement le nucléotide d'intérêt et le reste de la "
            "cible en majuscule.");
  // Upper-case ambiguity codes and unknown bases mark nothing.
  std::string withCodes = target(400, 101, 'g');
  // Upper-case N, R, Y and K are not marks, so the lower-case g at 101 is the only one counted.
  withCodes.replace(200, 6, "NNNRYK");
  EXPECT_FALSE(preparedCAPSQuestion(withCodes).refused());
  EXPECT_EQ(countMarkedBases(withCodes), 1);
}

TEST(dCAPSQuestion, OnlyOneAllowedLetterIsAnAnswer) {
  const dCAPSQuestion question = preparedCAPSQuestion(target(400, 101, 'a'));
  // An allowed letter in either case is accepted and returned in lower case.
  EXPECT_EQ(checkSubstitution("g", question).substitution, 'g');
  EXPECT_EQ(checkSubstitution("T", question).substitution, 't');
  // Refused answers include a list, blanks, the SNP's own letter, a doubled letter, a leading
  // space and letters outside the allowed three.
  for (const char* typed : {"c, t", ", ", ",", " ", "a", "gg", "", " g", "n", "u"}) {
    const SubstitutionAnswer answer = checkSubstitution(typed, question);
    EXPECT_FALSE(answer.accepted()) << typed;
    // The refusal quotes the typed text between a quote and spaces, then lists the allowed
    // letters.
    EXPECT_EQ(answer.refusal, std::string("You typed: ' ") + typed +
                                  " ' but you can only choose a single nucleotide substitution "
                                  "with  c, t, g.")
        << typed;
  }
}

}  // namespace
}  // namespace quillon
