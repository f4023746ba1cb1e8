#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <new>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/table_output.h"
#include "engine/app_version.h"
#include "engine/sequence/tagged_text.h"
#include "engine/user_error.h"

int main(int argc, char** argv) {
  // Output past the file-size limit (ulimit -f) then fails as a write error, reported with
  // status 2, instead of killing the run with a truncated file.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"Quillon batch front end: the engine of Quillon for scripts and benchmarks"};
  app.set_version_flag("--version", "quillon-cli " + quillon::getAppVersionNumber());
  app.require_subcommand(1);
  quillon::cli::addConvertCommand(app);
  quillon::cli::addTmCommand(app);
  quillon::cli::addRateCommand(app);
  quillon::cli::addDimersCommand(app);
  quillon::cli::addScoreCommand(app);
  quillon::cli::addListCommand(app);
  quillon::cli::addDcapsCommand(app);
  quillon::cli::addDesignCommand(app);
  quillon::cli::addPcrCommand(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Bad options are bad input: one line and status 2, like bad files.
    quillon::cli::failWith(e.what());
  } catch (const quillon::UserError& e) {
    quillon::cli::failWith(e.what());
  } catch (const std::bad_alloc&) {
    // The readers' limits keep real files well within memory; a smaller computer may still
    // run short on a file near them.
    quillon::cli::failWith("not enough memory for this input.");
  }
  // A full disk shows only when the last of the output is written: a cut result must not
  // end with status 0.
  quillon::cli::requireOutputWritten();
  return 0;
}
