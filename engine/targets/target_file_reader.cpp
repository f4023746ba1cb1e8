/*
 * Picks the reader for a target file and applies the base limit once reading is done.
 * readTargetFile turns a document-package folder into its "sequence.txt", reads the whole file
 * within the byte limit and turns any UserError into an Unreadable refusal. readTargetBytes sends
 * DNA Strider documents to LoadStriderFile, refuses other bytes that hold a NUL and gives the rest
 * to LoadTarget. Every reading then goes through withinBaseLimit, so the limit counts cleaned
 * bases, not file bytes.
 */
#include "engine/targets/target_file_reader.h"

#include "engine/io/file_io.h"
#include "engine/targets/strider_reader.h"
#include "engine/targets/text_lines.h"
#include "engine/targets/text_target_reader.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

constexpr std::string_view kStriderExtension = ".xdna";
constexpr std::string_view kPackageSequenceFile = "sequence.txt";
constexpr std::string_view kTargetFileKind = "a target file";

// The size test keeps substr from starting before the name's first byte. Only the final five
// characters are compared: "plasmid.XDNA" gives ".XDNA", which matches ignoring case.
bool hasStriderExtension(std::string_view fileName) {
  return fileName.size() >= kStriderExtension.size() &&
         startsWithIgnoringCase(fileName.substr(fileName.size() - kStriderExtension.size()),
                                kStriderExtension);
}

// Text files never hold NUL bytes; a file that does is a picture, an archive or the like.
bool looksBinary(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

// "plasmid.xdna", or "plasmid" for a folder given as "plasmid/".
std::string displayName(const std::filesystem::path& file) {
  // For "plasmid/" std::filesystem gives an empty filename(), so the name comes from
  // parent_path(), "plasmid".
  const std::filesystem::path name = file.filename();
  return name.empty() ? file.parent_path().filename().string() : name.string();
}

// A refusal passes through unchanged so that its own message is kept. For example, with maxBases
// 1000, a 1200-base target is replaced by a TooLong refusal naming both counts.
TargetReading withinBaseLimit(TargetReading reading, std::int64_t maxBases) {
  const auto bases = static_cast<std::int64_t>(reading.sequence.size());
  if (!reading.accepted() || bases <= maxBases) return reading;
  return refusedTarget(TargetRefusal::TooLong, "This target holds " + groupedDigits(bases) +
                                                   " bases: a target can hold at most " +
                                                   groupedDigits(maxBases) + " bases.");
}

}  // namespace

TargetFileKind recogniseTargetFile(std::string_view fileName, std::string_view bytes) {
  // The extension alone is enough, so a damaged ".xdna" file still reaches LoadStriderFile, which
  // reports what is wrong with it.
  if (hasStriderExtension(fileName) || looksLikeStriderDocument(bytes)) {
    return TargetFileKind::Strider;
  }
  return TargetFileKind::Text;
}

TargetReading readTargetBytes(std::string_view bytes, std::string_view fileName,
                              const TargetFileLimits& limits) {
  TargetReading reading;
  // Strider recognition must come before looksBinary: a Strider header holds zero bytes, so the
  // reverse order would refuse every such document as NotText.
  if (recogniseTargetFile(fileName, bytes) == TargetFileKind::Strider) {
    reading = LoadStriderFile(bytes, fileName);
  } else if (looksBinary(bytes)) {
    return refusedTarget(TargetRefusal::NotText);
  } else {
    reading = LoadTarget(bytes, fileName);
  }
  return withinBaseLimit(std::move(reading), limits.maxBases);
}

TargetReading readTargetFile(const std::filesystem::path& file, const TargetFileLimits& limits) {
  const std::string fileName = displayName(file);
  try {
    std::error_code error;
    // The error_code overloads return false instead of throwing. A folder without "sequence.txt"
    // is then read as itself, and readWholeFile's failure becomes an Unreadable refusal.
    const bool package = std::filesystem::is_directory(file, error) &&
                         std::filesystem::is_regular_file(file / kPackageSequenceFile, error);
    const std::filesystem::path source = package ? file / kPackageSequenceFile : file;
    const std::string bytes = readWholeFile(source, limits.maxFileBytes, kTargetFileKind);
    // A package's text skips Strider recognition and the NUL check, and it is named after the
    // folder.
    if (package) return withinBaseLimit(LoadTarget(bytes, fileName), limits.maxBases);
    return readTargetBytes(bytes, fileName, limits);
  } catch (const UserError& e) {
    return refusedTarget(TargetRefusal::Unreadable, e.what());
  }
}

}  // namespace quillon
