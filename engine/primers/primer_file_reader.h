#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/primers/primer_store.h"

namespace quillon {

// A primer file given to a job: a primer list file (.qpl), a FASTA file, or a tab- or
// semicolon-separated file whose columns are given in order.
struct PrimerFileRequest {
  std::filesystem::path file;
  // Record columns (kSequenceColumn, kIDColumn...) of a delimited file's columns, in order.
  std::vector<int> columns{kSequenceColumn, kIDColumn};
  // Columns the user chose are followed as given; otherwise the sequences are looked for in
  // whichever column holds them (a file laid out id then sequence reads right).
  bool columnsChosen = false;
  bool skipTitle = false;
};

// The record column of a column name as the import's column chooser offers it: sequence,
// id, name, owner, tm, quality, length, family, comments (any case). Throws UserError for
// any other name.
int primerColumnNamed(std::string_view name);

// The primers of a file. `notices` are the things the user should hear about while every
// primer of the file is in the store (identifiers renumbered...), each naming the file once.
// `unread` tells how many primers or lines of the file could not be read (a list cut short,
// a delimited line with another number of columns), and `damage` says so in a sentence: the
// caller decides whether the primers read are enough.
struct PrimerFileReading {
  PrimerStore store;
  std::vector<std::string> notices;
  std::int64_t unread = 0;
  std::string damage;
};

// Chooses the reader the file calls for (its extension or title line, then FASTA, then
// delimited text) and reads it. Throws UserError naming the file when it cannot be read.
// The messages suit any caller that cannot offer to save the list (a job, the command line).
PrimerFileReading readPrimerFile(const PrimerFileRequest& request);

}  // namespace quillon
