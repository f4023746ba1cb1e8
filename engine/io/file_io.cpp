#include "engine/io/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/io/input_limits.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

std::string quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

[[noreturn]] void failTooLarge(const std::filesystem::path& file, std::string_view size,
                               std::int64_t maxBytes, std::string_view kindOfFile) {
  const std::string limit = byteCountText(maxBytes);
  throw UserError("The file " + quoted(file) + " is too large (" + std::string(size) + "): " +
                  (kindOfFile.empty()
                       ? "at most " + limit + " can be read."
                       : std::string(kindOfFile) + " can hold at most " + limit + "."));
}

[[noreturn]] void failSaving(const std::filesystem::path& file, const std::string& why) {
  throw UserError("Could not save " + quoted(file) + ": " + why);
}

std::filesystem::path temporaryPathBeside(const std::filesystem::path& file) {
  // Unique within the process and across processes, so two saves never share one.
  static std::atomic<unsigned> counter{0};
  const std::string suffix = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return file.parent_path() / ("." + file.filename().string() + suffix);
}

void writeAll(int fd, std::string_view content, const std::filesystem::path& file,
              const std::filesystem::path& temporary) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const std::string why = written < 0 ? std::strerror(errno) : "nothing could be written";
      ::close(fd);
      ::unlink(temporary.c_str());
      failSaving(file, why);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& file, std::int64_t maxBytes,
                          std::string_view kindOfFile) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (error || !std::filesystem::exists(status)) {
    throw UserError("The file " + quoted(file) + " does not exist.");
  }
  if (std::filesystem::is_directory(status)) {
    throw UserError(quoted(file) + " is a folder, not a file.");
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw UserError("The file " + quoted(file) + " cannot be read.");
  const auto size = std::filesystem::file_size(file, error);
  if (!error && static_cast<std::int64_t>(size) > maxBytes) {
    failTooLarge(file, byteCountText(static_cast<std::int64_t>(size)), maxBytes, kindOfFile);
  }
  std::string content;
  if (!error) content.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(stream.gcount()));
    // Devices and pipes announce no size: the limit is checked while reading.
    if (static_cast<std::int64_t>(content.size()) > maxBytes) {
      failTooLarge(file, "more than " + byteCountText(maxBytes), maxBytes, kindOfFile);
    }
  }
  if (stream.bad()) throw UserError("The file " + quoted(file) + " cannot be read.");
  return content;
}

void saveFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path temporary = temporaryPathBeside(file);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) failSaving(file, std::strerror(errno));
  writeAll(fd, content, file, temporary);
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    failSaving(file, why);
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    failSaving(file, why);
  }
}

}  // namespace quillon
