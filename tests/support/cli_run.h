#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quillon::testing {

// What one run of quillon-cli gave.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string fileText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// A path quoted for the shell.
inline std::string shellQuoted(const std::filesystem::path& file) {
  return "'" + file.string() + "'";
}

// Runs quillon-cli (QUILLON_CLI_PATH) with `arguments`, already quoted for the shell, and
// collects its status and both outputs.
inline CliRun runCli(const std::string& arguments) {
  static std::atomic<int> runs{0};
  const auto stem = std::filesystem::temp_directory_path() /
                    ("quillon-cli-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
  const std::filesystem::path out = stem.string() + ".out";
  const std::filesystem::path err = stem.string() + ".err";
  const std::string command = shellQuoted(QUILLON_CLI_PATH) + " " + arguments + " >" +
                              shellQuoted(out) + " 2>" + shellQuoted(err);
  const int raw = std::system(command.c_str());
  CliRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace quillon::testing
