/*
 * Checks that saving a primer list, an enzyme list or preferences never leaves a torn file.
 * killWhileSaving forks a child that alternates saves of two versions until SIGKILL lands after a
 * random pause. After each kill it requires the file to equal one whole version's text and to
 * load. Each test builds two differing versions and their expected texts, then prints the counts
 * it gathered. folder_ comes from TemporaryFolderTest.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

#include "engine/app_version.h"
#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/io/file_io.h"
#include "engine/prefs/preferences_file.h"
#include "engine/prefs/preferences_storage.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/tagged_text.h"
#include "engine/sequence/version_compare.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// A child process saves two versions of a file over and over while the test kills it at
// random moments: whatever the moment, the file on disk must be one whole version.
struct KillTestFigures {
  int kills = 0;
  int sawFirst = 0;
  int sawSecond = 0;
  int killedMidSave = 0;  // kills that left a temporary file: the save was under way
};

// save(false) writes the first version and save(true) the second, while checkLoads gets the text
// found on disk.
KillTestFigures killWhileSaving(const fs::path& file, const std::function<void(bool)>& save,
                                const std::string& first, const std::string& second,
                                const std::function<void(const std::string&)>& checkLoads,
                                int kills, int longestPauseMicroseconds = 40000) {
  // Writing the first version beforehand means the file holds a whole version even if the first
  // child dies before finishing any save.
  save(false);
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> pauseMicroseconds(0, longestPauseMicroseconds);
  KillTestFigures figures;
  for (int round = 0; round < kills; ++round) {
    const pid_t child = ::fork();
    // The child starts with the second version and loops forever, so only the kill ends it.
    if (child == 0) {
      for (bool which = true;; which = !which) save(which);
    }
    // The random pause, up to longestPauseMicroseconds, decides where in a save the kill lands.
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ++figures.kills;
    const std::string onDisk = readWholeFile(file);
    if (onDisk == first) {
      ++figures.sawFirst;
    } else if (onDisk == second) {
      ++figures.sawSecond;
    } else {
      ADD_FAILURE() << "after kill " << round << " the file is neither version (" << onDisk.size()
                    << " bytes)";
      return figures;
    }
    checkLoads(onDisk);
  }
  // Counts every other entry in the folder as a leftover of an interrupted save, which relies on
  // the folder holding nothing else.
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path() != file) ++figures.killedMidSave;
  }
  return figures;
}

class CrashSafeSaveTest : public testing::TemporaryFolderTest {
 protected:
  static void report(const char* what, const KillTestFigures& figures) {
    std::cout << what << ": " << figures.kills << " kills, first version seen " << figures.sawFirst
              << " times, second " << figures.sawSecond << " times, " << figures.killedMidSave
              << " kills during a save\n";
  }
};

// Sequences cycle through lengths 14 to 20 by i % 7 (primer 3 has 17 letters), and the comment in
// the details column is what tells the two versions apart.
PrimerStore tenThousandPrimers(const std::string& comment) {
  PrimerStore store;
  for (int i = 0; i < 10000; ++i) {
    PrimerRecord& record = store.row(store.NewPrimerMethod());
    record[kSequenceColumn] = std::string("ACGTTGCAAGGCTTAACGAT").substr(0, 14 + i % 7);
    record[kNameColumn] = "primer " + std::to_string(i);
    record[kDetailsColumn] = "<COMMENT>" + comment + "</COMMENT>";
  }
  return store;
}

TEST_F(CrashSafeSaveTest, PrimerListIsAlwaysOneWholeVersion) {
  const fs::path file = folder_ / "collection.qpl";
  const PrimerStore versions[] = {tenThousandPrimers("first"), tenThousandPrimers("second")};
  const std::string quality = "40/60/50/68/256";
  const auto figures = killWhileSaving(
      file, [&](bool which) { SavePrimerList(file, versions[which ? 1 : 0], quality); },
      PrimerListFileText(versions[0], quality), PrimerListFileText(versions[1], quality),
      [&](const std::string& text) {
        PrimerListLoadOptions options;
        options.qualityParameters = quality;
        // Both versions hold 10,000 primers, so the count holds whichever one was on disk.
        EXPECT_EQ(LoadPrimerList(text, options).store.primerCount(), 10000);
      },
      // A 10,000-primer save takes tens of milliseconds: pause long enough to see both.
      150, 200000);
  report("primer list", figures);
}

TEST_F(CrashSafeSaveTest, EnzymeListIsAlwaysOneWholeVersion) {
  // The shipped REBASE file is looked for beside the running test executable.
  const auto rebaseFile = findRebaseFile({}, currentExecutableFolder());
  ASSERT_TRUE(rebaseFile.has_value());
  x_REBase_MAIN rebase(*rebaseFile);
  EnzymeDatabase versions[2] = {enzymesFromRebase(rebase).database, {}};
  versions[1] = versions[0];
  // Flipping InStock on every enzyme makes the second version's text differ from the first.
  for (auto& enzyme : versions[1].REArray) enzyme.InStock = !enzyme.InStock;
  const fs::path file = folder_ / "enzymes.qrl";
  // The expected texts carry the application's own version number.
  const VersionNumber version = parseVersionNumber(getAppVersionNumber());
  const auto figures = killWhileSaving(
      file, [&](bool which) { Save2RE_File(file, versions[which ? 1 : 0]); },
      enzymeListText(versions[0], version), enzymeListText(versions[1], version),
      [&](const std::string& text) {
        EXPECT_EQ(LoadRE_File(text, "enzymes.qrl").status, EnzymeListStatus::Loaded);
      },
      150);
  report("enzyme list", figures);
}

TEST_F(CrashSafeSaveTest, PreferencesAreAlwaysOneWholeVersion) {
  Preferences versions[2];
  // The load check accepts GCmin 40 or 35, so it assumes a default Preferences has GCmin 40.
  versions[1].GCmin = 35;
  versions[1].TMmax = 70;
  const fs::path file = folder_ / "Quillon 1.9 preferences";
  const auto figures = killWhileSaving(
      file, [&](bool which) { SavePrefFile(file, versions[which ? 1 : 0]); },
      preferencesText(versions[0], getAppVersionNumber()),
      preferencesText(versions[1], getAppVersionNumber()),
      [&](const std::string&) {
        // The check ignores the text passed in and reloads the preferences through LoadPref from
        // the file.
        const PreferencesLoad load = LoadPref(file);
        EXPECT_TRUE(load.values.GCmin == 40 || load.values.GCmin == 35);
      },
      150);
  report("preferences", figures);
}

}  // namespace
}  // namespace quillon
