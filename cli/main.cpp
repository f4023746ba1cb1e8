#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/sequence/tagged_text.h"

int main(int argc, char** argv) {
  CLI::App app{"Quillon batch front end"};
  app.set_version_flag("--version", "quillon-cli " + quillon::getAppVersionNumber());
  app.require_subcommand(1);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
