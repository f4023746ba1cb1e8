/*
 * Finds the shipped REBASE data file and loads its text once. The search goes through the
 * preferred folder, then three folders relative to the executable, then the source resources
 * folder when one is compiled in, and the first regular file found wins. REBase_MAIN reads the
 * file under a mutex on its first successful call and returns the cached text after that.
 */
#include "engine/enzymes/rebase_file.h"

#include "engine/enzymes/restriction_enzyme.h"
#include "engine/io/file_io.h"
#include "engine/user_error.h"

namespace quillon {

std::filesystem::path currentExecutableFolder() {
  std::error_code error;
  // /proc/self/exe is specific to Linux. On error the empty path makes rebaseSearchFolders skip
  // the three relative folders.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path();
}

std::vector<std::filesystem::path> rebaseSearchFolders(
    const std::filesystem::path& preferredFolder, const std::filesystem::path& executableFolder) {
  std::vector<std::filesystem::path> folders;
  if (!preferredFolder.empty()) folders.push_back(preferredFolder);
  if (!executableFolder.empty()) {
    // For /opt/q/bin/quillon this gives /opt/q/bin/../share/quillon.
    folders.push_back(executableFolder / ".." / "share" / "quillon");
    folders.push_back(executableFolder / ".." / "Resources");
    folders.push_back(executableFolder / "resources");
  }
#ifdef QUILLON_SOURCE_RESOURCES_DIR
  // A program run from its build tree finds the data where the sources keep it.
  folders.emplace_back(QUILLON_SOURCE_RESOURCES_DIR);
#endif
  return folders;
}

std::optional<std::filesystem::path> findRebaseFile(const std::filesystem::path& preferredFolder,
                                                    const std::filesystem::path& executableFolder) {
  for (const auto& folder : rebaseSearchFolders(preferredFolder, executableFolder)) {
    const std::filesystem::path candidate = folder / kRebaseFileName;
    std::error_code error;
    // The error_code overload does not throw. lexically_normal turns /opt/q/bin/../share/quillon/x
    // into /opt/q/share/quillon/x.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal();
  }
  return std::nullopt;
}

const std::string& x_REBase_MAIN::REBase_MAIN() {
  const std::lock_guard lock(mutex_);
  // loaded_ is set only after a successful read, so a failed read is tried again on the next call.
  if (!loaded_) {
    if (file_.empty()) throw UserError(std::string(kRebaseCorruptedMessage));
    try {
      permaText_ = readWholeFile(file_, maxBytes_);
    } catch (const UserError&) {
      // Any read failure is reported as the single corruption message.
      throw UserError(std::string(kRebaseCorruptedMessage));
    }
    loaded_ = true;
  }
  // Once loaded_ is set the text is never rewritten, so the reference stays stable after the lock
  // is released.
  return permaText_;
}

}  // namespace quillon
