#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillon {

// A document being edited is guarded by a small lock file beside it, so that a copy of
// the program on another computer opens it read-only. The lock is advisory: two lines,
//   <OWNER>computer</OWNER>
//   <DATE>date time</DATE>
// named "." + the document's whole file name (hidden), or "__" + that name where a name
// starting with a dot cannot be created. The whole name counts, so that "v1.qpl" and
// "v1.2.qpl" never share a lock.

struct LockFileContent {
  std::string owner;  // the computer that took the lock
  std::string date;   // when, as the date text of that computer
};

std::filesystem::path hiddenLockPath(const std::filesystem::path& document);
std::filesystem::path fallbackLockPath(const std::filesystem::path& document);

std::string lockFileText(const LockFileContent& content);

// The owner and date of a lock file; empty texts for what cannot be read, since a lock
// written by hand or cut short still locks.
LockFileContent readLockFile(const std::filesystem::path& lock);

enum class LockCreation {
  Created,
  AlreadyExists,  // someone holds a lock there
  Refused,        // the folder or the name does not allow it
};

// Creates the lock file only if no file of that name exists (a single exclusive creation, so
// that two computers opening the document at the same moment cannot both own it) and writes
// `text` into it. A lock that cannot be written whole is removed again.
LockCreation createLockFileExclusively(const std::filesystem::path& lock, std::string_view text);

// This computer's name as locks show it: the host name up to its first ".".
std::string shortHostName();

// A moment as the lock's date text, in local time: "Saturday 12 December 2026 22:30:43".
std::string lockDateText(std::chrono::system_clock::time_point moment);

}  // namespace quillon
