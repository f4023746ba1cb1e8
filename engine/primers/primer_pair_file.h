#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// One row of a pair file: the primers that share a tube. Only they make products together:
// the first with the second (either way round), and each with itself.
struct PrimerPair {
  std::string id;
  std::string first;   // 5' to 3', as written (case kept)
  std::string second;  // 5' to 3', as written (case kept)
  // The row's own bounds on its product sizes, in bases, whole primers included; without
  // them (a three-column row) the run's amplicon limit and smallest size apply.
  bool sized = false;
  std::int64_t minSize = 0;
  std::int64_t maxSize = 0;
  std::int64_t line = 0;  // 1-based, for messages

  friend bool operator==(const PrimerPair&, const PrimerPair&) = default;
};

// The rows of a pair file's text: blank lines and lines starting with "#" are skipped, the
// cells of a row are separated by blanks or tabs, in one of two layouts:
//   id forward reverse
//   id primerA primerB min max
// Throws UserError naming `displayName` and the line for a row of another number of cells,
// sizes that are no whole numbers or are in the wrong order, a sequence that is not a
// primer's (letters the primer cleaning would change, or longer than an oligonucleotide may
// be), an id used twice (a product names its pair by it), and a text without any row.
std::vector<PrimerPair> parsePrimerPairs(std::string_view text, const std::string& displayName);

// The rows of a pair file; "-" reads standard input and gzip-compressed files are read as
// they are. Throws UserError naming the file.
std::vector<PrimerPair> readPrimerPairFile(const std::filesystem::path& file);

}  // namespace quillon
