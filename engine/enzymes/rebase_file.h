#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/input_limits.h"

namespace quillon {

inline constexpr std::string_view kRebaseFileName = "REBase_MAIN.txt";

// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path currentExecutableFolder();

// Where the REBASE data file is looked for, in order: the caller's folder (when given);
// beside the executable in an installation (../share/quillon, ../Resources) or a build
// tree (resources/); and the source tree's resources/ folder of this build.
std::vector<std::filesystem::path> rebaseSearchFolders(
    const std::filesystem::path& preferredFolder = {},
    const std::filesystem::path& executableFolder = currentExecutableFolder());

// The first REBASE data file found in those folders; nothing when there is none.
std::optional<std::filesystem::path> findRebaseFile(
    const std::filesystem::path& preferredFolder = {},
    const std::filesystem::path& executableFolder = currentExecutableFolder());

// The REBASE data file's text, read on first use and kept for the rest of the run. One
// object is shared by whoever builds the enzyme list; it may be asked from any thread.
class x_REBase_MAIN {
 public:
  // `file` empty: the data file was not found, and every request fails. A file larger
  // than `maxBytes` is taken for a damaged one.
  explicit x_REBase_MAIN(std::filesystem::path file, std::int64_t maxBytes = kMaxEnzymeFileBytes)
      : file_(std::move(file)), maxBytes_(maxBytes) {}

  // Throws UserError with kRebaseCorruptedMessage when the file is missing or unreadable;
  // a later request tries again.
  const std::string& REBase_MAIN();

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::int64_t maxBytes_;
  std::mutex mutex_;
  bool loaded_ = false;
  std::string permaText_;
};

}  // namespace quillon
