/*
 * Runs in-silico PCR in stages. checkPcrRun and preparePcrRun check the settings and take the
 * workspace's inputs into a job. readPcrPrimers gets the primers from a pair file, the window's
 * ticked rows or a primer file and packs them with the search settings. runPcrOn searches one
 * target and, unless only matches are wanted, pairs and scores the products, handing each to a
 * sink or collecting it. runPcr chains reading and one run on the job's own target, puts the
 * primer notices before the search's warnings, and returns a cancelled outcome if the run is
 * cancelled.
 */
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

// What the figures of a product read of each match, worked out once per match rather than
// per product: the Tm text and the alignment line are the costly parts.
struct MatchFacts {
  std::int64_t tmDegrees = 0;
  std::int64_t mismatches = 0;
};

// One entry per match in the same order, so facts[i] belongs to matches[i].
std::vector<MatchFacts> factsOf(std::span<const PrimerMatchQueueElement> matches) {
  std::vector<MatchFacts> facts;
  facts.reserve(matches.size());
  for (const PrimerMatchQueueElement& match : matches) {
    facts.push_back(
        {matchTmDegrees(match), alignmentMismatches(match.matchScore.identitySequence)});
  }
  return facts;
}

// Fills `figures` in place, so that a product handed on one by one reuses the room of its
// names rather than allocating them anew.
void setFigures(PcrAmplicon& figures, AmplificationClass& amplicon,
                std::span<const PrimerMatchQueueElement> matches, std::span<const MatchFacts> facts,
                const IndexedTarget& target, const ReactionConditions& conditions) {
  // PrimerF and PrimerB are 1-based queue numbers, while the span starts at the first record,
  // hence the minus one: PrimerF 1 reads matches[0].
  const auto forward = static_cast<std::size_t>(amplicon.PrimerF - 1);
  const auto reverse = static_cast<std::size_t>(amplicon.PrimerB - 1);
  figures.forwardId = matches[forward].PrimerID;
  figures.reverseId = matches[reverse].PrimerID;
  // figures is reused from product to product, so pair is emptied here and filled again only by
  // setPairFigures.
  figures.pair.clear();
  figures.strand = '+';
  figures.start = amplicon.MatchStart;
  figures.end = amplicon.MatchEnd - 1;
  figures.size = amplicon.size();
  figures.gcPercent = amplicon.GCpercent;
  figures.annealingTm = static_cast<std::int64_t>(annealingTemperature(
      amplicon, std::min(facts[forward].tmDegrees, facts[reverse].tmDegrees), target, conditions));
  figures.score = amplicon.AmpliconScore;
  figures.forwardMismatches = facts[forward].mismatches;
  figures.reverseMismatches = facts[reverse].mismatches;
}

void setPairFigures(PcrAmplicon& figures, const PairRule& rule, const PairUse& use) {
  // The row's place names and strand overwrite the IDs and the '+' that setFigures set.
  figures.pair = rule.pairs()[static_cast<std::size_t>(use.pair)].id;
  figures.forwardId = rule.placeName(use.pair, use.left);
  figures.reverseId = rule.placeName(use.pair, use.right);
  figures.strand = use.strand;
}

// Pairs, selects and scores the products of one target, handing each to `take`: the products
// no pair row allows, or out of bounds, are dropped before they are scored.
void scoreProducts(const PcrJob& job, const TargetSnapshot& snapshot, const PcrPrimers& primers,
                   std::span<const PrimerMatchQueueElement> matches, TaskProgress& progress,
                   const PcrProductSink& take) {
  const IndexedTarget& target = *snapshot.indexed;
  const ProductBounds bounds{job.settings.ampliconLimit, job.settings.minProductSize};
  const PairRule* rule = primers.pairRule ? &*primers.pairRule : nullptr;
  // An amplicon limit of 0 means no limit, so the whole target length is used.
  std::int64_t limit = bounds.limit == 0 ? target.length() : bounds.limit;
  // A row's own sizes are reached whatever the run's limit.
  if (rule != nullptr) limit = std::max(limit, rule->largestNamedProduct());
  // Counted in forward matches: the products are not known before they are paired.
  progress.startPhase("Scoring amplicons", std::ssize(matches));
  const ProductSelection selection(rule, matches, bounds);
  const std::vector<MatchFacts> facts = factsOf(matches);
  std::vector<PairUse> uses;  // of the amplicon last selected, which the sink receives next
  PcrAmplicon figures;
  // keeps both decides whether an amplicon is scored and fills uses with the rows that allow it,
  // which scored then reads.
  const auto wanted = [&](const AmplificationClass& found) { return selection.keeps(found, uses); };
  const auto scored = [&](const AmplificationClass& amplicon) {
    // A copy, because setFigures takes the amplicon as mutable while the callback gets it const.
    AmplificationClass measured = amplicon;
    setFigures(figures, measured, matches, facts, target, job.quality.conditions);
    // Without a rule each amplicon is one product; with a rule it is one product per allowing row.
    if (rule == nullptr) {
      take(figures);
      return;
    }
    for (const PairUse& use : uses) {
      setPairFigures(figures, *rule, use);
      take(figures);
    }
  };
  // The worker count comes from the threads setting.
  WorkerTeam team(workerThreadCount(job.settings.threads));
  forEachScoredAmplicon(matches, limit, target, job.quality, *job.tables, scored, wanted, &progress,
                        &team);
}

JobPrimers primersOf(const PcrJob& job, const std::optional<PairRule>& rule) {
  // With a rule the primers come from its rows; otherwise from the ticked rows when there are any,
  // or from the primer file.
  if (rule) return pairPrimers(*rule, job.quality, *job.tables, job.settings.threads);
  if (job.settings.checkedRows.empty()) {
    return readJobPrimers(job.settings.primers, job.quality, *job.tables, job.settings.threads);
  }
  // Kept with their UIDs, by which the window links a match to its row of the list.
  JobPrimers given;
  // Ticked rows are taken as they are, with no file notices.
  given.store.replaceRows(job.settings.checkedRows);
  return given;
}

// The primers of a job as the search takes them, with the notice of those too degenerate to
// be searched.
PcrPrimers searchedPrimers(const PcrJob& job, JobPrimers read, std::optional<PairRule> rule) {
  PcrPrimers primers;
  primers.pairRule = std::move(rule);
  primers.store = std::move(read.store);
  primers.notices = std::move(read.notices);
  primers.search.preset = job.preset;
  primers.search.MatchMaxNumber = job.settings.maxMatches;
  primers.search.threads = job.settings.threads;
  primers.search.DegAnalysisLimit = job.quality.DegAnalysisLimit;
  primers.search.coarseSeeds = job.settings.coarseSeeds;
  // The search settings are checked before the primers are rated.
  checkPcrSearchSettings(primers.search);
  primers.checked = checkedPrimersOf(primers.store.primers());
  const std::string tooDegenerate =
      tooDegenerateNotice(tooDegeneratePrimers(primers.checked, primers.search.DegAnalysisLimit),
                          primers.search.DegAnalysisLimit);
  // An empty notice, meaning no primer is too degenerate, adds nothing.
  if (!tooDegenerate.empty()) primers.notices.push_back(tooDegenerate);
  return primers;
}

}  // namespace

void checkPcrRun(const PcrRunSettings& settings) {
  // Primers come either from a file or from ticked rows; exactly one of primers and a pair file
  // must be given, otherwise a UserError is thrown.
  const bool primersGiven = !settings.primers.file.empty() || !settings.checkedRows.empty();
  if (!primersGiven && settings.pairsFile.empty()) throw UserError("No primer file given.");
  if (primersGiven && !settings.pairsFile.empty()) {
    throw UserError("Give primers or primer pairs, not both.");
  }
  // The ranges are checked in this order, and the first one out of range throws.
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
  if (!job.settings.pairsFile.empty()) {
    // The pair file becomes a rule, after which the path is the same as for pairPcrPrimers.
    return pairPcrPrimers(job, PairRule(readPrimerPairFile(job.settings.pairsFile)));
  }
  return searchedPrimers(job, primersOf(job, std::nullopt), std::nullopt);
}

PcrPrimers pairPcrPrimers(const PcrJob& job, PairRule rule) {
  JobPrimers primers = primersOf(job, rule);
  return searchedPrimers(job, std::move(primers), std::move(rule));
}

std::optional<PcrRunResult> runPcrOn(const PcrJob& job, const TargetSnapshot& target,
                                     const PcrPrimers& primers, std::int64_t maxMatches,
                                     TaskProgress& progress, const PcrProductSink& products) {
  PcrSearchSettings search = primers.search;
  // The caller's cap replaces the stored one, so each target can have its own.
  search.MatchMaxNumber = maxMatches;
  progress.startPhase("Searching primer sites", std::ssize(primers.checked));
  PcrSearchResult found = RunPCR_Thread(*target.indexed, primers.checked, search, &progress);
  // A cancelled search gives nothing; a failed one becomes a UserError carrying the search's
  // message.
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
    // Without a sink, keep collects the products into the result, which outlives the scoring.
    const PcrProductSink keep = [&](const PcrAmplicon& product) {
      result.amplicons.push_back(product);
    };
    // An empty std::function tests false, so the default argument falls back to keep.
    scoreProducts(job, target, primers, records, progress, products ? products : keep);
  }
  // The result shares the searched index, so products can still be cut after the snapshot is gone.
  result.searched = target.indexed;
  result.queue = std::move(found.queue);
  // A cancellation during scoring discards the partial result.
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
  // The primer notices go before the search's warnings, each group keeping its order.
  result->warnings.insert(result->warnings.begin(), primers.notices.begin(), primers.notices.end());
  return TaskOutcome<PcrRunResult>::done(std::move(*result));
}

}  // namespace quillon
