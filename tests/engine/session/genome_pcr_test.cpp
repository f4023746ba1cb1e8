/*
 * Runs genome PCR over a three-record FASTA file and a primer pair file, both written to a
 * temporary folder. prepareGenomePcrRun turns the settings into a job, TargetRecordReader yields
 * the records in file order, and runGenomePcr calls the record callback after each record and,
 * when one is passed, a product callback for each product as it is scored. The tests check that
 * records are searched one at a time, that streamed products come before their record ends, that
 * the match limit counts across records, and that a bad record throws after the earlier ones were
 * reported.
 */
#include "engine/session/genome_pcr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"
#include "tests/support/random_bases.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// complement reverses as well as complementing, so the reverse primer is planted as its reverse
// complement and faces the forward primer on the given strand.
const std::string kForward = "GAGTCGCCCTCCAAGTCACT";
const std::string kReverse = "TGCCGATAACGGTCAGTTCA";

using testing::randomBases;

// What the record callback saw: the record's name, how many primer matches it held, and each
// product's start and end.
struct Seen {
  std::string record;
  std::int64_t matches;
  std::vector<std::pair<std::int64_t, std::int64_t>> products;
};

class GenomePcrRun : public testing::TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    settings_.primers.file = folder_ / "pair.txt";
    // One primer per line, its bases, a tab, then its name.
    saveFileAtomically(settings_.primers.file, kForward + "\tF\n" + kReverse + "\tR\n");
  }

  // "one": a product at 401..900. "split": the forward primer near its end only. "three":
  // the reverse primer's site near its start, then a product at 1001..1500. Read as one
  // sequence, "split" and "three" would give a product across their boundary.
  fs::path genome() const {
    std::string one = randomBases(3000, 1);
    // Zero-based 400 puts the forward primer at one-based 401; the reverse site covers 881..900,
    // so the product runs 401..900.
    one.replace(400, 20, kForward);
    one.replace(880, 20, complement(kReverse));
    std::string split = randomBases(2000, 2);
    // The forward site at 1901..1920 has no reverse site after it within this record.
    split.replace(1900, 20, kForward);
    std::string three = randomBases(3000, 3);
    // The reverse site at 101..120 lies before any forward site, so only 1001..1500 forms a
    // product.
    three.replace(100, 20, complement(kReverse));
    three.replace(1000, 20, kForward);
    three.replace(1480, 20, complement(kReverse));
    const fs::path file = folder_ / "genome.fa";
    saveFileAtomically(file, ">one\n" + one + "\n>split\n" + split + "\n>three\n" + three + "\n");
    return file;
  }

  TaskOutcome<GenomePcrSummary> run(const fs::path& file, std::vector<Seen>& seen) const {
    Workspace workspace;
    const PcrJob job = prepareGenomePcrRun(workspace, settings_);
    TargetRecordReader records(file);
    TaskProgress progress;
    return runGenomePcr(
        job, records,
        [&seen](const TargetRecord& record, const PcrRunResult& result) {
          // std::ssize gives the match count as a signed number to match the field.
          Seen& entry = seen.emplace_back(Seen{record.name, std::ssize(result.matches()), {}});
          for (const PcrAmplicon& amplicon : result.amplicons) {
            entry.products.emplace_back(amplicon.start, amplicon.end);
          }
        },
        progress);
  }

  PcrRunSettings settings_;
};

TEST_F(GenomePcrRun, EachRecordIsSearchedAloneAndHandedOverUnderItsName) {
  std::vector<Seen> seen;
  const TaskOutcome<GenomePcrSummary> outcome = run(genome(), seen);
  ASSERT_EQ(outcome.end, TaskEnd::Done);
  EXPECT_EQ(outcome.value->records, 3);
  EXPECT_EQ(outcome.value->stop, SearchStop::Finished);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].record, "one");
  EXPECT_EQ(seen[0].products, (std::vector<std::pair<std::int64_t, std::int64_t>>{{401, 900}}));
  EXPECT_EQ(seen[1].record, "split");
  // The lone forward site counts as a match but forms no product.
  EXPECT_EQ(seen[1].matches, 1);
  EXPECT_TRUE(seen[1].products.empty());
  EXPECT_EQ(seen[2].record, "three");
  EXPECT_EQ(seen[2].products, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1001, 1500}}));
}

// Handed over one by one, the products are those the records would hold, under their record,
// each before its record ends; the records then hold none.
TEST_F(GenomePcrRun, ProductsHandedOverAsTheyAreScoredAreThoseOfTheRecords) {
  std::vector<Seen> kept;
  ASSERT_EQ(run(genome(), kept).end, TaskEnd::Done);
  Workspace workspace;
  const PcrJob job = prepareGenomePcrRun(workspace, settings_);
  TargetRecordReader records(genome());
  TaskProgress progress;
  std::vector<Seen> streamed;
  std::vector<std::string> ended;
  const TaskOutcome<GenomePcrSummary> outcome = runGenomePcr(
      job, records,
      [&](const TargetRecord& record, const PcrRunResult& result) {
        // When products are streamed the result passed at each record's end holds none of them.
        EXPECT_TRUE(result.amplicons.empty());
        ended.push_back(record.name);
      },
      progress,
      [&](const TargetRecord& record, const IndexedTarget& searched, const PcrAmplicon& product) {
        // A new entry starts whenever the record changes, and that record must not have ended yet.
        if (streamed.empty() || streamed.back().record != record.name) {
          EXPECT_EQ(std::ranges::count(ended, record.name), 0)
              << "products come before their record ends";
          streamed.push_back(Seen{record.name, 0, {}});
        }
        // product.start is one-based, so start - 1 indexes the searched sequence, where the
        // forward primer must begin.
        EXPECT_EQ(searched.sequence().substr(static_cast<std::size_t>(product.start - 1), 20),
                  kForward);
        streamed.back().products.emplace_back(product.start, product.end);
      });
  ASSERT_EQ(outcome.end, TaskEnd::Done);
  EXPECT_EQ(ended, (std::vector<std::string>{"one", "split", "three"}));
  // Records without products are never streamed, so they are dropped before comparing.
  std::erase_if(kept, [](const Seen& seen) { return seen.products.empty(); });
  ASSERT_EQ(streamed.size(), kept.size());
  for (std::size_t at = 0; at < kept.size(); ++at) {
    EXPECT_EQ(streamed[at].record, kept[at].record);
    EXPECT_EQ(streamed[at].products, kept[at].products);
  }
}

TEST_F(GenomePcrRun, TheMatchLimitCountsEveryRecordAndStopsTheLaterOnes) {
  // With only matches counted, the limit of 2 is shared by all records: the run ends with
  // MatchLimit and a warning before the third record.
  settings_.maxMatches = 2;
  settings_.matchesOnly = true;
  std::vector<Seen> seen;
  const TaskOutcome<GenomePcrSummary> outcome = run(genome(), seen);
  ASSERT_EQ(outcome.end, TaskEnd::Done);
  EXPECT_EQ(outcome.value->stop, SearchStop::MatchLimit);
  EXPECT_FALSE(outcome.value->warnings.empty());
  ASSERT_EQ(seen.size(), 2u) << "the third record is never searched";
  EXPECT_EQ(seen[1].record, "split");
}

TEST_F(GenomePcrRun, ABadRecordFailsTheRunAfterTheGoodOnes) {
  const fs::path file = folder_ / "hollow.fa";
  saveFileAtomically(file, ">one\n" + randomBases(500, 4) + "\n>hollow\n>three\nACGT\n");
  std::vector<Seen> seen;
  try {
    run(file, seen);
    ADD_FAILURE() << "no refusal";
  } catch (const UserError& error) {
    EXPECT_EQ(error.file(), file.string());
    EXPECT_EQ(error.line(), 3);
  }
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace quillon
