#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct gzFile_s;

namespace quillon {

// The name that stands for standard input on a command line.
inline constexpr std::string_view kStandardInputName = "-";

// True for "-", which names standard input instead of a file.
bool isStandardInput(const std::filesystem::path& file);

// What a message calls the input: "standard input" for "-", else the file as given.
std::string inputDisplayName(const std::filesystem::path& file);

// A file read from the start to the end in pieces, as pipelines hand genomes over: "-" reads
// standard input, and gzip-compressed data is decompressed on the way, whatever the file is
// called (plain data passes through unchanged). Only a piece is ever in memory, so a file
// may be far larger than the memory.
class InputStream {
 public:
  // Throws UserError naming the file when it is missing, a folder or cannot be opened.
  explicit InputStream(const std::filesystem::path& file);
  ~InputStream();
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // Up to `room` bytes into `buffer`; 0 at the end of the data. Throws UserError naming the
  // file when it cannot be read or its compressed data is damaged or cut short, so that a
  // truncated download is never taken for a whole file.
  std::size_t read(char* buffer, std::size_t room);

  // "standard input", or the file as it was given: what refusals name.
  const std::string& displayName() const { return displayName_; }

 private:
  gzFile_s* file_ = nullptr;
  std::string displayName_;
};

// The whole content of `file` as bytes, read through an InputStream when it is standard
// input or named ".gz", else with readWholeFile (whose refusals stay as they are). More than
// `maxBytes` after decompression is refused with a message that says the limit, for
// `kindOfFile` ("a primer file").
std::string readWholeInput(const std::filesystem::path& file, std::int64_t maxBytes,
                           std::string_view kindOfFile);

}  // namespace quillon
