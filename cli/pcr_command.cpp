/*
 * Runs the `pcr` subcommand. The string options are checked and turned into PcrRunSettings, a job
 * is prepared from the chosen preset, and each record of the target is searched. Every product, or
 * with --matches every site, goes through one PcrRowWriter into a temporary file, which is flushed
 * at each record's end. Standard output receives the rows only after the whole run has returned
 * and its warnings are printed. Any failure before that leaves standard output empty.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/pcr_output.h"
#include "cli/primer_files.h"
#include "cli/table_output.h"
#include "cli/task_runner.h"
#include "engine/io/input_stream.h"
#include "engine/session/genome_pcr.h"
#include "engine/session/option_numbers.h"
#include "engine/session/pcr_run.h"
#include "engine/targets/target_records.h"

namespace quillon::cli {
namespace {

// The numbers are kept as text so that readWholeNumber can check each against its range and name
// the option in its message. The defaults are parsed the same way as given values.
struct PcrOptions {
  std::string target;
  PrimerFileOptions primers;
  std::string pairs;
  std::string preset;  // empty: the one fresh preferences choose
  std::string limit = "5000";
  std::string minSize = "0";
  std::string maxMatches = "0";
  std::string threads = "0";
  std::string format = "tsv";
  bool matches = false;
  bool coarseSeeds = false;
};

// An unnamed file that holds the rows until the whole target has been read: a record further
// on that cannot be read must leave nothing on standard output that a script could take for
// a result, and the rows of a genome may be far more than the memory.
struct HeldRows {
  // A null std::tmpfile ends the run with status 2, naming the system's reason.
  HeldRows() : file(std::tmpfile()) {
    if (file == nullptr) {
      failWith(std::string("cannot create a temporary file for the results: ") +
               std::strerror(errno) + ".");
    }
  }
  // A file from std::tmpfile is removed when closed. Copying is deleted so that only one owner
  // ever closes it.
  ~HeldRows() { std::fclose(file); }
  HeldRows(const HeldRows&) = delete;
  HeldRows& operator=(const HeldRows&) = delete;

  // Reads the file back from its start in 1 MiB pieces (1 << 20 bytes) and writes each piece to
  // standard output.
  void copyToStandardOutput() const {
    std::rewind(file);
    std::vector<char> piece(std::size_t{1} << 20);
    for (;;) {
      // A return of 0 means either end of file or a read error; the ferror check after the loop
      // tells the two apart.
      const std::size_t read = std::fread(piece.data(), 1, piece.size(), file);
      if (read == 0) break;
      // errno is cleared so that a short write reports its own cause and not a stale one. EIO
      // stands in when fwrite sets nothing.
      errno = 0;
      if (std::fwrite(piece.data(), 1, read, stdout) != read) {
        failOnOutput(errno != 0 ? errno : EIO);
      }
    }
    if (std::ferror(file)) failWith("cannot read back the results from a temporary file.");
    // Checks that the last buffered part of standard output was written as well, so a full disk
    // cannot pass with status 0.
    requireOutputWritten();
  }

  std::FILE* file;
};

PcrRunSettings settingsOf(const PcrOptions& options) {
  PcrRunSettings settings;
  // Both sides are equal exactly when both files are empty or both are given, so this accepts
  // exactly one of --primers and --pairs.
  if (options.primers.file.empty() == options.pairs.empty()) {
    failWith("give either --primers or --pairs (exactly one of them).");
  }
  if (!options.primers.file.empty()) settings.primers = options.primers.request();
  settings.pairsFile = options.pairs;
  settings.ampliconLimit = readWholeNumber(options.limit, "--limit", kAmpliconLimitRange);
  settings.minProductSize = readWholeNumber(options.minSize, "--min-size", kAmpliconLimitRange);
  settings.maxMatches = readWholeNumber(options.maxMatches, "--max-matches", kMatchCountRange);
  settings.threads = readWholeNumber(options.threads, "--threads", kThreadCountRange);
  settings.matchesOnly = options.matches;
  settings.coarseSeeds = options.coarseSeeds;
  checkPcrRun(settings);
  // The primer source is whichever file was given, so the standard-input clash below is checked
  // against that one.
  const std::string& primerFile = options.pairs.empty() ? options.primers.file : options.pairs;
  if (isStandardInput(options.target) && isStandardInput(primerFile)) {
    failWith("standard input (\"-\") can feed --target or the primers, not both.");
  }
  return settings;
}

void runPcrCommand(const PcrOptions& options) {
  const PcrFormat format = pcrFormatNamed(options.format);
  // Checked before any other option is read, so this combination is reported first.
  if (format == PcrFormat::Fasta && options.matches) {
    failWith("--format fasta prints the products' sequences; it cannot be used with --matches.");
  }
  const PcrRunSettings settings = settingsOf(options);

  Workspace workspace;
  workspace.setPreset(standardPresetNamed(options.preset));
  const PcrJob job = prepareGenomePcrRun(workspace, settings);
  TargetRecordReader records(options.target);
  // Declared before the writer, so the writer is destroyed first and never outlives the file it
  // writes to.
  const HeldRows held;
  PcrRowWriter writer(format, options.matches, held.file);
  // The products go to the held rows as they are scored, none kept in memory; the sites of a
  // record are written from its list of matches, which the search keeps anyway.
  const auto writeProduct = [&](const TargetRecord& record, const IndexedTarget& searched,
                                const PcrAmplicon& product) {
    writer.product({record.id(), searched.sequence()}, product);
  };
  // Called once per record after its search. With --matches, the sites are written here from the
  // result's match list. A record with no searched sequence gives an empty text. The flush moves
  // that record's rows from memory into the held file.
  const auto endRecord = [&](const TargetRecord& record, const PcrRunResult& result) {
    if (options.matches) {
      const RecordText text{record.id(), result.searched ? result.searched->sequence() : ""};
      for (const PrimerMatchQueueElement& match : result.matches()) writer.site(text, match);
    }
    writer.flush();
  };
  // The job runs under runJob with a progress sink. If it throws, the held rows are never copied
  // and standard output stays empty.
  const GenomePcrSummary summary = runJob<GenomePcrSummary>([&](TaskProgress& progress) {
    return runGenomePcr(job, records, endRecord, progress, writeProduct);
  });
  printNotices(summary.warnings);
  // Warnings go out before any row, and the rows reach standard output only after the whole target
  // has been read.
  held.copyToStandardOutput();
}

}  // namespace

void addPcrCommand(CLI::App& app) {
  // Held by the callback so that the bound option variables live until parsing calls it.
  auto options = std::make_shared<PcrOptions>();
  CLI::App* command = app.add_subcommand(
      "pcr",
      "In-silico PCR: search every primer of a primer file on both strands of each record of "
      "the target file and print the amplicons (or, with --matches, the primer sites), each "
      "row led by its record's ID (the first word of its header line). With --primers every primer "
      "may pair with every other, "
      "so cross-products of the whole list show; with --pairs only the primers of one row "
      "do. Table columns: record, forward_id, reverse_id, start, end, size, gc, ta, score, "
      "strand, forward_mismatches, reverse_mismatches, pair (sites: record, id, direction, "
      "start, score, site, alignment, strand, mismatches). Nothing is printed until the whole "
      "target has been read");
  command
      ->add_option("--target", options->target,
                   "Target sequence file, every record of it (a genome's chromosomes); \"-\" "
                   "reads standard input, gzip-compressed files are read as they are")
      ->required();
  command->add_option(
      "--primers", options->primers.file,
      "Primer list (.qpl), tab- or semicolon-separated file, or FASTA file; \"-\" reads "
      "standard input, a name ending in .gz a gzip-compressed file. Give --primers or --pairs");
  command->add_option(
      "--pairs", options->pairs,
      "Primer pair file instead of --primers: one pair a row, \"id forward reverse\" or \"id "
      "primerA primerB min max\" (cells separated by blanks or tabs, \"#\" starts a comment); "
      "min and max bound the sizes of that pair's products, whole primers included, whatever "
      "--limit and --min-size say. Only the primers of one row make products: the first with "
      "the second, and each alone. Each product names its pair; its strand is \"+\" when the "
      "row's first primer is the left one, \"-\" when its second is, \".\" for one primer "
      "alone. Without --pairs the pair column holds \"-\" and the strand is \"+\"");
  // The --columns and --skip-title options fill options->primers, so they apply to the --primers
  // file.
  addDelimitedOptions(*command, options->primers);
  command->add_option("--preset", options->preset,
                      "Match preset: \"Smart\" (default), \"Classic\" or \"Fast and furious\"");
  command->add_option("--limit", options->limit,
                      "Largest distance between the starts of the two primers of an amplicon, "
                      "in bases: 5000 by default, 0 for no limit");
  command->add_option("--min-size", options->minSize,
                      "Smallest product printed, in bases, whole primers included; 0 (default) "
                      "prints them all");
  command->add_option("--format", options->format,
                      "tsv (default): a tab-separated table; bed: BED6 lines (record's first "
                      "word, 0-based start, end, name, score clamped to 0..1000, strand) of the "
                      "products or, with --matches, of the sites, named by their pair or "
                      "forward/reverse primers; fasta: the products' sequences, titled "
                      "\">record:start-end name\" (not with --matches)");
  command->add_option("--max-matches", options->maxMatches,
                      "Stop after the primer that brings the matches above this number; 0 for "
                      "no limit (default)");
  command->add_option("--threads", options->threads,
                      "Worker threads, at most one per core; 0 for one per core (default). The "
                      "output is the same for any number");
  command->add_flag("--matches", options->matches,
                    "Print the primer sites instead of the amplicons");
  command->add_flag("--coarse-seeds", options->coarseSeeds,
                    "Search with seeds of at least 10 bases instead of the preset's: faster on "
                    "long targets, but sites without an exact stretch of 10 bases near the "
                    "primer's 3' end are missed (the output names the choice)");
  command->callback([options] { runPcrCommand(*options); });
}

}  // namespace quillon::cli
