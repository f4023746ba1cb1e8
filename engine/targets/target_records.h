#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/input_stream.h"

namespace quillon {

// One record of a target file: a chromosome or contig of a FASTA file, an entry of a GenBank
// or EMBL file, or the whole file for the formats that hold one sequence.
struct TargetRecord {
  // The header line (FASTA) or the entry's name, as the file gives it.
  std::string name;
  // Cleaned as a target is: one letter per position.
  std::string sequence;
  // Where the record begins in the file, 1-based; 0 for a file read as a whole.
  std::int64_t line = 0;

  // The name's first word: what genome tools call the sequence (a FASTA ID, a BED chrom),
  // so that rows can be joined with theirs.
  std::string_view id() const;
};

// The records of a target file one after the other, so that a genome of many chromosomes
// needs the memory of its largest record only, not of the whole file. "-" reads standard
// input and gzip-compressed files are decompressed on the way (InputStream). A FASTA file is
// cut at its ">" lines and a GenBank or EMBL file at its "//" lines; any other file (raw
// text, GCG, a DNA Strider document, a document package) is one record read as the window
// reads it. Each record is read with the rules of its format.
class TargetRecordReader {
 public:
  // Throws UserError naming the file when it cannot be opened.
  explicit TargetRecordReader(const std::filesystem::path& file);
  ~TargetRecordReader();
  TargetRecordReader(const TargetRecordReader&) = delete;
  TargetRecordReader& operator=(const TargetRecordReader&) = delete;

  // The next record; empty after the last. Throws UserError naming the file and the line
  // (or the record) for what cannot be a target: a record without bases, binary data, a
  // record longer than a target may be, a truncated compressed file. A file without any
  // record is refused too.
  std::optional<TargetRecord> next();

  // What refusals name: the file as given, or "standard input".
  const std::string& displayName() const;
  // Whether the records come from standard input ("-"), which may wait on a user's typing.
  bool readsStandardInput() const { return file_ == "-"; }

 private:
  class Lines;
  enum class Layout { Unknown, Fasta, Entries, Whole, Finished };

  void chooseLayout();
  std::optional<TargetRecord> nextFastaRecord();
  std::optional<TargetRecord> nextEntry();
  std::optional<TargetRecord> wholeFile();
  TargetRecord checked(TargetRecord record) const;

  std::filesystem::path file_;
  std::unique_ptr<Lines> lines_;
  Layout layout_ = Layout::Unknown;
  std::int64_t recordsRead_ = 0;
};

}  // namespace quillon
