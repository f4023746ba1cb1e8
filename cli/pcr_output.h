#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/pcr/match_queue.h"
#include "engine/session/pcr_run.h"

namespace quillon::cli {

// What `pcr` prints: a tab-separated table, BED lines for genome browsers and bedtools, or
// the products' letters as FASTA.
enum class PcrFormat { Tsv, Bed, Fasta };

// The format named "tsv", "bed" or "fasta"; ends the run with status 2 for any other name.
PcrFormat pcrFormatNamed(std::string_view name);

// The record a row belongs to: its ID and its letters as searched (upper case).
struct RecordText {
  std::string_view id;
  std::string_view sequence;
};

// Writes the rows of a run to `out` one at a time, as each is found, so that the caller
// decides what to keep them in; the table's first line is written at once. Products and
// sites are not mixed: one writer prints one kind. Throws UserError when `out` cannot take
// the rows (a full disk).
class PcrRowWriter {
 public:
  PcrRowWriter(PcrFormat format, bool sites, std::FILE* out);
  ~PcrRowWriter();
  PcrRowWriter(const PcrRowWriter&) = delete;
  PcrRowWriter& operator=(const PcrRowWriter&) = delete;

  void product(const RecordText& record, const PcrAmplicon& amplicon);
  void site(const RecordText& record, const PrimerMatchQueueElement& match);
  // Writes what is gathered; throws UserError when it cannot.
  void flush();

 private:
  void cell(std::string_view text);
  void cell(std::int64_t number);
  void endRow();
  void bedLine(const RecordText& record, std::int64_t start, std::int64_t end,
               std::string_view name, std::int64_t score, char strand);

  PcrFormat format_;
  std::FILE* out_;
  std::string buffer_;
  bool rowStarted_ = false;
};

}  // namespace quillon::cli
