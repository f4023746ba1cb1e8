/*
 * Tests TMmethodNN and nearestNeighbourStep. TMmethodNN gives the melting temperature of a primer
 * text, taking a flag for resolving degenerate letters and a limit on variants.
 * nearestNeighbourStep gives the enthalpy and entropy of one two-letter step. Cases cover case
 * insensitivity, the GC formula above 100 nt, the mean over resolved variants, the -1 result past
 * the variant limit, codes averaged without resolving, and the empty text.
 */
#include "engine/analysis/melting_temperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quillon {
namespace {

// 256 is 4^4: enough variants for four N, not for five.
constexpr std::int64_t kLimit = 256;

std::string repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(MeltingTemperature, NearestNeighbourSumIgnoresCase) {
  EXPECT_NEAR(TMmethodNN("ACGTACGTACGTACGTACGT", false, kLimit), 55.46, 0.005);
  EXPECT_EQ(std::lround(TMmethodNN("ACGTACGTACGTACGTACGT", true, kLimit)), 55);
  EXPECT_EQ(TMmethodNN("acgtacgtACGTACGTacgt", false, kLimit),
            TMmethodNN("ACGTACGTACGTACGTACGT", false, kLimit));
}

TEST(MeltingTemperature, LongProductsUseTheGCFormula) {
  const std::string hundred = repeat("ACGTTGCA", 12) + "ACGT";  // 100 nt, 50 % GC
  const std::string longer = hundred + "G";                     // 101 nt
  // 101 nt with 51 G/C gives a GC percent of 51 * 100 / 101, about 50.5, and a length term of 675
  // / 101.
  const double gcFormula101 =
      81.5 + 16.6 * std::log10(0.05) + 0.41 * (51.0 * 100.0 / 101.0) - 675.0 / 101;
  EXPECT_NEAR(TMmethodNN(longer, false, kLimit), gcFormula101, 1e-4);
  const double gcFormula100 = 81.5 + 16.6 * std::log10(0.05) + 0.41 * 50.0 - 675.0 / 100;
  // At exactly 100 nt the nearest-neighbour sum is still used, so the result sits more than half a
  // degree away from the GC formula.
  EXPECT_GT(std::abs(TMmethodNN(hundred, false, kLimit) - gcFormula100), 0.5);
}

TEST(MeltingTemperature, DegeneratePrimerIsTheMeanOfItsVariants) {
  const float a = TMmethodNN("ACGTTGCAAGGCTTAACGTA", false, kLimit);
  const float g = TMmethodNN("ACGTTGCAAGGCTTAACGTG", false, kLimit);
  // Each variant starts its sums from zero, so the mean is that of two independent Tm.
  EXPECT_NEAR(TMmethodNN("ACGTTGCAAGGCTTAACGTR", true, kLimit), (a + g) / 2, 1e-4);
  // R has two variants, so a limit of 2 gives the same mean as 256, while a limit of 1 gives -1.
  EXPECT_EQ(TMmethodNN("ACGTTGCAAGGCTTAACGTR", true, 2),
            TMmethodNN("ACGTTGCAAGGCTTAACGTR", true, kLimit));
  EXPECT_EQ(TMmethodNN("ACGTTGCAAGGCTTAACGTR", true, 1), -1.0f);
  // Four N make 4^4 = 256 variants, exactly the limit, which is still accepted.
  EXPECT_EQ(TMmethodNN("ACGTNNNNACGT", true, kLimit), TMmethodNN("ACGTNNNNACGT", true, 256));
  EXPECT_EQ(TMmethodNN("ACGTNNNNNACGT", true, kLimit), -1.0f);  // 1024 variants
}

TEST(MeltingTemperature, CodesReadWithoutResolvingAverageTheirSteps) {
  const NearestNeighbourStep na = nearestNeighbourStep('N', 'A');
  EXPECT_NEAR(na.deltaH, (-7.9 - 8.5 - 8.2 - 7.2) / 4, 1e-12);  // AA, CA, GA, TA
  EXPECT_NEAR(na.deltaS, (-22.2 - 22.7 - 22.2 - 21.3) / 4, 1e-12);
  const NearestNeighbourStep ri = nearestNeighbourStep('r', 'i');  // inosine reads as N
  // R (two letters) followed by N (four) gives eight steps, AA, AC, AG, AT, GA, GC, GG and GT,
  // averaged.
  EXPECT_NEAR(ri.deltaH, (-7.9 - 8.4 - 7.8 - 7.2 - 8.2 - 9.8 - 8.0 - 8.4) / 8, 1e-12);
  // A letter outside the codes adds nothing to either sum.
  const NearestNeighbourStep unknown = nearestNeighbourStep('X', 'A');
  EXPECT_EQ(unknown.deltaH, 0.0);
  EXPECT_EQ(unknown.deltaS, 0.0);
  // An unresolved degenerate primer lies between its variants.
  const float a = TMmethodNN("ACGTTGCAAGGCTTAACGTACG", false, kLimit);
  const float g = TMmethodNN("ACGTTGCAAGGCTTGACGTACG", false, kLimit);
  const float r = TMmethodNN("ACGTTGCAAGGCTTRACGTACG", false, kLimit);
  EXPECT_GT(r, std::min(a, g));
  EXPECT_LT(r, std::max(a, g));
}

TEST(MeltingTemperature, EmptyTextHasNoTm) { EXPECT_EQ(TMmethodNN("", true, kLimit), 0.0f); }

}  // namespace
}  // namespace quillon
