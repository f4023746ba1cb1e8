#include "engine/session/pcr_run.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/hybridisation/alignment_mismatches.h"
#include "engine/pcr/amplicon.h"
#include "engine/pcr/checked_primers.h"
#include "engine/session/job_primers.h"
#include "engine/session/option_numbers.h"
#include "engine/session/pair_primers.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

PcrAmplicon figuresOf(AmplificationClass& amplicon,
                      std::span<const PrimerMatchQueueElement> matches, const IndexedTarget& target,
                      const PairRule* rule, const PairUse* use) {
  const PrimerMatchQueueElement& forward = matches[static_cast<std::size_t>(amplicon.PrimerF - 1)];
  const PrimerMatchQueueElement& reverse = matches[static_cast<std::size_t>(amplicon.PrimerB - 1)];
  PcrAmplicon figures;
  figures.forwardId = forward.PrimerID;
  figures.reverseId = reverse.PrimerID;
  figures.start = amplicon.MatchStart;
  figures.end = amplicon.MatchEnd - 1;
  figures.size = amplicon.size();
  figures.gcPercent = amplicon.GCpercent;
  figures.annealingTm =
      static_cast<std::int64_t>(TAcalculation(amplicon, forward, reverse, target));
  figures.score = amplicon.AmpliconScore;
  figures.forwardMismatches = alignmentMismatches(forward.matchScore.identitySequence);
  figures.reverseMismatches = alignmentMismatches(reverse.matchScore.identitySequence);
  if (rule != nullptr && use != nullptr) {
    figures.pair = rule->pairs()[static_cast<std::size_t>(use->pair)].id;
    figures.forwardId = rule->placeName(use->pair, use->left);
    figures.reverseId = rule->placeName(use->pair, use->right);
    figures.strand = use->strand;
  }
  return figures;
}

std::vector<PcrAmplicon> amplicons(const PcrJob& job, const TargetSnapshot& snapshot,
                                   const PcrPrimers& primers,
                                   std::span<const PrimerMatchQueueElement> matches,
                                   TaskProgress& progress) {
  const IndexedTarget& target = *snapshot.indexed;
  const ProductBounds bounds{job.settings.ampliconLimit, job.settings.minProductSize};
  const PairRule* rule = primers.pairRule ? &*primers.pairRule : nullptr;
  std::int64_t limit = bounds.limit == 0 ? target.length() : bounds.limit;
  // A row's own sizes are reached whatever the run's limit.
  if (rule != nullptr) limit = std::max(limit, rule->largestNamedProduct());
  // Counted in forward matches: the products are not known before they are scored.
  progress.startPhase("Scoring amplicons", std::ssize(matches));
  std::vector<PcrAmplicon> figures;
  forEachScoredAmplicon(
      matches, limit, target, job.quality, *job.tables, [&](const AmplificationClass& scored) {
        // Products no row allows, or out of bounds, are dropped.
        if (rule != nullptr) {
          const PairedAmplicons paired = rule->allowed({&scored, 1}, matches, bounds);
          for (std::size_t at = 0; at < paired.amplicons.size(); ++at) {
            AmplificationClass amplicon = paired.amplicons[at];
            figures.push_back(figuresOf(amplicon, matches, target, rule, &paired.uses[at]));
          }
        } else if (!withinBounds({scored}, matches, bounds).empty()) {
          AmplificationClass amplicon = scored;
          figures.push_back(figuresOf(amplicon, matches, target, nullptr, nullptr));
        }
        progress.set(scored.PrimerF);
      });
  return figures;
}

JobPrimers primersOf(const PcrJob& job, const std::optional<PairRule>& rule) {
  if (rule) return pairPrimers(*rule, job.quality, *job.tables);
  if (job.settings.checkedRows.empty()) {
    return readJobPrimers(job.settings.primers, job.quality, *job.tables);
  }
  // Kept with their UIDs, by which the window links a match to its row of the list.
  JobPrimers given;
  given.store.replaceRows(job.settings.checkedRows);
  return given;
}

}  // namespace

void checkPcrRun(const PcrRunSettings& settings) {
  const bool primersGiven = !settings.primers.file.empty() || !settings.checkedRows.empty();
  if (!primersGiven && settings.pairsFile.empty()) throw UserError("No primer file given.");
  if (primersGiven && !settings.pairsFile.empty()) {
    throw UserError("Give primers or primer pairs, not both.");
  }
  requireSettingWithin(settings.ampliconLimit, kAmpliconLimitRange, "The amplicon limit");
  requireSettingWithin(settings.minProductSize, kAmpliconLimitRange, "The smallest product size");
  requireSettingWithin(settings.maxMatches, kMatchCountRange, "The largest number of matches");
  requireSettingWithin(settings.threads, kThreadCountRange, "The number of threads");
}

PcrJob preparePcrRun(const Workspace& workspace, PcrRunSettings settings) {
  checkPcrRun(settings);
  PcrJob job{workspace.jobInputs(), std::move(settings)};
  checkQualitySettings(job.quality);
  return job;
}

PcrPrimers readPcrPrimers(const PcrJob& job) {
  PcrPrimers primers;
  if (!job.settings.pairsFile.empty()) {
    primers.pairRule.emplace(readPrimerPairFile(job.settings.pairsFile));
  }
  JobPrimers read = primersOf(job, primers.pairRule);
  primers.store = std::move(read.store);
  primers.notices = std::move(read.notices);
  primers.search.preset = job.preset;
  primers.search.MatchMaxNumber = job.settings.maxMatches;
  primers.search.threads = job.settings.threads;
  primers.search.DegAnalysisLimit = job.quality.DegAnalysisLimit;
  primers.search.coarseSeeds = job.settings.coarseSeeds;
  checkPcrSearchSettings(primers.search);
  primers.checked = checkedPrimersOf(primers.store.primers());
  // The search passes over primers with more variants than the limit: say which.
  const std::string tooDegenerate =
      tooDegenerateNotice(tooDegeneratePrimers(primers.checked, primers.search.DegAnalysisLimit),
                          primers.search.DegAnalysisLimit);
  if (!tooDegenerate.empty()) primers.notices.push_back(tooDegenerate);
  return primers;
}

std::optional<PcrRunResult> runPcrOn(const PcrJob& job, const TargetSnapshot& target,
                                     const PcrPrimers& primers, std::int64_t maxMatches,
                                     TaskProgress& progress) {
  PcrSearchSettings search = primers.search;
  search.MatchMaxNumber = maxMatches;
  progress.startPhase("Searching primer sites", std::ssize(primers.checked));
  PcrSearchResult found = RunPCR_Thread(*target.indexed, primers.checked, search, &progress);
  if (found.stop == SearchStop::Cancelled) return std::nullopt;
  if (found.stop == SearchStop::Error) {
    throw UserError("the search failed: " + found.errorMessage);
  }
  PcrRunResult result;
  result.stop = found.stop;
  if (!found.seedNotice.empty()) result.warnings.push_back(found.seedNotice);
  if (!found.warning.empty()) result.warnings.push_back(found.warning);
  const auto records = found.queue.records();
  if (!job.settings.matchesOnly) {
    result.amplicons = amplicons(job, target, primers, records, progress);
  }
  result.searched = target.indexed;
  result.queue = std::move(found.queue);
  if (progress.cancelled()) return std::nullopt;
  return result;
}

TaskOutcome<PcrRunResult> runPcr(const PcrJob& job, TaskProgress& progress) {
  progress.startPhase("Reading the primers", 1);
  PcrPrimers primers = readPcrPrimers(job);
  if (progress.cancelled()) return TaskOutcome<PcrRunResult>::cancelled();
  std::optional<PcrRunResult> result =
      runPcrOn(job, *job.target, primers, job.settings.maxMatches, progress);
  if (!result) return TaskOutcome<PcrRunResult>::cancelled();
  result->warnings.insert(result->warnings.begin(), primers.notices.begin(), primers.notices.end());
  return TaskOutcome<PcrRunResult>::done(std::move(*result));
}

}  // namespace quillon
