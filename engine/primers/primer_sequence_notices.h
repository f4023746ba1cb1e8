#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sequence/primer_sequence.h"
#include "engine/texts/primer_list_texts.h"

namespace quillon {

// What a reader did to a primer's sequence that the user must hear of.
enum class PrimerSequenceEvent {
  Cleaned,         // the text was changed by cleanPrimerSequence
  KeptNoSequence,  // nothing left after cleaning: the primer is kept, without sequence
  TooLongToRate,   // longer than kLongestOligo: not rated
};

// How a primer is named in notices: its ID in quotes, and the line of the file when known
// (an ID may be empty or repeated).
std::string primerNoticeName(std::string_view id, std::int64_t line = 0);

// Collects the notices of one read, in file order. A file of many thousand damaged primers
// would bury the terminal and the window, so each kind names its first kMaxNamed primers and
// then counts the others.
class PrimerSequenceNotices {
 public:
  static constexpr std::int64_t kMaxNamed = 20;

  explicit PrimerSequenceNotices(PrimerListTexts texts = {}) : texts_(std::move(texts)) {}

  void add(PrimerSequenceEvent event, const std::string& name, std::int64_t length = 0);

  // Cleans the primer's `sequence` in place and notes under `name` a change, a text left
  // without any nucleotide (the primer is kept: its name and comments are the user's, and
  // a row never disappears unsaid) and a sequence too long to rate. Returns whether the
  // text was changed.
  bool clean(std::string& sequence, const std::string& name);

  // The notices: the named ones in order, then one count per kind that had more.
  std::vector<std::string> lines() const;
  bool empty() const { return named_.empty(); }

 private:
  PrimerListTexts texts_;
  std::vector<std::string> named_;
  std::array<std::int64_t, 3> counts_{};
};

}  // namespace quillon
