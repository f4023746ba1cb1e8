/*
 * Registers the "rate" subcommand, whose callback turns each argument into a primer, reads the
 * quality settings and prints one tab-separated row per primer. Each row is built from the
 * primer's PrimerQuality, mostly from fields pulled out of its tagged text. The options live in a
 * shared object that both the command's option bindings and the callback hold, so values CLI11
 * parses are still there when the callback runs.
 */
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/quality_options.h"
#include "cli/sequence_args.h"
#include "cli/table_output.h"
#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/primer_quality.h"
#include "engine/sequence/tagged_text.h"

namespace quillon::cli {
namespace {

struct RateOptions {
  std::vector<std::string> sequences;
  QualityOptions quality;
};

void rate(const RateOptions& options) {
  const std::vector<std::string> primers = primerArguments(options.sequences, "sequence");
  const QualitySettings settings = options.quality.settings();
  // Every primer passes checkTmSequence before the table is created, so a rejection there comes
  // before any table line is buffered.
  for (const std::string& sequence : primers) checkTmSequence(sequence);
  TableOutput out{"sequence",
                  "length",
                  "note",
                  "tm",
                  "tm_class",
                  "gc",
                  "gc_class",
                  "end_stability",
                  "end_stability_class",
                  "complexity",
                  "complexity_class",
                  "self_end_dimer",
                  "self_end_dimer_class"};
  for (const std::string& sequence : primers) {
    // One quality analysis per primer, with the settings read once above and the standard scoring
    // tables.
    const PrimerQuality quality = NewPrimerQuality(sequence, settings, standardScoringTables());
    out.cell(sequence)
        .cell(std::ssize(sequence))
        .cell(quality.GlobalNote)
        .cell(quality.tmText)
        .cell(parseXML("Class", parseXML("TM", quality.taggedText)));
    // These four criteria give a Value and a Class cell each, in the same order as the header
    // columns from "gc" to "self_end_dimer_class"; reordering one list without the other shifts
    // every column.
    for (const char* tag : {"GC", "EndStability", "Complexity", "SelfEndDimer"}) {
      const std::string criterion = parseXML(tag, quality.taggedText);
      out.cell(parseXML("Value", criterion)).cell(parseXML("Class", criterion));
    }
    out.endRow();
  }
}

}  // namespace

void addRateCommand(CLI::App& app) {
  // Held by shared pointer because the option bindings and the callback must outlive this
  // function; the lambda keeps its own copy of the pointer.
  auto options = std::make_shared<RateOptions>();
  CLI::App* command = app.add_subcommand(
      "rate",
      "Rate each primer: length, note, Tm text and class, GC, end stability, complexity and "
      "self end-dimer with their classes, tab-separated");
  command->add_option("SEQ", options->sequences, "primer sequences, 5' to 3'")->required();
  command->add_option("--gc", options->quality.gcRange,
                      "GC range in percent, MIN-MAX within 10-90 (default 40-60)");
  command->add_option("--tm", options->quality.tmRange,
                      "Tm range in degrees Celsius, MIN-MAX within 40-75 (default 50-68)");
  command->add_option("--deg", options->quality.degLimit,
                      "largest number of variants analysed, 2 to 2048 (default 256)");
  // The condition options write into the same QualityOptions, so settings() sees them together
  // with --gc, --tm and --deg.
  addConditionOptions(*command, options->quality);
  command->callback([options] { rate(*options); });
}

}  // namespace quillon::cli
