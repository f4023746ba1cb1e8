/*
 * Builds the repeatable test data used by the benchmarks: genomes of random bases with repeats and
 * runs of N, a planted family of repeat copies, primer pairs cut from a genome with a few of them
 * mutated, and FASTA text for a sequence or a primer set. Every generator draws only from a Dice
 * seeded by its caller, so the same seed and length give the same output. mutate serves both the
 * repeat copies and the primers. It returns how many letters really changed, and primerPairsFrom
 * stores that count as a primer's mismatches.
 */
#include "synthetic_genome.h"

#include <random>

#include "engine/sequence/sequence_ops.h"

namespace quillon::bench {
namespace {

// Wraps one seeded 64-bit Mersenne Twister, so every generator draws numbers and bases in the same
// way from a single stream.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : random_(seed) {}
  // 0 .. bound - 1; a plain modulo keeps the output the same with every standard library.
  std::int64_t below(std::int64_t bound) {
    // bound must be positive: zero divides by zero, and a negative bound turns into a huge
    // unsigned value.
    return static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(bound));
  }
  // Indexes the four-letter literal with a draw below 4, which picks each base with near-equal
  // chance.
  char base() { return "ACGT"[below(4)]; }
  std::uint64_t draw() { return random_(); }

 private:
  std::mt19937_64 random_;
};

// Returns the number of letters changed (a draw may give a letter its own base again).
std::int64_t mutate(std::string& stretch, std::int64_t mutations, Dice& dice) {
  std::int64_t changed = 0;
  // Stops at once on an empty stretch, where below(0) would divide by zero.
  for (std::int64_t m = 0; m < mutations && !stretch.empty(); ++m) {
    char& letter = stretch[static_cast<std::size_t>(dice.below(std::ssize(stretch)))];
    const char base = dice.base();
    // Counted before the write, so a draw that gives the letter already there is not counted as a
    // change.
    changed += base != letter ? 1 : 0;
    letter = base;
  }
  return changed;
}

}  // namespace

std::string syntheticGenome(std::int64_t length, std::uint64_t seed) {
  Dice dice(seed);
  std::string genome;
  genome.reserve(static_cast<std::size_t>(length));
  // Appends whole chunks until the length is reached or passed; the last chunk may overshoot, and
  // the resize at the end trims it.
  while (std::ssize(genome) < length) {
    // One draw in 1000 picks the chunk: 0-1 gives an N run, 2-5 a dispersed repeat once the genome
    // passes 10,000 bases (a tandem repeat before that), 6 a tandem repeat, and 7-999 a stretch of
    // 250 random bases.
    const std::int64_t kind = dice.below(1000);
    if (kind < 2) {  // an N run every ~50 kb on average
      genome.append(static_cast<std::size_t>(50 + dice.below(950)), 'N');
    } else if (kind < 6 && genome.size() > 10000) {  // a dispersed repeat
      const std::int64_t size = 300 + dice.below(4700);
      // size is at most 4,999 and the genome already holds more than 10,000 letters, so the bound
      // stays positive and the copy lies wholly inside the genome.
      const std::int64_t from = dice.below(std::ssize(genome) - size);
      std::string copy =
          genome.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(size));
      if (dice.below(2) == 0) copy = complement(copy);
      // About one point-change draw per 100 bases: a 3,000-base copy gets 30 draws, and some of
      // them may give back the letter already there.
      mutate(copy, size / 100, dice);
      genome += copy;
    } else if (kind < 7) {  // a tandem repeat
      std::string unit;
      for (std::int64_t i = 0, n = 2 + dice.below(7); i < n; ++i) unit += dice.base();
      // A unit of 2 to 8 bases repeated 5 to 44 times, so a tandem run spans 10 to 352 bases.
      for (std::int64_t i = 0, n = 5 + dice.below(40); i < n; ++i) genome += unit;
    } else {
      for (int i = 0; i < 250; ++i) genome += dice.base();
    }
  }
  genome.resize(static_cast<std::size_t>(length));
  return genome;
}

std::string plainGenome(std::int64_t length, std::uint64_t seed) {
  Dice dice(seed);
  // Filled with N from the start, so an N run needs no writing: moving at forward leaves the Ns in
  // place.
  std::string genome(static_cast<std::size_t>(length), 'N');
  std::int64_t at = 0;
  while (at < length) {
    // A 1-in-200 chance comes before each 256-base block, giving about 200 × 256 = 51,200 bases
    // between runs.
    if (dice.below(200) == 0) {  // an N run every ~50 kb on average
      at += 50 + dice.below(950);
      continue;
    }
    // 256 bases between two chances of an N run, 32 from each draw of 64 bits.
    for (int word = 0; word < 8 && at < length; ++word) {
      std::uint64_t bits = dice.draw();
      for (int i = 0; i < 32 && at < length; ++i, bits >>= 2) {
        // bits & 3 takes the two lowest bits as an index into ACGT, and the shift brings up the
        // next two bits for the next base.
        genome[static_cast<std::size_t>(at++)] = "ACGT"[bits & 3];
      }
    }
  }
  return genome;
}

std::string plantRepeatFamily(std::string& genome, std::int64_t elementLength, std::int64_t copies,
                              std::uint64_t seed) {
  Dice dice(seed);
  std::string element;
  for (std::int64_t i = 0; i < elementLength; ++i) element += dice.base();
  for (std::int64_t planted = 0; planted < copies;) {
    // The genome must be longer than the element and must hold N-free places of that length, since
    // a place holding N is drawn again without counting.
    const std::int64_t at = dice.below(std::ssize(genome) - elementLength);
    const std::string_view place(genome.data() + at, static_cast<std::size_t>(elementLength));
    if (place.find('N') != std::string_view::npos) continue;
    std::string copy = dice.below(2) == 0 ? element : complement(element);
    // Each copy, forward or reverse-complemented, gets one point-change draw that may leave it
    // unchanged; a later copy may land over an earlier one.
    mutate(copy, 1, dice);
    genome.replace(static_cast<std::size_t>(at), copy.size(), copy);
    ++planted;
  }
  return element;
}

std::vector<BenchPrimer> primerPairsFrom(const std::string& genome, std::int64_t pairs,
                                         std::uint64_t seed) {
  Dice dice(seed);
  std::vector<BenchPrimer> primers;
  const auto size = std::ssize(genome);
  // pair goes up on every attempt, skipped ones included, so IDs can jump: if attempt 3 meets an
  // N, the pairs are numbered 1, 2, 4.
  for (std::int64_t pair = 1; std::ssize(primers) < 2 * pairs; ++pair) {
    const std::int64_t forwardLength = 18 + dice.below(8);
    const std::int64_t reverseLength = 18 + dice.below(8);
    const std::int64_t product = 150 + dice.below(2850);
    // product is at most 2,999, and start + product stays below the size, so both sites lie inside
    // a genome that must be longer than the product.
    const std::int64_t start = dice.below(size - product);
    std::string forward =
        genome.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(forwardLength));
    std::string reverse =
        complement(genome.substr(static_cast<std::size_t>(start + product - reverseLength),
                                 static_cast<std::size_t>(reverseLength)));
    if (forward.find('N') != std::string::npos || reverse.find('N') != std::string::npos) continue;
    std::int64_t changed[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      std::string& primer = side == 0 ? forward : reverse;
      // Nine primers in ten are kept as taken; the tenth gets one or two draws in its first half
      // only, so the 3' half always matches its site.
      if (dice.below(10) != 0) continue;
      std::string fivePrime = primer.substr(0, primer.size() / 2);
      // The count of letters that really changed, possibly 0, becomes the primer's mismatches.
      changed[side] = mutate(fivePrime, 1 + dice.below(2), dice);
      primer.replace(0, fivePrime.size(), fivePrime);
    }
    const std::string number = std::to_string(pair);
    primers.push_back({"pair" + number + "_F", std::move(forward), changed[0]});
    primers.push_back({"pair" + number + "_R", std::move(reverse), changed[1]});
  }
  return primers;
}

std::string asFasta(const std::string& name, const std::string& sequence) {
  std::string text = ">" + name + "\n";
  // Room for the sequence, one line end per 60 bases, the header and a few spare characters, so
  // the appends below rarely reallocate.
  text.reserve(sequence.size() + sequence.size() / 60 + name.size() + 4);
  for (std::size_t at = 0; at < sequence.size(); at += 60) {
    // append with a count past the end takes only what is left, so the last line may be shorter
    // than 60 bases.
    text.append(sequence, at, 60);
    text += '\n';
  }
  return text;
}

std::string primersAsFasta(const std::vector<BenchPrimer>& primers) {
  std::string text;
  for (const BenchPrimer& primer : primers) text += ">" + primer.ID + "\n" + primer.sequence + "\n";
  return text;
}

}  // namespace quillon::bench
