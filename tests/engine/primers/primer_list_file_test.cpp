/*
 * Checks writing and reading the native primer list. PrimerListFileText turns a PrimerStore into a
 * header line, an owner line, a family line and one primer line per record, and SavePrimerList
 * writes that under the name PrimerListFileName gives. LoadPrimerList parses text under
 * PrimerListLoadOptions into a PrimerListLoadResult: the store plus flags, counts and notices
 * saying whether rows were resorted, renumbered, dropped or rated again. Tests cover version
 * checks, damaged text, UID repair, the rater callback and markup escaping.
 */
#include "engine/primers/primer_list_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/io/file_io.h"
#include "engine/sequence/markup_escape.h"
#include "engine/user_error.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(QUILLON_TEST_DATA_DIR) / "primers";

std::string fixture(const std::string& name) { return readWholeFile(kData / name); }

// These quality parameters match the ones in header and in the fixtures, so loading rates nothing
// again unless a test changes them.
PrimerListLoadOptions optionsFor(const std::string& name) {
  PrimerListLoadOptions options;
  options.fileName = name;
  options.qualityParameters = "40/60/50/68";
  options.appVersion = "1.9.0";
  return options;
}

// Every test that does not set its own options loads as list.qpl under app version 1.9.0.
PrimerListLoadResult load(const std::string& content,
                          const PrimerListLoadOptions& options = optionsFor("list.qpl")) {
  return LoadPrimerList(content, options);
}

// The version is pasted right after "<version> ", so callers pass it with a leading space, and an
// empty string leaves no version; the owner and family sections are empty.
std::string header(const std::string& version) {
  return "// Quillon Primer list created with Quillon <version> " + version +
         "</version><parameters>40/60/50/68</parameters>\n<OwnerIndex></OwnerIndex>\n"
         "<Familly></Familly>\n";
}

// One owner and family 1, used by the single row; NewPrimerMethod gives that row UID 0000001 and
// ID Pr0001.
PrimerStore smallList() {
  PrimerStore store;
  store.addOwner("Ann");
  store.addFamily({"255/0/0", "Actin"});
  const std::int64_t row = store.NewPrimerMethod();
  PrimerRecord& record = store.row(row);
  record[kSequenceColumn] = "ACGTacgt";
  record[kNameColumn] = "forward";
  record[kOwnerColumn] = "Ann";
  record[kLengthColumn] = "8";
  record[kQualityColumn] = "90";
  record[kTMColumn] = "24";
  record[kDetailsColumn] = "<GlobalNote>90</GlobalNote><COMMENT>note</COMMENT>";
  record[kFamilyColumn] = "1";
  return store;
}

// The primer line writes UID, Cat (the family number), ID, SEQ, NAME, OWNER, L, Q, TM and details
// in that order, with the details' own markup escaped.
TEST(PrimerListFile, WritesFourKindsOfLine) {
  EXPECT_EQ(PrimerListFileText(smallList(), "40/60/50/68", "1.9.0"),
            "// Quillon Primer list created with Quillon <version> 1.9.0</version>"
            "<parameters>40/60/50/68</parameters>\n"
            "<OwnerIndex><item>Ann</item></OwnerIndex>\n"
            "<Familly><item><id>1</id><rgb>255/0/0</rgb><label>Actin</label></item></Familly>\n"
            "<primer><UID>0000001</UID><Cat>1</Cat><ID>Pr0001</ID><SEQ>ACGTacgt</SEQ>"
            "<NAME>forward</NAME><OWNER>Ann</OWNER><L>8</L><Q>90</Q><TM>24</TM>"
            "<details>&lt;GlobalNote&gt;90&lt;/GlobalNote&gt;&lt;COMMENT&gt;note&lt;/COMMENT&gt;"
            "</details></primer>\n");
}

// After the store is replaced, the owner and family lines are empty and the first new row again
// gets UID 0000001.
TEST(PrimerListFile, ANewListWritesNoOwnerOrFamilyOfThePreviousList) {
  PrimerStore store = smallList();
  store = PrimerStore();  // what starting a new list does
  store.NewPrimerMethod();
  const std::string text = PrimerListFileText(store, "40/60/50/68", "1.9.0");
  EXPECT_NE(text.find("<OwnerIndex></OwnerIndex>\n<Familly></Familly>\n"), std::string::npos);
  EXPECT_NE(text.find("<UID>0000001</UID>"), std::string::npos);
}

// ".qpl" is added unless the name already ends in it, in any letter case; a name that merely is
// "qpl" has no extension, so it gets one.
TEST(PrimerListFile, SavedNamesEndWithTheListExtensionOnce) {
  EXPECT_EQ(PrimerListFileName("/tmp/list"), fs::path("/tmp/list.qpl"));
  EXPECT_EQ(PrimerListFileName("/tmp/list.QPL"), fs::path("/tmp/list.QPL"));
  EXPECT_EQ(PrimerListFileName("/tmp/list.txt"), fs::path("/tmp/list.txt.qpl"));
  EXPECT_EQ(PrimerListFileName("qpl"), fs::path("qpl.qpl"));
}

// TemporaryFolderTest supplies the folder_ the save tests write into.
class PrimerListSaveTest : public testing::TemporaryFolderTest {
 protected:
};

// Every field, the owner item and the family label hold text that looks like the file's own tags
// or entities; after a save and a load all of it must come back exactly, with the counters
// restored and no notices.
TEST_F(PrimerListSaveTest, AnyTypedTextSurvivesASaveAndALoad) {
  PrimerStore store = smallList();
  PrimerRecord& record = store.row(1);
  record[kNameColumn] = "<primer> & </details> &lt; \"quoted\"";
  record[kIDColumn] = "</ID><UID>9</UID>";
  record[kDetailsColumn] = "<GlobalNote>90</GlobalNote><COMMENT>a</primer>b</COMMENT>";
  record[kOwnerColumn] = "<item></OwnerIndex>";
  store.addOwner(record[kOwnerColumn]);
  store.family(1).label = "</label></item></Familly>";
  store.NewPrimerMethod();

  const fs::path written = SavePrimerList(folder_ / "list", store, "40/60/50/68");
  EXPECT_EQ(written, folder_ / "list.qpl");
  const PrimerListLoadResult result = load(readWholeFile(written));
  EXPECT_EQ(result.store.primerCount(), 2);
  for (std::int64_t row = 1; row <= 2; ++row) EXPECT_EQ(result.store.row(row), store.row(row));
  EXPECT_EQ(result.store.OwnerIndex(), store.OwnerIndex());
  EXPECT_EQ(result.store.FamillyColors(), store.FamillyColors());
  EXPECT_EQ(result.store.LastUID(), 2);
  EXPECT_EQ(result.store.LastID(), "Pr0002");
  EXPECT_TRUE(result.notices.empty());
  EXPECT_FALSE(result.contentsChanged);
}

// A first save writes the small list; the bigger list must then fail to save without touching that
// file.
TEST_F(PrimerListSaveTest, AFailedSaveIsReportedAndKeepsThePreviousFile) {
  const fs::path file = folder_ / "list.qpl";
  SavePrimerList(file, smallList(), "40/60/50/68");
  const std::string before = readWholeFile(file);
  PrimerStore bigger = smallList();
  for (int i = 0; i < 100; ++i) bigger.NewPrimerMethod();
  // A file size limit stands in for a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Ten bytes above the old file's size lets the small list fit but not the hundred extra rows.
  small.rlim_cur = before.size() + 10;
  ::setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(SavePrimerList(file, bigger, "40/60/50/68"), UserError);
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(readWholeFile(file), before);
  // The folder must still hold only the original file, with no partial file left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  // An empty path is refused as well.
  EXPECT_THROW(SavePrimerList(fs::path(), bigger, "40/60/50/68"), UserError);
}

// Version parts are compared as numbers: 1.8.10 is below 1.9.0 and 1.10.0 above it. Files below
// 1.5.0, newer than the app, empty or not numeric are refused. Files from 1.5.0 to 1.6.1 are
// resorted and later ones are not.
TEST(PrimerListLoad, VersionsAreComparedNumberByNumber) {
  struct Case {
    std::string fileVersion;
    std::string appVersion;
    bool loads;
    bool reSorted;
  };
  const Case cases[] = {
      {" 1.4.9", "1.9.0", false, false}, {" 1.5.0", "1.9.0", true, true},
      {" 1.6.1", "1.9.0", true, true},   {" 1.6.2", "1.9.0", true, false},
      {" 1.8.0", "1.7.3", false, false}, {" 1.7.9", "1.7.3", true, false},
      {" 1.8.10", "1.9.0", true, false}, {" 1.10.0", "1.9.0", false, false},
      {" 1.9.0", "1.10.0", true, false}, {" 2.0.0", "1.9.0", false, false},
      {"", "1.9.0", false, false},       {"garbage", "1.9.0", false, false},
  };
  for (const Case& c : cases) {
    PrimerListLoadOptions options = optionsFor("list.qpl");
    options.appVersion = c.appVersion;
    const std::string content = header(c.fileVersion);
    if (!c.loads) {
      EXPECT_THROW(LoadPrimerList(content, options), UserError) << c.fileVersion;
      continue;
    }
    EXPECT_EQ(LoadPrimerList(content, options).reSorted, c.reSorted) << c.fileVersion;
  }
}

// The old-format refusal names the file and the menu to use; a file newer than the app is refused
// with a different message.
TEST(PrimerListLoad, RefusalsSayWhy) {
  try {
    load(header(" 1.4.9"), optionsFor("old.qpl"));
    FAIL();
  } catch (const UserError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Quillon primer list format has changed ! You need to re-import the file old.qpl "
              "with the menu 'import a primer list'");
  }
  try {
    load(header(" 1.10.0"));
    FAIL();
  } catch (const UserError& error) {
    EXPECT_NE(std::string(error.what()).find("more recent version"), std::string::npos);
  }
}

// Rows of a 1.6.1 file are reordered by UID, which counts as a change to the contents; the owner
// index gains its empty first entry.
TEST(PrimerListLoad, AListOlderThan162IsPutBackInUIDOrder) {
  const PrimerListLoadResult result = load(fixture("old_version_1_6_1.qpl"));
  ASSERT_EQ(result.store.primerCount(), 3);
  EXPECT_EQ(result.store.row(1)[kNameColumn], "first");
  EXPECT_EQ(result.store.row(2)[kNameColumn], "second");
  EXPECT_EQ(result.store.row(3)[kNameColumn], "third");
  EXPECT_TRUE(result.contentsChanged);
  EXPECT_EQ(result.store.LastUID(), 3);
  EXPECT_EQ(result.store.LastID(), "Pr0003");
  EXPECT_EQ(result.store.OwnerIndex(), (std::vector<std::string>{"", "Ann", "Bob"}));
  EXPECT_EQ(result.store.FamillyColors()[1], (FamilyColor{"255/0/0", "Actin"}));
  EXPECT_EQ(result.store.familyLabelOf(result.store.row(1)), "Actin");
}

// A file from before escaping keeps its bare ampersands as they are, and the first TM element read
// is the primer's own, not the one inside the details.
TEST(PrimerListLoad, AnOlderFileWithoutEscapesReadsAsItWasWritten) {
  const PrimerListLoadResult result = load(fixture("written_by_1_8_2.qpl"));
  ASSERT_EQ(result.store.primerCount(), 1);
  const PrimerRecord& record = result.store.row(1);
  EXPECT_EQ(record[kNameColumn], "Tm > 50 & GC ok");
  EXPECT_EQ(record[kOwnerColumn], "R&D lab");
  // The primer's own TM element comes before the one nested in the details.
  EXPECT_EQ(record[kTMColumn], "44");
  EXPECT_EQ(record[kDetailsColumn],
            "<Tm><TM>44.2</TM><class>1</class></Tm><GlobalNote>85</GlobalNote>"
            "<COMMENT>first line%LF%second line</COMMENT>");
  EXPECT_EQ(result.store.OwnerIndex(), (std::vector<std::string>{"", "R&D lab"}));
  EXPECT_EQ(result.store.LastUID(), 7);
  EXPECT_FALSE(result.contentsChanged);
}

// Only complete primers load and the rest are counted in one notice; the list then goes on to give
// the next new primer UID 0000003.
TEST(PrimerListLoad, AFileCutShortKeepsEveryCompletePrimerAndFreshUIDs) {
  const PrimerListLoadResult result = load(fixture("cut_short.qpl"), optionsFor("cut_short.qpl"));
  ASSERT_EQ(result.store.primerCount(), 2);
  EXPECT_EQ(result.store.row(2)[kNameColumn], "two");
  EXPECT_EQ(result.droppedPrimers, 1);
  ASSERT_EQ(result.notices.size(), 1u);
  EXPECT_EQ(result.notices[0],
            "1 primer(s) of cut_short.qpl could not be read (the file is cut short or a primer "
            "lacks its closing tag) and were left out; the other primers are loaded.");
  PrimerStore store = result.store;
  EXPECT_EQ(store.row(store.NewPrimerMethod())[kUIDColumn], "0000003");
}

// The primer without a closing tag is dropped, and the one after it still loads with its own UID.
TEST(PrimerListLoad, APrimerWithoutItsClosingTagDoesNotSwallowTheNext) {
  const PrimerListLoadResult result = load(fixture("missing_closing_tag.qpl"));
  ASSERT_EQ(result.store.primerCount(), 2);
  EXPECT_EQ(result.store.row(1)[kNameColumn], "kept");
  EXPECT_EQ(result.store.row(1)[kUIDColumn], "0000002");
  EXPECT_EQ(result.store.row(2)[kNameColumn], "also kept");
  EXPECT_EQ(result.droppedPrimers, 1);
  EXPECT_EQ(result.notices.size(), 1u);
}

// Worked trace: a keeps 5; b has none and gets 6; c's "5" repeats 5 when read as a number and gets
// 7; d keeps 2, unique though lower; e is replaced by 8 instead of the next UID overflowing. That
// makes three renumbered, and LastID follows the last row.
TEST(PrimerListLoad, MissingOrRepeatedUIDsAreReplacedAboveEveryUIDRead) {
  const std::string content = header(" 1.9.0") +
                              "<primer><UID>0000005</UID><ID>a</ID></primer>\n"
                              "<primer><ID>b</ID></primer>\n"
                              "<primer><UID>5</UID><ID>c</ID></primer>\n"
                              "<primer><UID>0000002</UID><ID>d</ID></primer>\n"
                              // A damaged UID must not make the next one overflow.
                              "<primer><UID>9223372036854775807</UID><ID>e</ID></primer>\n";
  const PrimerListLoadResult result = load(content);
  ASSERT_EQ(result.store.primerCount(), 5);
  EXPECT_EQ(result.store.row(1)[kUIDColumn], "0000005");
  EXPECT_EQ(result.store.row(2)[kUIDColumn], "0000006");
  EXPECT_EQ(result.store.row(3)[kUIDColumn], "0000007");
  EXPECT_EQ(result.store.row(4)[kUIDColumn], "0000002");
  EXPECT_EQ(result.store.row(5)[kUIDColumn], "0000008");
  EXPECT_EQ(result.renumberedPrimers, 3);
  EXPECT_TRUE(result.contentsChanged);
  EXPECT_EQ(result.store.LastUID(), 8);
  EXPECT_EQ(result.store.LastID(), "e");
}

// Each damaged text must either throw UserError or load records that all have a UID; any other
// exception fails the test.
TEST(PrimerListLoad, MalformedTextGivesAMessageOrAnEmptyList) {
  const std::string cases[] = {
      "",
      "\xFF\xFE garbage",
      header(" 1.9.0") + "<primer>",
      header(" 1.9.0") + "<primer></primer><primer><UID>",
      header(" 1.9.0") + "</primer><primer><UID>0000001</UID></primer>",
      "// Quillon Primer list created with Quillon <version> 1.9.0",
      header(" 1.9.0").substr(0, 80),
  };
  for (const std::string& content : cases) {
    try {
      const PrimerListLoadResult result = load(content);
      for (const PrimerRecord& record : result.store.primers()) {
        EXPECT_FALSE(record[kUIDColumn].empty());
      }
    } catch (const UserError&) {
    }
  }
}

// The empty owner item ends the list, so Bob is not read; the empty family item ends the families
// the same way.
TEST(PrimerListLoad, AnEmptyOwnerItemEndsTheOwners) {
  const std::string content =
      "// Quillon Primer list created with Quillon <version> 1.9.0</version>\n"
      "<OwnerIndex><item>Ann</item><item></item><item>Bob</item></OwnerIndex>\n"
      "<Familly><item><id>7</id><rgb>1/2/3</rgb><label>x</label></item><item></item></Familly>\n";
  const PrimerListLoadResult result = load(content);
  EXPECT_EQ(result.store.OwnerIndex(), (std::vector<std::string>{"", "Ann"}));
  // Families are numbered by their order in the file, whatever their id says.
  EXPECT_EQ(result.store.FamillyColors(), (std::vector<FamilyColor>{{}, {"1/2/3", "x"}}));
}

// When the file holds no primers, the UID and ID counters passed in carry over, so later primers
// do not restart at 1.
TEST(PrimerListLoad, AListWithoutPrimersKeepsTheCountersItReplaces) {
  PrimerListLoadOptions options = optionsFor("empty.qpl");
  options.previousLastUID = 41;
  options.previousLastID = "AB12";
  const PrimerListLoadResult result = LoadPrimerList(header(" 1.9.0"), options);
  EXPECT_EQ(result.store.primerCount(), 0);
  EXPECT_EQ(result.store.LastUID(), 41);
  EXPECT_EQ(result.store.LastID(), "AB12");
}

// Only the primer with empty L, Q and TM is rated; that changes the contents but sets no reRated,
// since no figure the user had is replaced.
TEST(PrimerListLoad, APrimerSavedWithoutItsFiguresIsRatedAsItIsRead) {
  PrimerListLoadOptions options = optionsFor("script.qpl");
  options.rater = [](PrimerRecord& record) { record[kTMColumn] = "58"; };
  const std::string content =
      header(" 1.9.0") +
      "<primer><UID>0000001</UID><Cat></Cat><ID>a</ID><SEQ>ACGTACGTACGTACGTACGT</SEQ><NAME>"
      "</NAME><OWNER></OWNER><L></L><Q></Q><TM></TM><details></details></primer>\n"
      "<primer><UID>0000002</UID><Cat></Cat><ID>b</ID><SEQ>ACGTACGTACGTACGTACGA</SEQ><NAME>"
      "</NAME><OWNER></OWNER><L>20</L><Q>80</Q><TM>61</TM><details></details></primer>\n";
  const PrimerListLoadResult result = LoadPrimerList(content, options);
  EXPECT_EQ(result.store.row(1)[kTMColumn], "58");
  EXPECT_EQ(result.store.row(2)[kTMColumn], "61");  // rated rows keep their figures
  EXPECT_TRUE(result.contentsChanged);
  EXPECT_FALSE(result.reRated);  // no notice: nothing the user rated changed
}

// The same parameters call the rater for no primer. Different parameters rate all three again,
// keep the new parameters and add a notice. With no rater, the file's parameters and ratings stay.
TEST(PrimerListLoad, OtherQualityParametersRateEveryPrimerAgain) {
  std::int64_t rated = 0;
  PrimerListLoadOptions options = optionsFor("old.qpl");
  options.rater = [&rated](PrimerRecord& record) {
    ++rated;
    record[kQualityColumn] = "rated";
  };
  const std::string content = fixture("old_version_1_6_1.qpl");

  const PrimerListLoadResult same = LoadPrimerList(content, options);
  EXPECT_EQ(rated, 0);
  EXPECT_FALSE(same.reRated);

  options.qualityParameters = "45/60/50/68";
  const PrimerListLoadResult other = LoadPrimerList(content, options);
  EXPECT_EQ(rated, 3);
  EXPECT_TRUE(other.reRated);
  EXPECT_TRUE(other.contentsChanged);
  EXPECT_EQ(other.store.row(3)[kQualityColumn], "rated");
  EXPECT_EQ(other.qualityParameters, "45/60/50/68");
  EXPECT_EQ(other.notices.back().substr(0, 34), "Your preferences about quality cal");

  options.rater = nullptr;  // without a rating the file's ratings and parameters stay
  const PrimerListLoadResult unrated = LoadPrimerList(content, options);
  EXPECT_EQ(unrated.qualityParameters, "40/60/50/68");
  EXPECT_EQ(unrated.store.row(1)[kQualityColumn], "90");
}

// readFamilies returns only the family list of a file, without loading its primers.
TEST(PrimerListLoad, FamiliesOfAnotherListAreReadAlone) {
  EXPECT_EQ(readFamilies(fixture("old_version_1_6_1.qpl")),
            (std::vector<FamilyColor>{{"255/0/0", "Actin"}}));
}

// Sequences of 12 to 18 letters and, every hundredth row, a name with markup characters, all
// written and read back unchanged.
TEST(PrimerListLoad, TenThousandPrimersComeBackAsTheyWereWritten) {
  PrimerStore store;
  for (int i = 0; i < 10000; ++i) {
    PrimerRecord& record = store.row(store.NewPrimerMethod());
    record[kSequenceColumn] = std::string("ACGTTGCAAGGCTTAACG").substr(0, 12 + i % 7);
    record[kNameColumn] = "primer " + std::to_string(i) + (i % 100 == 0 ? " <odd> & name" : "");
    record[kDetailsColumn] = "<GlobalNote>" + std::to_string(i % 101) + "</GlobalNote><COMMENT>c" +
                             std::to_string(i) + "</COMMENT>";
  }
  const PrimerListLoadResult result = load(PrimerListFileText(store, "40/60/50/68", "1.9.0"));
  ASSERT_EQ(result.store.primerCount(), 10000);
  EXPECT_TRUE(
      std::equal(store.primers().begin(), store.primers().end(), result.store.primers().begin()));
  EXPECT_EQ(result.store.LastUID(), 10000);
}

// Only <, > and & are escaped, and only their three entities are read back, one level at a time;
// &quot; and a bare & are left alone.
TEST(MarkupEscape, RoundTripsAndLeavesOtherAmpersands) {
  EXPECT_EQ(escapeMarkup("a<b>&c"), "a&lt;b&gt;&amp;c");
  EXPECT_EQ(unescapeMarkup("a&lt;b&gt;&amp;c"), "a<b>&c");
  EXPECT_EQ(unescapeMarkup("R&D &amp;lt; &quot; &"), "R&D &lt; &quot; &");
  const std::string tricky = "&amp; &lt;&&gt;;";
  EXPECT_EQ(unescapeMarkup(escapeMarkup(tricky)), tricky);
}

}  // namespace
}  // namespace quillon
