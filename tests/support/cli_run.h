#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/file_io.h"

namespace quillon::testing {

// One run of quillon-cli (QUILLON_CLI_PATH) with its exit status and both outputs.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// `arguments` go to the shell as they are: quote paths with single quotes.
inline CliRun runCli(const std::string& arguments) {
  const std::filesystem::path errFile =
      std::filesystem::temp_directory_path() / ("quillon-cli-err-" + std::to_string(::getpid()));
  const std::string command =
      std::string("'") + QUILLON_CLI_PATH + "' " + arguments + " 2>'" + errFile.string() + "'";
  CliRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, read);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = readWholeFile(errFile);
  std::filesystem::remove(errFile);
  return run;
}

inline std::string shellQuoted(const std::filesystem::path& file) {
  return "'" + file.string() + "'";
}

}  // namespace quillon::testing
