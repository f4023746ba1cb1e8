#pragma once

#include <string>
#include <string_view>

namespace quillon {

// The nucleotide codes a target keeps as written: the plain bases and the IUPAC ambiguity
// codes, in either case.
inline constexpr std::string_view kTargetCodes = "ACGTMRWSYKVHDBNacgtmrwsykvhdbn";

// The bases of a target read from a file. Every letter is one position of the sequence, so
// that the positions and sizes reported on the target are those of the file: a sequencing
// gap written as a run of N (or of X, or any other letter) keeps its length. The nucleotide
// codes stay as they are, U reads as T (RNA as DNA), and any other letter stands for an
// unknown base, N (n when lower case, so the case marks of a region or of the SNP hold).
// Everything that is no letter (digits, spaces, line ends, punctuation, gap dashes, bytes
// of characters outside ASCII) is layout and goes.
//
// The target editor has its own rules for what is typed or pasted; this is the reading of
// a file only.
std::string targetLetters(std::string_view text);

}  // namespace quillon
