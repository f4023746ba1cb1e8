/*
 * Places a lock file beside a document, writes it, reads it back and takes it with a single
 * exclusive creation. lockFileText turns an owner, from shortHostName, and a date, from
 * lockDateText, into the OWNER and DATE lines that createLockFileExclusively writes at
 * hiddenLockPath or fallbackLockPath. readLockFile reads those lines back from a lock that already
 * exists.
 */
#include "engine/documents/lock_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include "engine/io/file_io.h"
#include "engine/sequence/tagged_text.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// A lock holds two short lines; anything much longer is not one of ours and is only read
// this far, for the owner's name.
constexpr std::int64_t kLockFileReadLimit = 64 * 1024;

// One write call may take fewer bytes than asked, so the loop writes the rest: for 100 bytes, if
// write returns 60, the next call writes the last 40. EINTR retries the call, and an error or a
// zero return gives false.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

fs::path hiddenLockPath(const fs::path& document) {
  // A document at /data/v1.2.qpl gets /data/.v1.2.qpl.
  return document.parent_path() / ("." + document.filename().string());
}

fs::path fallbackLockPath(const fs::path& document) {
  return document.parent_path() / ("__" + document.filename().string());
}

std::string lockFileText(const LockFileContent& content) {
  return XMLentry("OWNER", content.owner) + "\n" + XMLentry("DATE", content.date) + "\n";
}

LockFileContent readLockFile(const fs::path& lock) {
  std::string text;
  try {
    text = readWholeFile(lock, kLockFileReadLimit);
  } catch (const UserError&) {
    // A lock that cannot be read gives an empty owner and an empty date, and it still counts as a
    // lock.
    return {};
  }
  return {parseXML("OWNER", text), parseXML("DATE", text)};
}

LockCreation createLockFileExclusively(const fs::path& lock, std::string_view text) {
  int fd = -1;
  do {
    // With O_EXCL, open fails with EEXIST when the name already exists, so only one creator can
    // succeed. An open cut short by a signal is retried.
    fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A folder of that name is no lock anybody holds, and it leaves no room for one.
    std::error_code ignored;
    // errno is tested before is_directory runs, so the call cannot overwrite it first. The
    // error_code overload does not throw.
    if (errno == EEXIST && !fs::is_directory(lock, ignored)) return LockCreation::AlreadyExists;
    return LockCreation::Refused;
  }
  const bool written = writeAll(fd, text);
  // The close result is checked as well, because an error that surfaces at close also means the
  // lock was not written whole.
  const bool closed = ::close(fd) == 0;
  if (written && closed) return LockCreation::Created;
  std::error_code ignored;
  // A partly written lock is removed so that it does not keep others out.
  fs::remove(lock, ignored);
  return LockCreation::Refused;
}

std::string shortHostName() {
  char name[256] = {};
  // Passing one byte less than the buffer keeps the zeroed last byte as a terminator, even when
  // the name is cut short.
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unknown computer";
  std::string host(name);
  // For "lab-pc.example.org" this gives "lab-pc". A name without a dot makes find return npos, and
  // the whole name is kept.
  return host.substr(0, host.find('.'));
}

std::string lockDateText(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) return {};
  char text[128] = {};
  const std::size_t length = std::strftime(text, sizeof text, "%A %d %B %Y %H:%M:%S", &local);
  // strftime returns 0 when the text does not fit, which gives an empty string.
  return std::string(text, length);
}

}  // namespace quillon
