#include "engine/io/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/io/input_limits.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& file) { return "\"" + file.string() + "\""; }

// Closes its descriptor on every way out of a function.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int fd() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Closes now, for the caller to learn whether the last writes reached the disk.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// ---- Reading ----

[[noreturn]] void failTooLarge(const fs::path& file, std::string_view size, std::int64_t maxBytes,
                               std::string_view kindOfFile) {
  const std::string limit = byteCountText(maxBytes);
  throw UserError("The file " + quoted(file) + " is too large (" + std::string(size) + "): " +
                  (kindOfFile.empty()
                       ? "at most " + limit + " can be read."
                       : std::string(kindOfFile) + " can hold at most " + limit + "."));
}

[[noreturn]] void failReading(const fs::path& file) {
  throw UserError("The file " + quoted(file) + " cannot be read.");
}

// Reads until the end of the file or until `stopAt` bytes are in. The bytes gather in blocks
// so that a device or pipe, which announces no size, never costs more memory than it sends:
// a growing string would double its room past the limit. A regular file announces its size
// and comes in one block of exactly that room.
std::string readUpTo(int fd, std::int64_t stopAt, std::optional<std::int64_t> announcedBytes,
                     const fs::path& file) {
  constexpr std::int64_t kBlockBytes = std::int64_t{1} << 20;
  std::vector<std::string> blocks;
  std::int64_t blockRoom = std::min(stopAt, announcedBytes.value_or(kBlockBytes));
  std::int64_t total = 0;
  char buffer[1 << 16];
  while (total < stopAt) {
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(sizeof buffer), stopAt - total));
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failReading(file);
    if (got == 0) break;
    const auto count = static_cast<std::size_t>(got);
    if (blocks.empty() || blocks.back().size() + count > blocks.back().capacity()) {
      blocks.emplace_back().reserve(static_cast<std::size_t>(blockRoom));
      blockRoom = kBlockBytes;
    }
    blocks.back().append(buffer, count);
    total += got;
  }
  if (blocks.size() == 1) return std::move(blocks.front());
  std::string content;
  content.reserve(static_cast<std::size_t>(total));
  for (std::string& block : blocks) {
    content += block;
    std::string().swap(block);
  }
  return content;
}

// ---- Saving ----

[[noreturn]] void failSaving(const fs::path& file, const std::string& why) {
  throw UserError("Could not save " + quoted(file) + ": " + why);
}

// Chains of links are followed as the system does; a longer chain is a loop.
constexpr int kMostLinksFollowed = 40;

// The file that a save must replace: `file` itself, or the file its symbolic links lead to,
// so that the link stays and the file it names receives the new content. A link to a file
// that does not exist yet leads to where that file will be made.
fs::path fileBehindLinks(const fs::path& file) {
  fs::path path = file;
  for (int hops = 0; hops < kMostLinksFollowed; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) failSaving(file, error.message());
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  failSaving(file, std::strerror(ELOOP));
}

fs::path temporaryPathBeside(const fs::path& file) {
  // Unique within the process and across processes, so two saves never share one.
  static std::atomic<unsigned> counter{0};
  const std::string suffix = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return file.parent_path() / ("." + file.filename().string() + suffix);
}

// What a save keeps of the file it replaces.
struct ExistingFile {
  mode_t permissions;
  uid_t owner;
  gid_t group;
};

// The file about to be replaced, or nothing when there is none yet. Refuses what a save must
// not replace: a folder, a device or pipe, a file marked read-only, a file this user may not
// change. Root may change any file, so for it only the permission bits tell a read-only file.
std::optional<ExistingFile> fileToReplace(const fs::path& file, const fs::path& real) {
  struct stat status {};
  if (::stat(real.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    failSaving(file, std::strerror(errno));
  }
  if (S_ISDIR(status.st_mode)) failSaving(file, "it is a folder.");
  if (!S_ISREG(status.st_mode)) failSaving(file, "it is not a regular file.");
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    failSaving(file, "the file is read-only.");
  }
  if (::access(real.c_str(), W_OK) != 0) failSaving(file, std::strerror(errno));
  return ExistingFile{static_cast<mode_t>(status.st_mode & 07777), status.st_uid, status.st_gid};
}

// Gives the new version the permissions (a private list stays private) and, where this user
// may, the owner and group of the file it replaces. The owner is set first: changing it
// clears the set-user-ID bits that the permissions then restore.
void takeOverAttributes(int fd, const ExistingFile& existing) {
  if (::fchown(fd, existing.owner, existing.group) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), existing.group);
  }
  ::fchmod(fd, existing.permissions);
}

// A write beyond the file size limit (ulimit -f) sends the thread SIGXFSZ, which by default
// ends the process and would leave the temporary file behind. While this object lives the
// signal is held back for this thread alone, so the write fails with EFBIG instead; the
// signal this raised is then taken away unseen rather than delivered. No other thread and no
// disposition of the process is touched.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, SIGXFSZ);
    ::pthread_sigmask(SIG_BLOCK, &only, &previous_);
  }
  ~FileSizeSignalHeld() {
    if (!sigismember(&previous_, SIGXFSZ)) takePendingSignal();
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
  static void takePendingSignal() {
    sigset_t pending;
    if (::sigpending(&pending) != 0 || !sigismember(&pending, SIGXFSZ)) return;
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, SIGXFSZ);
    const timespec noWait{};
    ::sigtimedwait(&only, nullptr, &noWait);
  }

  sigset_t previous_;
};

// Empty when all of `content` was written, the reason otherwise.
std::optional<std::string> writeAll(int fd, std::string_view content) {
  const FileSizeSignalHeld held;
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return std::string(std::strerror(errno));
    if (written == 0) return std::string("nothing could be written");
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

// Writes the new version beside the file it replaces; removes it again if anything fails.
void writeTemporary(const fs::path& file, const fs::path& temporary, std::string_view content,
                    const std::optional<ExistingFile>& existing) {
  // A new file gets what the user's file creation mask leaves. A replacement stays private
  // until complete, and then takes the permissions of the file it replaces.
  const mode_t mode = existing ? 0600 : 0666;
  OpenFile out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (!out.isOpen()) failSaving(file, std::strerror(errno));
  std::optional<std::string> failure = writeAll(out.fd(), content);
  if (!failure && existing) takeOverAttributes(out.fd(), *existing);
  if (!failure && ::fsync(out.fd()) != 0) failure = std::strerror(errno);
  if (!out.close() && !failure) failure = std::strerror(errno);
  if (failure) {
    ::unlink(temporary.c_str());
    failSaving(file, *failure);
  }
}

}  // namespace

std::string readWholeFile(const fs::path& file, std::int64_t maxBytes,
                          std::string_view kindOfFile) {
  std::error_code error;
  const auto status = fs::status(file, error);
  if (error || !fs::exists(status)) {
    throw UserError("The file " + quoted(file) + " does not exist.");
  }
  if (fs::is_directory(status)) throw UserError(quoted(file) + " is a folder, not a file.");
  const OpenFile in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.isOpen()) failReading(file);
  struct stat opened {};
  if (::fstat(in.fd(), &opened) != 0) failReading(file);
  std::optional<std::int64_t> announcedBytes;
  if (S_ISREG(opened.st_mode)) {
    announcedBytes = static_cast<std::int64_t>(opened.st_size);
    if (*announcedBytes > maxBytes) {
      failTooLarge(file, byteCountText(*announcedBytes), maxBytes, kindOfFile);
    }
  }
  // One byte past the limit tells a file too large (a device, a pipe, a file still growing)
  // without reading any further.
  std::string content = readUpTo(in.fd(), maxBytes + 1, announcedBytes, file);
  if (static_cast<std::int64_t>(content.size()) > maxBytes) {
    failTooLarge(file, "more than " + byteCountText(maxBytes), maxBytes, kindOfFile);
  }
  return content;
}

void saveFileAtomically(const fs::path& file, std::string_view content) {
  const fs::path real = fileBehindLinks(file);
  const std::optional<ExistingFile> existing = fileToReplace(file, real);
  const fs::path temporary = temporaryPathBeside(real);
  writeTemporary(file, temporary, content, existing);
  if (::rename(temporary.c_str(), real.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    failSaving(file, why);
  }
}

}  // namespace quillon
