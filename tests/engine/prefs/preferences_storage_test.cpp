/*
 * Tests where preferences are kept on disk. preferencesFileName names the file by major and minor
 * version, and LoadPref reads it or writes the standard preferences when it is absent. It returns
 * values with notices and the contentsChanged and tooRecent flags, which answerTooRecent acts on.
 * loadPreferencesAtStart carries an older version's file over on a first start, and
 * placeMainWindow fits stored bounds to a screen area.
 */
#include "engine/prefs/preferences_storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "engine/io/file_io.h"
#include "engine/prefs/old_preferences.h"
#include "engine/prefs/window_placement.h"
#include "engine/user_error.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

class PreferencesStorageTest : public testing::TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    file_ = folder_ / "Quillon 1.9 preferences";
    // Only appVersion is set; the other options keep their defaults.
    options_.appVersion = "1.9.0";
  }

  fs::path file_;
  PreferencesReadOptions options_;
};

TEST(PreferencesFileName, NamesTheMajorAndMinorVersion) {
  EXPECT_EQ(preferencesFileName({1, 9, 3}), "Quillon 1.9 preferences");
  EXPECT_EQ(preferencesFileName({2, 10, 0}), "Quillon 2.10 preferences");
}

TEST_F(PreferencesStorageTest, FirstStartWritesTheStandardPreferences) {
  // With no file yet, the defaults are written at once, so nothing is left changed and no notice
  // is given.
  const PreferencesLoad load = LoadPref(file_, {}, options_);
  EXPECT_EQ(load.values, Preferences{});
  EXPECT_FALSE(load.contentsChanged);
  EXPECT_TRUE(load.notices.empty());
  EXPECT_EQ(readWholeFile(file_), preferencesText(Preferences{}, "1.9.0"));
}

TEST_F(PreferencesStorageTest, AFileOlderThan187IsReplacedByTheStandardPreferences) {
  Preferences old;
  old.GCmin = 30;
  old.Pref_Presets.resize(1);
  old.PrimerLengthMin = 21;
  SavePrefFile(file_, old, "1.8.6");
  // The 1.8.6 file is reset, with GCmin back to 40 and standard presets, but keeps PrimerLengthMin
  // 21; the result is written straight back, leaving contentsChanged false.
  const PreferencesLoad load = LoadPref(file_, {}, options_);
  EXPECT_EQ(load.values.GCmin, 40);
  EXPECT_EQ(load.values.Pref_Presets, standardMatchPresets());
  EXPECT_EQ(load.values.PrimerLengthMin, 21);
  EXPECT_FALSE(load.contentsChanged);
  EXPECT_EQ(readWholeFile(file_), preferencesText(load.values, "1.9.0"));
}

TEST_F(PreferencesStorageTest, AFileFromANewerVersionAsksBeforeAnythingIsWritten) {
  Preferences newer;
  newer.GCmin = 30;
  newer.RecentPrimerList = {"/a.qpl", "/a.qpl"};
  SavePrefFile(file_, newer, "1.10.0");
  const std::string written = readWholeFile(file_);
  // Every path exists, so only the repeated /a.qpl is dropped from the recent list.
  options_.fileExists = [](const fs::path&) { return true; };

  PreferencesLoad closing = LoadPref(file_, {}, options_);
  ASSERT_TRUE(closing.tooRecent);
  EXPECT_EQ(closing.values.GCmin, 30);
  EXPECT_TRUE(closing.contentsChanged);  // the repeated list was dropped
  answerTooRecent(closing, TooRecentAnswer::Close, file_, "1.9.0");
  EXPECT_TRUE(closing.quitRequested);
  EXPECT_FALSE(closing.tooRecent);
  // Nothing is left to be written over the newer version's file at quit.
  EXPECT_FALSE(closing.contentsChanged);
  EXPECT_EQ(readWholeFile(file_), written);

  PreferencesLoad reinit = LoadPref(file_, {}, options_);
  // ReinitPref resets the values (GCmin back to 40) and writes them over the newer version's file
  // at once.
  answerTooRecent(reinit, TooRecentAnswer::ReinitPref, file_, "1.9.0");
  EXPECT_FALSE(reinit.quitRequested);
  EXPECT_EQ(reinit.values.GCmin, 40);
  EXPECT_EQ(readWholeFile(file_), preferencesText(reinit.values, "1.9.0"));
}

TEST_F(PreferencesStorageTest, UnreadableOrUnwritableFilesAreReportedNotFatal) {
  // A folder where the file should be cannot be read: the current values stay.
  fs::create_directories(file_);
  Preferences current;
  current.GCmin = 33;
  const PreferencesLoad unreadable = LoadPref(file_, current, options_);
  EXPECT_EQ(unreadable.values.GCmin, 33);
  // Exactly one notice, mentioning a folder, reports the failure.
  ASSERT_EQ(unreadable.notices.size(), 1u);
  EXPECT_NE(unreadable.notices[0].find("folder"), std::string::npos);

  // The standard preferences of a first start cannot be written under a plain file: they
  // are used all the same, the failure is told and they stay to be written.
  saveFileAtomically(folder_ / "plain", "x");
  const PreferencesLoad unwritable = LoadPref(folder_ / "plain" / "prefs", {}, options_);
  EXPECT_EQ(unwritable.values, Preferences{});
  EXPECT_TRUE(unwritable.contentsChanged);
  ASSERT_EQ(unwritable.notices.size(), 1u);
  EXPECT_NE(unwritable.notices[0].find("Could not save"), std::string::npos);
  // Called directly, saving to the same path throws UserError.
  EXPECT_THROW(SavePrefFile(folder_ / "plain" / "prefs", {}), UserError);
}

TEST(OldPreferences, TheNewestFileNamedLikePreferencesIsChosen) {
  const fs::file_time_type t{};
  // The .bak copy, Other preferences and the bare name are skipped, and letter case is ignored.
  // Among the rest the latest time wins, and the tie at three hours between the 1.8 and 1.6 files
  // goes to the 1.6 file here.
  const FolderEntry entries[] = {
      {"Quillon 1.7 preferences", t + hours(1)}, {"Quillon 1.8 preferences", t + hours(3)},
      {"quillon 1.6 PREFERENCES", t + hours(3)}, {"Quillon 1.8 preferences.bak", t + hours(9)},
      {"Other preferences", t + hours(9)},       {"Quillon", t + hours(9)},
  };
  EXPECT_EQ(newestOlderPreferences(entries), "quillon 1.6 PREFERENCES");
  // first(2) holds 1.7 at one hour and 1.8 at three hours.
  EXPECT_EQ(newestOlderPreferences(std::span(entries).first(2)), "Quillon 1.8 preferences");
  // last(3) holds only names that do not match, so nothing is found.
  EXPECT_EQ(newestOlderPreferences(std::span(entries).last(3)), std::nullopt);
}

TEST_F(PreferencesStorageTest, AFirstStartCarriesTheNewestOlderPreferencesOver) {
  Preferences older;
  older.GCmin = 31;
  Preferences newest;
  newest.GCmin = 32;
  SavePrefFile(folder_ / "Quillon 1.8 preferences", newest, "1.8.9");
  SavePrefFile(folder_ / "Quillon 1.7 preferences", older, "1.8.8");
  // The 1.7 file is made a day older, so the 1.8 file is the newest.
  fs::last_write_time(folder_ / "Quillon 1.7 preferences",
                      fs::last_write_time(folder_ / "Quillon 1.8 preferences") - hours(24));

  const PreferencesLoad load = loadPreferencesAtStart(folder_, options_);
  EXPECT_EQ(load.values.GCmin, 32);
  EXPECT_TRUE(load.notices.empty());
  // The newest older file's text, version 1.8.9 included, is written under this version's name;
  // 1.8.9 is recent enough not to be reset.
  EXPECT_EQ(readWholeFile(file_), preferencesText(newest, "1.8.9"));

  // Once this version has its own file, the older ones are left alone.
  SavePrefFile(file_, older, "1.9.0");
  EXPECT_EQ(loadPreferencesAtStart(folder_, options_).values.GCmin, 31);
}

TEST(WindowPlacement, StoredBoundsAreFittedIntoTheAvailableArea) {
  const WindowBounds screen{0, 25, 1440, 875};
  struct Case {
    std::optional<WindowBounds> stored;
    WindowBounds placed;
  };
  // Trace: 800 by 600 at 1000,500 would end at 1800,1100, past the right edge 1440 and the bottom
  // 900 (25 + 875), so it moves to 640,300. The oversized window is cut to the whole area, and
  // corners left of 0 or above 25 are pushed to 0,25.
  const Case cases[] = {
      {std::nullopt, {0, 25, 800, 600}},
      {WindowBounds{100, 100, 900, 700}, {100, 100, 900, 700}},
      {WindowBounds{5000, 5000, 2000, 2000}, {0, 25, 1440, 875}},
      {WindowBounds{1000, 500, 800, 600}, {640, 300, 800, 600}},
      {WindowBounds{-300, 0, 800, 600}, {0, 25, 800, 600}},
  };
  for (const Case& c : cases) {
    const WindowBounds placed = placeMainWindow(c.stored, screen);
    EXPECT_EQ(placed, c.placed) << placed.left << "," << placed.top << "," << placed.width << ","
                                << placed.height;
  }
}

}  // namespace
}  // namespace quillon
