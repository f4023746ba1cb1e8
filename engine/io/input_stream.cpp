/*
 * Opens a named file or standard input through zlib, which reads gzip data and passes uncompressed
 * bytes through as they are. readWholeInput reads plain named files with readWholeFile. Files
 * named .gz and standard input are read in chunks through InputStream and refused once their
 * content passes maxBytes. Every failure becomes a UserError that carries the display name.
 */
#include "engine/io/input_stream.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

#include "engine/io/file_io.h"
#include "engine/io/input_limits.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kZlibBufferBytes = 1u << 18;

[[noreturn]] void failOpening(const std::string& name, int error) {
  throw UserError(std::string("cannot be read: ") + std::strerror(error) + ".", name);
}

// The refusals of readWholeFile, word for word: a file is refused alike by every reader.
void requireReadableFile(const fs::path& file) {
  std::error_code error;
  const auto status = fs::status(file, error);
  if (error || !fs::exists(status)) {
    throw UserError("The file \"" + file.string() + "\" does not exist.");
  }
  if (fs::is_directory(status)) {
    throw UserError("\"" + file.string() + "\" is a folder, not a file.");
  }
}

bool namedGzip(const fs::path& file) {
  const std::string name = file.filename().string();
  // A name that is only ".gz" does not count, since nothing comes before the suffix.
  return name.size() > 3 && name.ends_with(".gz");
}

}  // namespace

bool isStandardInput(const fs::path& file) { return file.native() == kStandardInputName; }

std::string inputDisplayName(const fs::path& file) {
  return isStandardInput(file) ? std::string("standard input") : file.string();
}

InputStream::InputStream(const fs::path& file) : displayName_(inputDisplayName(file)) {
  // The path is checked first, so that a missing file or a folder is refused in the same words as
  // readWholeFile uses.
  if (!isStandardInput(file)) requireReadableFile(file);
  // Standard input is read through a copy of its descriptor, which closing the stream ends
  // without closing standard input itself.
  const int fd =
      isStandardInput(file) ? ::dup(STDIN_FILENO) : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) failOpening(displayName_, errno);
  file_ = ::gzdopen(fd, "rb");
  // The descriptor is still this stream's to close when gzdopen fails.
  if (file_ == nullptr) {
    ::close(fd);
    failOpening(displayName_, ENOMEM);
  }
  ::gzbuffer(file_, kZlibBufferBytes);
}

InputStream::~InputStream() {
  // Closing also closes the descriptor, which for standard input is only the copy.
  if (file_ != nullptr) ::gzclose_r(file_);
}

std::size_t InputStream::read(char* buffer, std::size_t room) {
  // gzread takes an unsigned count and returns an int, so one call asks for at most INT_MAX bytes.
  const auto wanted = static_cast<unsigned>(std::min<std::size_t>(room, INT_MAX));
  // errno is cleared first, so that a Z_ERRNO report without a system error falls back to EIO
  // instead of a stale code.
  errno = 0;
  const int got = ::gzread(file_, buffer, wanted);
  int code = Z_OK;
  const char* why = ::gzerror(file_, &code);
  // zlib reports data cut short as a buffer error once the bytes before the cut are read.
  if (code == Z_BUF_ERROR && got <= 0) {
    throw UserError("the compressed data ends too early: the file is truncated.", displayName_);
  }
  if (got < 0 || (code != Z_OK && code != Z_BUF_ERROR)) {
    if (code == Z_ERRNO) failOpening(displayName_, errno != 0 ? errno : EIO);
    throw UserError(std::string("the compressed data is damaged (") + why + ").", displayName_);
  }
  // Zero means the end of the input.
  return static_cast<std::size_t>(got);
}

std::string readWholeInput(const fs::path& file, std::int64_t maxBytes,
                           std::string_view kindOfFile) {
  // Plain named files go to readWholeFile, which checks their size before reading.
  if (!isStandardInput(file) && !namedGzip(file)) return readWholeFile(file, maxBytes, kindOfFile);
  InputStream input(file);
  std::string content;
  char buffer[1 << 16];
  while (const std::size_t got = input.read(buffer, sizeof buffer)) {
    // The limit is checked before appending, so the content never grows past maxBytes.
    if (static_cast<std::int64_t>(content.size() + got) > maxBytes) {
      throw UserError("this input is too large: " + std::string(kindOfFile) + " can hold at most " +
                          byteCountText(maxBytes) + ".",
                      input.displayName());
    }
    content.append(buffer, got);
  }
  return content;
}

}  // namespace quillon
