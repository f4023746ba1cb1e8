#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/match_preset.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/pcr/checked_primers.h"
#include "engine/pcr/match_queue.h"
#include "engine/pcr/pair_rule.h"
#include "engine/pcr/pcr_search.h"
#include "engine/primers/primer_file_reader.h"
#include "engine/primers/primer_store.h"
#include "engine/session/workspace.h"
#include "engine/tasks/task_outcome.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// What an in-silico PCR run is asked for, with the defaults of a batch run.
struct PcrRunSettings {
  PrimerFileRequest primers;
  // The primers themselves, as the window hands over its ticked rows (already rated with the
  // list's settings); when given, no file is read.
  std::vector<PrimerRecord> checkedRows;
  // A pair file instead of a primer file: only the primers of one row make products.
  std::filesystem::path pairsFile;
  // Largest distance between the starts of an amplicon's two primers; 0 for no limit.
  std::int64_t ampliconLimit = 0;
  // Smaller products are left out; 0 keeps them all.
  std::int64_t minProductSize = 0;
  // The search stops after the primer that brings the matches above this; 0 for no limit.
  std::int64_t maxMatches = 0;
  // Worker threads; 0 for one per core. The result is the same for any number.
  std::int64_t threads = 0;
  // Only the matches are wanted: no amplicon is paired or scored.
  bool matchesOnly = false;
  // Faster, coarser seeds (PcrSearchSettings::coarseSeeds); the result's warnings name them.
  bool coarseSeeds = false;
};

// Throws UserError naming the first setting that cannot be used, before any work.
void checkPcrRun(const PcrRunSettings& settings);

// One product with its figures, as the result list shows it.
struct PcrAmplicon {
  std::string forwardId;
  std::string reverseId;
  // With a pair file, the row that allows the product; empty otherwise.
  std::string pair;
  // With a pair file, '+' when the row's first primer lies left, '-' when its second does,
  // '.' for a product of one primer alone; '+' otherwise.
  char strand = '+';
  std::int64_t forwardMismatches = 0;  // positions of each primer that do not pair
  std::int64_t reverseMismatches = 0;
  std::int64_t start = 0;  // 1-based, the forward primer's 5' base
  std::int64_t end = 0;    // 1-based, the reverse primer's 5' base
  std::int64_t size = 0;
  double gcPercent = 0;
  std::int64_t annealingTm = 0;  // suggested Ta, degrees Celsius
  std::int64_t score = 0;
};

struct PcrRunResult {
  // Every match, in the order of the search.
  MatchQueue queue;
  // The amplicons and their figures; empty when only the matches were asked for.
  std::vector<PcrAmplicon> amplicons;
  // For the user, each in one line: the primer file's notices, the match-limit warning.
  std::vector<std::string> warnings;
  SearchStop stop = SearchStop::Finished;
  // The target searched, whose letters the products are cut from.
  std::shared_ptr<const IndexedTarget> searched;

  // The matches, slot 0 and the end marker left out.
  std::span<const PrimerMatchQueueElement> matches() const { return queue.records(); }
};

// A run ready to start: the settings checked, the target snapshot and the tables of the
// workspace taken, so the workspace may change while it runs.
struct PcrJob : JobInputs {
  PcrRunSettings settings;
};

// Checks the settings and takes what the run needs from the workspace; throws UserError.
PcrJob preparePcrRun(const Workspace& workspace, PcrRunSettings settings);

// Reads and rates the primers ("Reading the primers"), searches them ("Searching primer
// sites"), pairs and scores the amplicons ("Scoring amplicons"). Ends as done, as cancelled
// (with nothing), or as failed with the UserError of a primer file that cannot be used.
TaskOutcome<PcrRunResult> runPcr(const PcrJob& job, TaskProgress& progress);

// The primers of a run, read and rated once however many targets they are searched on.
struct PcrPrimers {
  PrimerStore store;
  CheckedPrimers checked;
  PcrSearchSettings search;
  // With a pair file, which primers make products together.
  std::optional<PairRule> pairRule;
  // For the user: the primer file's notices, the primers too degenerate to be searched.
  std::vector<std::string> notices;
};

// Reads and rates the job's primers; throws UserError for a primer file that cannot be used.
PcrPrimers readPcrPrimers(const PcrJob& job);

// The primers of the rows of `rule`, rated with the job's settings: a run over pairs that no
// file holds (the pairs a design checks).
PcrPrimers pairPcrPrimers(const PcrJob& job, PairRule rule);

// Receives each product of a run as soon as it is scored; the product lives for the call only.
using PcrProductSink = std::function<void(const PcrAmplicon& product)>;

// Searches `primers` on `target` (the job's own target is not used) and pairs and scores
// the amplicons, stopping after the primer that brings the matches above `maxMatches`
// (0 for no limit). The warnings hold the match-limit warning only. Empty when cancelled.
// Given `products`, each product goes to it in the order of the list and the result's
// amplicons stay empty: a genome run prints millions of products in memory that does not grow
// with their number.
std::optional<PcrRunResult> runPcrOn(const PcrJob& job, const TargetSnapshot& target,
                                     const PcrPrimers& primers, std::int64_t maxMatches,
                                     TaskProgress& progress, const PcrProductSink& products = {});

}  // namespace quillon
