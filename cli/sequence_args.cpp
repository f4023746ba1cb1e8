/*
 * Turns the engine's sequence checks and cleaning into command-line failures. Errors raised by the
 * engine, or found here, go through failWith, and a cleaned primer that differs from what was
 * typed is reported on standard error before it is used.
 */
#include "cli/sequence_args.h"

#include <iostream>

#include "cli/cli_error.h"
#include "engine/sequence/primer_sequence.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/session/sequence_input.h"
#include "engine/user_error.h"

namespace quillon::cli {

void requireSequence(std::string_view sequence, std::string_view what,
                     std::string_view extraAllowed) {
  // The engine reports bad input as a UserError; its message is handed to failWith so the run ends
  // the way every other command-line error does.
  try {
    quillon::requireSequence(sequence, what, extraAllowed);
  } catch (const UserError& error) {
    failWith(error.what());
  }
}

std::string primerArgument(std::string_view text, std::string_view what) {
  CleanedPrimerSequence cleaned = cleanPrimerSequence(text);
  // Cleaning can leave nothing, for example "12-3", where every character is a digit or
  // punctuation and is removed.
  if (cleaned.sequence.empty()) {
    failWith(std::string(what) + " \"" + std::string(text) +
             "\" holds no nucleotide: give a sequence of IUPAC letters.");
  }
  if (cleaned.changed) {
    // The note goes to standard error, so the table on standard output stays unchanged for
    // scripts.
    std::cerr << "quillon-cli: " << what << " \"" << text << "\" was read as " << cleaned.sequence
              << " (U read as T, letters that are no nucleotide code read as N, digits and "
                 "punctuation removed).\n";
  }
  return std::move(cleaned.sequence);
}

std::vector<std::string> primerArguments(const std::vector<std::string>& texts,
                                         std::string_view what) {
  // An empty list fails here, before any primer is cleaned.
  if (texts.empty()) failWith("no sequence given.");
  std::vector<std::string> primers;
  // Primers keep the order they were given in; the first bad one ends the run.
  for (const std::string& text : texts) primers.push_back(primerArgument(text, what));
  return primers;
}

}  // namespace quillon::cli
