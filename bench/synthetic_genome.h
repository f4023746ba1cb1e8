#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillon::bench {

// A bacterial-sized test genome, the same on every machine: random bases with dispersed
// repeats (copies of earlier stretches, half of them reverse-complemented, with a few point
// mutations), tandem repeats of short units, and runs of N.
std::string syntheticGenome(std::int64_t length, std::uint64_t seed);

// Writes `copies` copies of one random element of `elementLength` bases over the genome at
// random places (stretches holding N are passed over), each with one point mutation, half of
// them reverse-complemented: a repeat family, as transposons leave. Returns the element.
std::string plantRepeatFamily(std::string& genome, std::int64_t elementLength, std::int64_t copies,
                              std::uint64_t seed);

// Random bases with a run of N every ~50 kb and no repeats: a long chromosome made quickly
// (32 bases from each 64-bit random draw), whose primers have about the sites chance gives them.
std::string plainGenome(std::int64_t length, std::uint64_t seed);

// A primer with its ID.
struct BenchPrimer {
  std::string ID;
  std::string sequence;
  std::int64_t mismatches = 0;  // changed bases against its site, for primerPairsFrom's
};

// `pairs` primer pairs taken from the genome: a forward primer of 18 to 25 bases and a reverse
// primer 150 to 3,000 bases further on, the reverse complement of its site. One primer in
// ten carries one or two mismatches in its 5' half, as primers with added sites or made for a
// related strain do. Sites holding N are passed over.
std::vector<BenchPrimer> primerPairsFrom(const std::string& genome, std::int64_t pairs,
                                         std::uint64_t seed);

std::string asFasta(const std::string& name, const std::string& sequence);
std::string primersAsFasta(const std::vector<BenchPrimer>& primers);

}  // namespace quillon::bench
