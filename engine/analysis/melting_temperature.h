#pragma once

#include <cstdint>
#include <string_view>

#include "engine/analysis/reaction_conditions.h"

namespace quillon {

// Melting temperature in degrees Celsius under `conditions`: SantaLucia's (1998) unified
// nearest-neighbour parameters and salt correction for texts of at most 100 nucleotides,
// with Mg2+ counted as its Na+ equivalent and each strand at a quarter of the oligo
// concentration (two strands that are not self-complementary); the salt-adjusted GC formula
// above, with the same Na+ equivalent. With resolveDegenerate, a degenerate
// primer gives the mean over its plain variants, or -1 when it has more than
// degAnalysisLimit of them. Letter case plays no part; an empty text gives 0.
//
// Sums and results are 32-bit floats, as the displayed and rated figures were calibrated
// on them. Reentrant: the PCR, design and profile workers call it.
float TMmethodNN(std::string_view sequence, bool resolveDegenerate, std::int64_t degAnalysisLimit,
                 const ReactionConditions& conditions = {});

// The nearest-neighbour sum needs this many bases: below, there is no step to sum and the
// initiation terms alone give a meaningless figure (a single A gives -461.69).
inline constexpr std::int64_t kShortestNearestNeighbour = 2;

// Throws UserError for a sequence the Tm cannot be given for: shorter than
// kShortestNearestNeighbour or longer than kLongestOligo.
void checkTmSequence(std::string_view sequence);

// Texts longer than this take the GC formula instead of the nearest-neighbour sum.
inline constexpr std::int64_t kLongestNearestNeighbour = 100;

// The GC formula's Tm of a text of `length` letters holding `gcCount` G or C: what TMmethodNN
// gives for a plain text longer than kLongestNearestNeighbour, computed without the text, so
// that products of any size cost the same.
float gcFormulaTm(std::int64_t gcCount, std::int64_t length,
                  const ReactionConditions& conditions = {});

// Enthalpy (kcal/mol) and entropy (cal/(K*mol)) of one nearest-neighbour step.
struct NearestNeighbourStep {
  double deltaH = 0.0;
  double deltaS = 0.0;
};

// The step of two letters, case ignored. A degenerate code (inosine read as N) gives the
// mean over the plain steps it stands for, so a primer rated without resolving its codes
// still gets a fair estimate; a character that is no nucleotide code adds nothing.
NearestNeighbourStep nearestNeighbourStep(char first, char second);

}  // namespace quillon
