/*
 * Reads the enzymes for a job either from a file the user chose or from the shipped REBASE file,
 * and refuses anything read only in part. readEnzymeFile reads the whole file within the size
 * limit. readContent then tells the kind by its content: the list title as a prefix, otherwise the
 * REBASE supplier header anywhere in the text. enzymesForJob picks one of the two sources.
 */
#include "engine/enzymes/enzyme_file_reader.h"

#include <string_view>
#include <utility>

#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/enzymes/rebase_reader.h"
#include "engine/io/file_io.h"
#include "engine/io/input_limits.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

constexpr std::string_view kRebaseSupplierHeader = "REBASE codes for commercial sources of enzymes";

EnzymeFileReading readContent(std::string_view text, const std::filesystem::path& file) {
  // The list title is tested first and must match as an exact, case-sensitive prefix of the raw
  // bytes.
  if (text.starts_with(kEnzymeListTitle)) {
    EnzymeListReading reading = LoadRE_File(text, file.filename().string());
    // Both NotSupported and Corrupt throw, so a job never runs on part of a list.
    if (reading.status != EnzymeListStatus::Loaded) throw UserError(reading.message);
    return {std::move(reading.database), {}};
  }
  if (text.find(kRebaseSupplierHeader) != std::string_view::npos) {
    RebaseReading reading = readRebase(text);
    if (reading.corrupted) throw UserError(reading.message);
    return {std::move(reading.database), {}};
  }
  throw UserError("the file is neither an enzyme list file nor a REBASE data file.");
}

}  // namespace

EnzymeFileReading readEnzymeFile(const std::filesystem::path& file) {
  const std::string text = readWholeFile(file, kMaxEnzymeFileBytes, "an enzyme file");
  try {
    return readContent(text, file);
  } catch (const UserError& error) {
    // Errors from readContent get the file's path attached. Errors from readWholeFile above are
    // thrown as they come.
    throw error.inFile(file.string());
  }
}

EnzymeFileReading shippedEnzymes() {
  // When no file is found the path is empty. REBase_MAIN then throws the corruption message,
  // enzymesFromRebase turns it into a message, and the next line throws it.
  const std::filesystem::path file = findRebaseFile().value_or(std::filesystem::path());
  x_REBase_MAIN rebase(file);
  EnzymeDatabaseLoad load = enzymesFromRebase(rebase);
  // Only the first message is thrown, so a damaged REBASE is refused rather than used in part.
  if (!load.messages.empty()) throw UserError(load.messages.front(), file.string());
  return {std::move(load.database), {}};
}

EnzymeFileReading enzymesForJob(const std::optional<std::filesystem::path>& file) {
  return file ? readEnzymeFile(*file) : shippedEnzymes();
}

}  // namespace quillon
