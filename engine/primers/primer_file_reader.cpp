/*
 * Reads a primer file for a caller without a window. readPrimerFile loads the whole input under a
 * size limit and then picks one of three readers. The native list loader is used when the
 * extension or title line marks a list, the FASTA reader when the first non-blank character is
 * '>', and the delimited importer otherwise. Each reader fills the same PrimerFileReading and
 * prefixes every notice with the file's display name. A UserError thrown by a reader is thrown
 * again naming the file.
 */
#include "engine/primers/primer_file_reader.h"

#include <array>
#include <random>
#include <utility>

#include "engine/io/file_io.h"
#include "engine/io/input_limits.h"
#include "engine/io/input_stream.h"
#include "engine/primers/delimited_import.h"
#include "engine/primers/fasta_primer_reader.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/text_case.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

struct NamedColumn {
  std::string_view name;
  int column;
};

// primerColumnNamed compares these names ignoring case and lists them in this order in its error
// message.
constexpr std::array<NamedColumn, 9> kColumnsByName{{
    {"sequence", kSequenceColumn},
    {"id", kIDColumn},
    {"name", kNameColumn},
    {"owner", kOwnerColumn},
    {"tm", kTMColumn},
    {"quality", kQualityColumn},
    {"length", kLengthColumn},
    {"family", kFamilyColumn},
    {"comments", kDetailsColumn},
}};

bool isPrimerListFile(const std::filesystem::path& file, std::string_view content) {
  // The extension is compared ignoring case, so ".QPL" counts. A file with any other extension
  // counts when its text starts with the title line.
  return equalsIgnoringCase(file.extension().string(), ".qpl") ||
         content.starts_with("// Quillon Primer list");
}

// The list's texts without the advice to save the list, which only a window can follow,
// and without the file's name, which the notice gets once from the reader.
PrimerListTexts jobTexts() {
  PrimerListTexts texts;
  // The advice is emptied rather than reworded: readListFile skips empty notices, so it never
  // reaches the reading.
  texts.TConseilEnregistrerListeAmorces.clear();
  texts.TPrimerUIDsRenumbered =
      "##COUNT## primer(s) had a missing or repeated identifier and were given new ones.";
  texts.TIncompletePrimersDropped =
      "##COUNT## primer(s) could not be read (the file is cut short or a primer lacks its "
      "closing tag).";
  return texts;
}

std::string inFile(const std::string& message, const std::filesystem::path& file) {
  return UserError(message, inputDisplayName(file)).what();
}

void readListFile(const PrimerFileRequest& request, std::string_view content,
                  PrimerFileReading& read) {
  PrimerListLoadOptions load;
  load.texts = jobTexts();
  PrimerListLoadResult result = LoadPrimerList(content, load);
  read.store = std::move(result.store);
  read.unread = result.droppedPrimers;
  if (result.droppedPrimers > 0) {
    // This uses the same text and count as the loader's own notice, and the text holds no
    // ##NAME##, so the two strings are equal. That lets the loop below leave the loader's copy
    // out.
    read.damage = fillPlaceholder(load.texts.TIncompletePrimersDropped, "##COUNT##",
                                  std::to_string(result.droppedPrimers));
  }
  // The loader's own notices, save the one that became the damage and the advice left empty.
  for (const std::string& notice : result.notices) {
    if (notice.empty() || notice == read.damage) continue;
    read.notices.push_back(inFile(notice, request.file));
  }
}

void readDelimitedFile(const PrimerFileRequest& request, std::string_view content,
                       PrimerFileReading& read) {
  // The request's columns, title skipping and sequence search are copied into the import options
  // before check() and the import run.
  DelimitedImportOptions import;
  import.ChoosenColumn = request.columns;
  import.skipTitleLine = request.skipTitle;
  import.findSequenceColumn = !request.columnsChosen;
  import.check();
  // Families new to the list get a colour; a fixed seed keeps every run's output the same.
  std::mt19937 random(1);
  const DelimitedImportSummary summary =
      ImportPrimerList(readDelimitedPrimerFile(content, import), import, read.store, random);
  // Each skipped line counts as one unread primer. damage is set only when some were skipped.
  read.unread = std::ssize(summary.skippedLines);
  if (read.unread > 0) read.damage = skippedLinesNotice(summary);
  for (const std::string& notice : summary.notices) {
    read.notices.push_back(inFile(notice, request.file));
  }
}

void readFastaFile(const PrimerFileRequest& request, std::string_view content,
                   PrimerFileReading& read) {
  // Read with the reader's defaults (kMaxPrimersInList and default texts), not jobTexts(). A FASTA
  // file never sets unread or damage.
  FastaPrimers fasta = readFastaPrimerFile(content);
  read.store = std::move(fasta.store);
  for (const std::string& notice : fasta.notices) {
    read.notices.push_back(inFile(notice, request.file));
  }
}

}  // namespace

int primerColumnNamed(std::string_view name) {
  for (const NamedColumn& named : kColumnsByName) {
    if (equalsIgnoringCase(named.name, name)) return named.column;
  }
  // For an unknown "seq" the message reads: unknown column "seq": choose among sequence, id, name,
  // owner, tm, quality, length, family, comments.
  std::string names;
  for (const NamedColumn& named : kColumnsByName) {
    names += (names.empty() ? "" : ", ") + std::string(named.name);
  }
  throw UserError("unknown column \"" + std::string(name) + "\": choose among " + names + ".");
}

PrimerFileReading readPrimerFile(const PrimerFileRequest& request) {
  // Its refusals name the file; lists far larger than any real one are refused unread.
  const std::string content = readWholeInput(request.file, kMaxPrimerFileBytes, "a primer file");
  PrimerFileReading read;
  try {
    // The list test comes first, so a list file is never taken for delimited text. FASTA is tested
    // before the delimited importer, which accepts anything left.
    if (isPrimerListFile(request.file, content)) {
      readListFile(request, content, read);
    } else if (looksLikeFasta(content)) {
      readFastaFile(request, content, read);
    } else {
      readDelimitedFile(request, content, read);
    }
  } catch (const UserError& error) {
    // Only the readers' errors are wrapped here, because readWholeInput is called before the try.
    throw error.inFile(inputDisplayName(request.file));
  }
  return read;
}

}  // namespace quillon
