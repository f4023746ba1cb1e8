#pragma once

#include <CLI/CLI.hpp>

namespace quillon::cli {

// Each command registers its subcommand and callback on the application. A command
// that fails prints one line on standard error and exits with status 2 (see exitWith).
// Add one line per command here and in main.cpp.

// convert --target FILE: the target as FASTA, in lines of 60 bases.
void addConvertCommand(CLI::App& app);
void addTmCommand(CLI::App& app);
void addRateCommand(CLI::App& app);
void addDimersCommand(CLI::App& app);
void addScoreCommand(CLI::App& app);
void addListCommand(CLI::App& app);
// dcaps --target FILE --subst BASE [--enzymes FILE]: the CAPS and dCAPS marker rows.
void addDcapsCommand(CLI::App& app);
void addDesignCommand(CLI::App& app);
// pcr --target FILE --primers FILE: the amplicons (or the matches) of an in-silico PCR.
void addPcrCommand(CLI::App& app);

}  // namespace quillon::cli
