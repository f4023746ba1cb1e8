/*
 * Checks the preferences text format in both directions. preferencesText writes a Preferences
 * value as a flat run of tags. readPreferences parses text against the current values and a
 * PreferencesReadOptions, and reports the stored version and whether it is newer than the app. It
 * also reports whether values were reset to the standard set and whether the contents had to be
 * mended. The helpers readOptions and read supply app version 1.9.0 and a fileExists that accepts
 * every path, and customised builds values away from their defaults; CreateStandardPref and the
 * recent-list functions are tested alongside.
 */
#include "engine/prefs/preferences_file.h"

#include <gtest/gtest.h>

#include <random>

namespace quillon {
namespace {

// Every absolute path exists, so references resolve without touching the disk.
PreferencesReadOptions readOptions(std::string appVersion = "1.9.0") {
  PreferencesReadOptions options;
  options.appVersion = std::move(appVersion);
  // Without this, read file references could be dropped or left unopened, as the tests whose
  // fileExists returns false show for PrimerFile, REfile and the recent list.
  options.fileExists = [](const std::filesystem::path&) { return true; };
  return options;
}

// current stands for the session's values: flags without an entry and damaged entries without a
// default keep what it holds.
PreferencesReading read(std::string_view text, const Preferences& current = {}) {
  return readPreferences(text, current, readOptions());
}

// The reader compares this entry with options.appVersion to decide between keeping the values,
// resetting them to the standard set and flagging the file as too recent.
std::string version(const std::string& number) { return "<Version>" + number + "</Version>"; }

// Preferences with every value away from its default, and texts that look like tags.
Preferences customised() {
  Preferences p;
  // The ampersand and angle brackets must be escaped on writing, which the next test checks as
  // &amp;, &lt; and &gt;.
  p.DefaultPrimerListSaveInfo = "/lists/R&D <old>/main.qpl";
  // Both are set alike because reading sets the folder item from the save info when the file
  // exists, and the round trip compares every field.
  p.DefaultPrimerListFolderItem = p.DefaultPrimerListSaveInfo;
  // The first path contains the NextItem separator itself, so escaping must keep it from splitting
  // into two items on reading.
  p.RecentPrimerList = {"/lists/a<NextItem>b.qpl", "/lists/b.qpl"};
  p.HelpTagIsActive = false;
  p.PrimerLengthMin = 18;
  p.PrimerLengthMax = 30;
  p.dTM = 2;
  p.Qmin = 80;
  p.PairNumber = 12;
  p.PrimerListBoxColumnWidths = "20,25,142,60,142,80,32,32,32,0,0,0,0";
  p.MainWindowBounds = WindowBounds{-10, 22, 1200, 700};
  p.MainWindowSplitterHTop = 400;
  p.RestrictionEnzymeSaveInfo = "/enzymes/mine.qrl";
  // Fields run name, SeedSize, SeedSlide, WeakCutOff, StrongCutOff, comment, PrimingLength; the
  // comment closes preset tags, and unescaped it would end the Match_presets block early.
  p.Pref_Presets.push_back({"Mine", 5, 3, 40, 70, "</preset_comment></Match_presets>", 12});
  // Index 3 is the preset just appended; an index with no preset would be mended on reading and
  // break the round trip.
  p.Choosen_preset = 3;
  p.Edited_preset = 3;
  p.EndPrimerDimerLength = 5;
  p.GCmin = 35;
  p.GCmax = 65;
  p.TMmin = 52;
  p.TMmax = 70;
  p.DegAnalysisLimit = 1024;
  // Written as Monovalent 20, Divalent 1.5, dNTP 0.2 and Oligo 250, as the reaction-conditions
  // test expects.
  p.Conditions = {20, 1.5, 0.2, 250};
  p.WeakMatchOption = true;
  p.AutomaticInfoPanel = true;
  // The first shortcut's empty modifier cells must come back as empty strings, not be dropped.
  p.CustomMenuShortCuts = {{"openTargetMenu", "File > Open > a target sequence...", "O", "", ""},
                           {"RunPCRMenu", "PCR > Run", "F5", "Shift", "Option"}};
  // Each pair is written as one element with key and value joined by a colon, such as Infos:14.
  p.UserFontSizes = {{"Infos", "14"}, {"Target", "11"}};
  p.bdlg = "bdlg";
  p.MyBenchmark.LS = "12;15;9";
  return p;
}

// With default values and one preset the whole text is fixed; the optional entries such as
// PrimerFile, MainWindowBounds, bdlg, bench and REfile do not appear.
TEST(PreferencesFile, StandardPreferencesAreWrittenInTheFileOrder) {
  Preferences standard;
  standard.Pref_Presets = {{"Smart", 6, 7, 30, 80, "c", 16}};
  // In the text StrongCutOff (80) comes before WeakCutOff (30), though the preset's initializer
  // lists the weak cut-off first.
  EXPECT_EQ(preferencesText(standard, "1.9.0"),
            "<Version>1.9.0</Version><Match_presets><preset><SeedSize>6</SeedSize>"
            "<SeedSlide>7</SeedSlide><StrongCutOff>80</StrongCutOff><WeakCutOff>30</WeakCutOff>"
            "<PrimingLength>16</PrimingLength><preset_name>Smart</preset_name>"
            "<preset_comment>c</preset_comment></preset><default_preset>0</default_preset>"
            "</Match_presets><EndPrimerDimerLength>3</EndPrimerDimerLength><GCmin>40</GCmin>"
            "<GCmax>60</GCmax><TMmin>50</TMmin><TMmax>68</TMmax>"
            "<DegAnalysisLimit>256</DegAnalysisLimit><WeakMatchOption>false</WeakMatchOption>"
            "<RecentPrimerList></RecentPrimerList><HelpTag>1</HelpTag>"
            "<PrimerLengthMin>19</PrimerLengthMin><PrimerLengthMax>24</PrimerLengthMax>"
            "<dTM>3</dTM><Qmin>90</Qmin><PairNumber>100</PairNumber>"
            "<MainWindowSplitterHTop>346</MainWindowSplitterHTop>"
            "<PrimerListBoxColumnWidths>20,20,142,60,142,80,32,32,32,0,0,0,0"
            "</PrimerListBoxColumnWidths><AutomaticInfoPanel>0</AutomaticInfoPanel>"
            "<CustomMenuShortCuts></CustomMenuShortCuts>");
}

TEST(PreferencesFile, OptionalEntriesAreWrittenInTheirPlaces) {
  // Each search pins an optional entry between fixed neighbours, checking its escaping and its
  // place at once.
  const std::string text = preferencesText(customised(), "1.9.0");
  EXPECT_NE(
      text.find("<PrimerFile>/lists/R&amp;D &lt;old&gt;/main.qpl</PrimerFile><Match_presets>"),
      std::string::npos);
  EXPECT_NE(text.find("<RecentPrimerList>/lists/a&lt;NextItem&gt;b.qpl<NextItem>/lists/b.qpl"
                      "</RecentPrimerList><HelpTag>0</HelpTag>"),
            std::string::npos);
  EXPECT_NE(text.find("<PairNumber>12</PairNumber><MainWindowBounds>-10,22,1200,700"
                      "</MainWindowBounds><MainWindowSplitterHTop>"),
            std::string::npos);
  EXPECT_NE(text.find("</PrimerListBoxColumnWidths><bdlg>bdlg</bdlg><bench><LS>12;15;9</LS>"
                      "</bench><AutomaticInfoPanel>1</AutomaticInfoPanel>"),
            std::string::npos);
  // The key tag opens as menu_Key and closes as menu_key; the reader matches tags ignoring case,
  // so the pair still reads back.
  EXPECT_NE(text.find("<menu><menu_name>RunPCRMenu</menu_name><menu_path>PCR &gt; Run"
                      "</menu_path><menu_Key>F5</menu_key><menu_Mod1>Shift</menu_Mod1>"
                      "<menu_Mod2>Option</menu_Mod2></menu></CustomMenuShortCuts>"
                      "<REfile>/enzymes/mine.qrl</REfile><UserfontSizes><element>Infos:14"
                      "</element><element>Target:11</element></UserfontSizes>"),
            std::string::npos);
  // The font sizes are the last entry written.
  EXPECT_TRUE(text.ends_with("</UserfontSizes>"));
}

TEST(PreferencesFile, EveryValueSurvivesAWriteAndARead) {
  const Preferences written = customised();
  const PreferencesReading reading = read(preferencesText(written, "1.9.0"));
  // Every field must come back unchanged, with no reset, warning or mending reported.
  EXPECT_EQ(reading.values, written);
  EXPECT_EQ(reading.storedVersion, (VersionNumber{1, 9, 0}));
  EXPECT_FALSE(reading.tooRecent);
  EXPECT_FALSE(reading.resetToStandard);
  EXPECT_FALSE(reading.contentsChanged);
}

// With their dots deleted, 1.8.10 (1810) would read as newer than 1.9.0 (190), and a 1.9.12
// file (1912) as too recent for 1.10.0 (1100); field by field they compare as people read them.
TEST(PreferencesFile, VersionsDecideBetweenKeepingResettingAndAsking) {
  struct Case {
    const char* stored;
    const char* app;
    bool reset;
    bool tooRecent;
  };
  // Read from the cases: 1.8.6 and 1.7.20 are reset while 1.8.7 is kept, and an empty or
  // unparsable version also resets. 1.9.12 is older than 1.10.0 because 9 is below 10.
  const Case cases[] = {
      {"1.8.6", "1.9.0", true, false},    {"1.8.7", "1.9.0", false, false},
      {"1.8.10", "1.9.0", false, false},  {"1.9.0", "1.9.0", false, false},
      {"1.9.1", "1.9.0", false, true},    {"1.10.0", "1.9.0", false, true},
      {"1.9.12", "1.10.0", false, false}, {"1.7.20", "1.9.0", true, false},
      {"", "1.9.0", true, false},         {"garbage", "1.9.0", true, false},
  };
  Preferences customisedValues = customised();
  for (const Case& c : cases) {
    // GCmin 30 tells a kept file (30) from a reset one (the standard 40); the empty preset block
    // falls back to the standard presets in either case.
    const std::string text = version(c.stored) + "<GCmin>30</GCmin><Match_presets></Match_presets>";
    const PreferencesReading reading = readPreferences(text, customisedValues, readOptions(c.app));
    EXPECT_EQ(reading.resetToStandard, c.reset) << c.stored;
    EXPECT_EQ(reading.tooRecent, c.tooRecent) << c.stored;
    EXPECT_EQ(reading.values.GCmin, c.reset ? 40 : 30) << c.stored;
    EXPECT_EQ(reading.values.Pref_Presets, standardMatchPresets()) << c.stored;
  }
}

// A reset replaces only what CreateStandardPref covers. GCmax returns to 60, HelpTag and
// PrimerLengthMin keep the file's values, and the file's column widths are not kept either.
TEST(PreferencesFile, OldFilesKeepWhatTheStandardPreferencesDoNotCover) {
  const PreferencesReading reading =
      read(version("1.8.6") +
           "<HelpTag>0</HelpTag><PrimerLengthMin>21</PrimerLengthMin>"
           "<PrimerListBoxColumnWidths>30,20,142,60,142,80,32,32,32,0,0,0,0"
           "</PrimerListBoxColumnWidths><GCmax>70</GCmax>");
  EXPECT_TRUE(reading.resetToStandard);
  EXPECT_FALSE(reading.values.HelpTagIsActive);
  EXPECT_EQ(reading.values.PrimerLengthMin, 21);
  EXPECT_EQ(reading.values.GCmax, 60);
  EXPECT_EQ(reading.values.PrimerListBoxColumnWidths, kDefaultColumnWidths);
}

// Two calls check that the standard presets replace the list rather than being appended to it
// again.
TEST(StandardPreferences, RepeatedResetsKeepExactlyTheThreeStandardPresets) {
  Preferences p = customised();
  CreateStandardPref(p);
  CreateStandardPref(p);
  EXPECT_EQ(p.Pref_Presets, standardMatchPresets());
  EXPECT_EQ(chosenPreset(p).Name, "Smart");
  EXPECT_EQ(p.Edited_preset, 0);
  // QualityparametersAsString gives GCmin/GCmax/TMmin/TMmax, here the standard 40/60/50/68.
  EXPECT_EQ(QualityparametersAsString(p), "40/60/50/68");
  EXPECT_EQ(p.DegAnalysisLimit, 256);
  EXPECT_EQ(p.EndPrimerDimerLength, 3);
  // What the reset does not cover stays.
  EXPECT_EQ(p.RecentPrimerList, customised().RecentPrimerList);
  EXPECT_EQ(p.PrimerLengthMin, 18);
}

// Builds a complete preset block with the given name and SeedSize text; the other numbers are
// fixed and inside their ranges.
std::string presetBlock(const std::string& name, const std::string& seedSize = "6") {
  return "<preset><SeedSize>" + seedSize +
         "</SeedSize><SeedSlide>1</SeedSlide><StrongCutOff>90</StrongCutOff><WeakCutOff>50"
         "</WeakCutOff><PrimingLength>18</PrimingLength><preset_name>" +
         name + "</preset_name><preset_comment></preset_comment></preset>";
}

// Whatever the file holds, a preset is active afterwards and the preferences are marked
// changed when the presets had to be mended.
TEST(PreferencesFile, MissingCutShortOrBadPresetsLeaveAValidChosenPreset) {
  struct Case {
    std::string presets;
    std::vector<std::string> names;
    std::int64_t chosen;
    bool changed;
  };
  const std::vector<std::string> standardNames{"Smart", "Classic", "Fast and furious"};
  // Traces: an index outside the presets (2 with two presets, or -1) becomes 0 and counts as a
  // change, while a non-number reads as 0 and counts as none. A block that ends before its closing
  // tag is dropped whole for the three standard presets.
  const Case cases[] = {
      {"", standardNames, 0, true},
      {"<Match_presets></Match_presets>", standardNames, 0, true},
      {"<Match_presets><default_preset>2</default_preset></Match_presets>", standardNames, 0, true},
      {"<Match_presets>" + presetBlock("A") + presetBlock("B") +
           "<default_preset>1</default_preset></Match_presets>",
       {"A", "B"},
       1,
       false},
      {"<Match_presets>" + presetBlock("A") + presetBlock("B") +
           "<default_preset>2</default_preset></Match_presets>",
       {"A", "B"},
       0,
       true},
      {"<Match_presets>" + presetBlock("A") + "<default_preset>-1</default_preset></Match_presets>",
       {"A"},
       0,
       true},
      {"<Match_presets>" + presetBlock("A") + "<default_preset>x</default_preset></Match_presets>",
       {"A"},
       0,
       false},
      // The first preset lacks its closing tag: it is left out, not merged into the next.
      {"<Match_presets><preset><SeedSize>6</SeedSize><preset_name>Cut</preset_name>" +
           presetBlock("B") + "<default_preset>0</default_preset></Match_presets>",
       {"B"},
       0,
       false},
      // The file ends inside the presets.
      {"<Match_presets>" + presetBlock("A") + "<preset><SeedSize>6", standardNames, 0, true},
  };
  for (const Case& c : cases) {
    const PreferencesReading reading = read(version("1.9.0") + c.presets);
    std::vector<std::string> names;
    for (const MATCH_preset& preset : reading.values.Pref_Presets) names.push_back(preset.Name);
    EXPECT_EQ(names, c.names) << c.presets;
    EXPECT_EQ(reading.values.Choosen_preset, c.chosen) << c.presets;
    // Edited_preset follows the chosen preset in every case.
    EXPECT_EQ(reading.values.Edited_preset, c.chosen) << c.presets;
    EXPECT_EQ(reading.contentsChanged, c.changed) << c.presets;
  }
}

TEST(PreferencesFile, NumbersOutsideTheirRangesAreBroughtInside) {
  // Trace: GCmin 5 and GCmax 95 become 10 and 90, TMmin 0 becomes 40, the overflowing 23-digit
  // TMmax reads as 75, DegAnalysisLimit 1000000 falls to 2048 and EndPrimerDimerLength 1 rises to
  // 2.
  const PreferencesReading reading =
      read(version("1.9.0") + "<Match_presets>" + presetBlock("A", "0") +
           "<preset><SeedSize>99</SeedSize><SeedSlide>-4</SeedSlide><preset_name>B</preset_name>"
           "</preset></Match_presets><GCmin>5</GCmin><GCmax>95</GCmax><TMmin>0</TMmin><TMmax>"
           "99999999999999999999999</TMmax><DegAnalysisLimit>1000000</DegAnalysisLimit>"
           "<EndPrimerDimerLength>1</EndPrimerDimerLength>");
  const Preferences& values = reading.values;
  // Both presets are kept though their numbers were out of range or missing; preset B's SeedSize
  // 99 falls to 18 and SeedSlide -4 rises to 1.
  ASSERT_EQ(values.Pref_Presets.size(), 2u);
  // SeedSize 0 is raised to 3, the lowest value allowed.
  EXPECT_EQ(values.Pref_Presets[0].SeedSize, 3);
  // Missing numbers read 0, then the lowest value allowed.
  EXPECT_EQ(values.Pref_Presets[1], (MATCH_preset{"B", 18, 1, 1, 1, "", 10}));
  EXPECT_EQ(QualityparametersAsString(values), "10/90/40/75");
  EXPECT_EQ(values.DegAnalysisLimit, 2048);
  EXPECT_EQ(values.EndPrimerDimerLength, 2);
}

TEST(PreferencesFile, DamagedEntriesTakeTheirDefaultsOrKeepTheCurrentValues) {
  Preferences current = customised();
  const PreferencesReading reading = readPreferences(
      version("1.9.0") +
          "<GCmin>forty</GCmin><GCmax></GCmax><TMmin>4 5</TMmin><DegAnalysisLimit>-3"
          "</DegAnalysisLimit><PrimerLengthMin>x</PrimerLengthMin><Qmin>85</Qmin>"
          "<MainWindowBounds>1,2,3</MainWindowBounds><MainWindowSplitterHTop>-5"
          "</MainWindowSplitterHTop><PrimerListBoxColumnWidths>0,20,142,60,142,80,32,32,32,0,0,0,0"
          "</PrimerListBoxColumnWidths><UserfontSizes><element>nocolon</element><element>Infos:"
          "16</element></UserfontSizes><WeakMatchOption>TRUE</WeakMatchOption><HelpTag>yes"
          "</HelpTag>",
      current, readOptions());
  const Preferences& values = reading.values;
  // Unreadable GCmin, empty GCmax and the two-number TMmin take their defaults 40, 60 and 50, not
  // a clamped value.
  EXPECT_EQ(QualityparametersAsString(values), "40/60/50/68");
  // The negative limit gives 256, not a clamped number.
  EXPECT_EQ(values.DegAnalysisLimit, 256);
  // PrimerLengthMin has no default to take here and keeps the current 18 from customised.
  EXPECT_EQ(values.PrimerLengthMin, current.PrimerLengthMin);
  EXPECT_EQ(values.Qmin, 85);
  // Three numbers are too few for the bounds, which stay unset.
  EXPECT_EQ(values.MainWindowBounds, std::nullopt);
  EXPECT_EQ(values.MainWindowSplitterHTop, kDefaultSplitterTop);
  // A widths list whose first width is 0 is replaced by the defaults.
  EXPECT_EQ(values.PrimerListBoxColumnWidths, kDefaultColumnWidths);
  // The element without a colon is skipped, and the map read replaces the current one, so Target
  // from customised is gone.
  EXPECT_EQ(values.UserFontSizes, (std::map<std::string, std::string>{{"Infos", "16"}}));
  // TRUE reads as true whatever its letter case.
  EXPECT_TRUE(values.WeakMatchOption);
  EXPECT_FALSE(values.HelpTagIsActive);
  // Flags without an entry keep their current values.
  EXPECT_TRUE(values.AutomaticInfoPanel);
  // Unlike the flags, shortcuts are not taken from current: with no entry the list is empty.
  EXPECT_TRUE(values.CustomMenuShortCuts.empty());
}

// The reader must give a usable set of preferences for any bytes: every prefix of a real
// file (a file cut short anywhere) and the file with random bytes changed.
// Files of earlier versions have no reaction conditions, nor have those of users who kept the
// defaults: both read the defaults. A damaged value takes its default, one beyond its limits
// the nearest limit, and conditions without any cation are the defaults.
TEST(PreferencesFile, ReactionConditionsAreReadWithTheirDefaultsAndLimits) {
  const Preferences current = customised();
  EXPECT_EQ(preferencesText(Preferences{}, "1.9.0").find("ReactionConditions"), std::string::npos);
  const std::string written = preferencesText(current, "1.9.0");
  // The block sits between WeakMatchOption and RecentPrimerList, with one child per field in the
  // order monovalent, divalent, dNTP, oligo.
  EXPECT_NE(written.find("<WeakMatchOption>true</WeakMatchOption><ReactionConditions>"
                         "<Monovalent>20</Monovalent><Divalent>1.5</Divalent><dNTP>0.2</dNTP>"
                         "<Oligo>250</Oligo></ReactionConditions><RecentPrimerList>"),
            std::string::npos);
  struct Case {
    const char* block;
    ReactionConditions expected;
  };
  // Traces: lower-case tags match, and missing children read as shown, Divalent and dNTP 0 in the
  // third case and Oligo 300 in the sixth. dNTP 1e3 gives 0 while .5 reads as 0.5. 5000, 300 and 0
  // are brought to 1000, 100 and 0.01.
  const Case cases[] = {
      {"", {}},
      {"<ReactionConditions></ReactionConditions>", {}},
      {"<reactionconditions><MONOVALENT>100</MONOVALENT><oligo>50</oligo></reactionconditions>",
       {100, 0, 0, 50}},
      {"<ReactionConditions><Monovalent>x</Monovalent><Divalent>-2</Divalent><dNTP>1e3</dNTP>"
       "<Oligo>.5</Oligo></ReactionConditions>",
       {50, 0, 0, 0.5}},
      {"<ReactionConditions><Monovalent>5000</Monovalent><Divalent>300</Divalent><dNTP>0.8"
       "</dNTP><Oligo>0</Oligo></ReactionConditions>",
       {1000, 100, 0.8, 0.01}},
      {"<ReactionConditions><Monovalent>0</Monovalent><Divalent>2</Divalent></ReactionConditions>",
       {0, 2, 0, 300}},
      {"<ReactionConditions><Monovalent>0</Monovalent><Divalent>0.5</Divalent><dNTP>0.5</dNTP>"
       "<Oligo>100</Oligo></ReactionConditions>",
       {}},
  };
  for (const Case& c : cases) {
    const PreferencesReading reading =
        readPreferences(version("1.9.0") + "<GCmin>30</GCmin>" + c.block, current, readOptions());
    EXPECT_EQ(reading.values.Conditions, c.expected) << c.block;
    // qualitySettingsOf must carry exactly the conditions stored in the preferences.
    EXPECT_EQ(qualitySettingsOf(reading.values).conditions, c.expected) << c.block;
  }
  Preferences extreme;
  extreme.Conditions = {1000, 100, 0.05, 1e6};
  // Values at the limits, and an oligo of 1e6, are written and read back unchanged.
  EXPECT_EQ(read(preferencesText(extreme, "1.9.0")).values.Conditions, extreme.Conditions);
  Preferences reset = current;
  CreateStandardPref(reset);
  // A reset restores the default conditions as well.
  EXPECT_EQ(reset.Conditions, ReactionConditions{});
}

TEST(PreferencesFile, AnyTextReadsIntoUsablePreferences) {
  const std::string whole = preferencesText(customised(), "1.9.0");
  // What was read is usable, and is written so that it reads back the same.
  auto checkUsable = [](const PreferencesReading& reading, const std::string& text) {
    ASSERT_FALSE(reading.values.Pref_Presets.empty()) << text;
    EXPECT_NO_THROW(chosenPreset(reading.values)) << text;
    EXPECT_GE(reading.values.GCmin, 10) << text;
    EXPECT_LE(reading.values.DegAnalysisLimit, 2048) << text;
    EXPECT_NO_THROW(checkReactionConditions(reading.values.Conditions)) << text;
    EXPECT_EQ(read(preferencesText(reading.values, "1.9.0")).values, reading.values) << text;
  };
  // Length runs from 0 to whole.size() inclusive, so the empty text and the whole file are both
  // read.
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    checkUsable(read(whole.substr(0, length)), whole.substr(0, length));
  }
  // The fixed seed 7 makes the 300 damaged texts the same on every run, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> position(0, whole.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 300; ++round) {
    std::string text = whole;
    for (int change = 0; change < 20; ++change) {
      // Twenty random positions per round get any byte from 0 to 255; a position may be hit twice.
      text[position(random)] = static_cast<char>(byte(random));
    }
    checkUsable(read(text), text);
  }
}

TEST(PreferencesFile, RecentListsDropRepeatsMissingFilesAndTheOldest) {
  PreferencesReadOptions options = readOptions();
  options.fileExists = [](const std::filesystem::path& file) {
    return file.filename() != "gone.qpl";
  };
  // Trace: /a.qpl is kept, /gone.qpl dropped as missing, /b.qpl kept after the lower-case
  // separator. The repeated /a.qpl and relative.qpl are dropped, and the empty last item adds
  // nothing.
  const PreferencesReading repeated =
      readPreferences(version("1.9.0") +
                          "<RecentPrimerList>/a.qpl<NextItem>/gone.qpl<NextItem>/b.qpl<nextitem>"
                          "/a.qpl<NextItem>relative.qpl<NextItem></RecentPrimerList>",
                      {}, options);
  EXPECT_EQ(repeated.values.RecentPrimerList, (std::vector<std::string>{"/a.qpl", "/b.qpl"}));
  EXPECT_TRUE(repeated.contentsChanged);

  // The preset block keeps preset mending from setting contentsChanged, so the false result shows
  // that dropping a missing file alone does not mark the contents changed.
  const PreferencesReading gone = readPreferences(
      version("1.9.0") + "<RecentPrimerList>/a.qpl<NextItem>/gone.qpl</RecentPrimerList>" +
          "<Match_presets>" + presetBlock("A") + "</Match_presets>",
      {}, options);
  EXPECT_EQ(gone.values.RecentPrimerList, (std::vector<std::string>{"/a.qpl"}));
  EXPECT_FALSE(gone.contentsChanged);

  // Seven entries are cut to six by dropping the last, /7.
  const PreferencesReading many =
      read(version("1.9.0") +
           "<RecentPrimerList>/1<NextItem>/2<NextItem>/3<NextItem>/4<NextItem>/5"
           "<NextItem>/6<NextItem>/7</RecentPrimerList>");
  EXPECT_EQ(many.values.RecentPrimerList,
            (std::vector<std::string>{"/1", "/2", "/3", "/4", "/5", "/6"}));

  // Re-reading after a cancelled edit keeps the recent lists of the session.
  Preferences current;
  current.RecentPrimerList = {"/session.qpl"};
  options.loadRecent = false;
  EXPECT_EQ(readPreferences(version("1.9.0") + "<RecentPrimerList>/a.qpl</RecentPrimerList>",
                            current, options)
                .values.RecentPrimerList,
            current.RecentPrimerList);
}

TEST(PreferencesFile, ReferencesThatDoNotResolveAreKeptOrDropped) {
  PreferencesReadOptions options = readOptions();
  options.fileExists = [](const std::filesystem::path&) { return false; };
  Preferences current;
  current.RestrictionEnzymeSaveInfo = "/enzymes/session.qrl";
  const PreferencesReading reading = readPreferences(
      version("1.9.0") + "<PrimerFile>/unmounted/list.qpl</PrimerFile><REfile>/gone.qrl</REfile>",
      current, options);
  // The default list is remembered for when its volume is back, but not opened.
  EXPECT_EQ(reading.values.DefaultPrimerListSaveInfo, "/unmounted/list.qpl");
  EXPECT_EQ(reading.values.DefaultPrimerListFolderItem, std::filesystem::path());
  // The REfile that does not resolve is not taken, so the session's enzyme file stays.
  EXPECT_EQ(reading.values.RestrictionEnzymeSaveInfo, "/enzymes/session.qrl");
}

TEST(PreferencesFile, TagsAreMatchedIgnoringLetterCase) {
  // Tags are matched in any letter case, even when the opening and closing tags differ.
  const PreferencesReading reading = read(
      "<VERSION>1.9.0</version><gcmin>45</GCMIN><CustomMenuShortCuts><menu><menu_name>x"
      "</menu_name><MENU_KEY>K</Menu_Key></menu></CustomMenuShortCuts>");
  EXPECT_EQ(reading.values.GCmin, 45);
  ASSERT_EQ(reading.values.CustomMenuShortCuts.size(), 1u);
  EXPECT_EQ(reading.values.CustomMenuShortCuts[0].key, "K");
}

TEST(RecentPrimerLists, TheSixMostRecentListsAreKeptMostRecentFirst) {
  Preferences p;
  // After 1 to 7 the list holds 7, 6, 5, 4, 3, 2, newest first; the path through other/.. resolves
  // to 4.qpl, which moves to the front instead of appearing twice.
  for (int i = 1; i <= 7; ++i) AddRecentPrimerList(p, "/lists/" + std::to_string(i) + ".qpl");
  AddRecentPrimerList(p, "/lists/other/../4.qpl");
  EXPECT_EQ(p.RecentPrimerList,
            (std::vector<std::string>{"/lists/4.qpl", "/lists/7.qpl", "/lists/6.qpl",
                                      "/lists/5.qpl", "/lists/3.qpl", "/lists/2.qpl"}));
  // Removal reports whether the path was listed; the second call finds nothing and returns false.
  EXPECT_TRUE(RemoveRecentPrimerList(p, "/lists/6.qpl"));
  EXPECT_FALSE(RemoveRecentPrimerList(p, "/lists/6.qpl"));
  EXPECT_EQ(p.RecentPrimerList.size(), 5u);
}

}  // namespace
}  // namespace quillon
