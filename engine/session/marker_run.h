#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/dcaps/dcaps_result.h"
#include "engine/dcaps/dcaps_rows.h"
#include "engine/dcaps/dcaps_snp.h"
#include "engine/enzymes/restriction_enzyme.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/session/workspace.h"
#include "engine/tasks/task_outcome.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// What a marker (CAPS and dCAPS) run is asked for: the base that replaces the SNP marked in
// lower case in the target, and the enzymes: those given (the enzyme window's list as the
// user ticked it, saved or not), else those of the enzymes' file (the shipped REBASE file
// when absent).
struct MarkerRunSettings {
  std::string substitution;
  std::optional<std::filesystem::path> enzymeFile;
  std::optional<EnzymeDatabase> enzymes;
};

struct MarkerRunResult {
  MarkedSnp snp;
  char substitution = 0;
  std::vector<dCAPS_result> RSLT;  // the results, in the order of the result list
  std::vector<dCAPSRow> rows;      // one per result; the hidden cell is its index in RSLT
  std::vector<std::string> notices;
};

struct MarkerJob {
  MarkerRunSettings settings;
  std::shared_ptr<const TargetSnapshot> target;
  std::shared_ptr<const ScoringTables> tables;
  MarkedSnp snp;
  char substitution = 0;
};

// Checks the target (its length, its one marked base) and the substitution before any
// work; a refusal about the target names its file. Throws UserError.
MarkerJob prepareMarkerRun(const Workspace& workspace, MarkerRunSettings settings);

// Reads the enzymes ("Reading the enzymes"), then searches their sites. Ends as done,
// cancelled, or failed with the UserError of an enzyme file that cannot be used.
TaskOutcome<MarkerRunResult> runMarkers(const MarkerJob& job, TaskProgress& progress);

}  // namespace quillon
