/*
 * Tests EnzymeListSession, which builds its enzyme list from a REBASE file, laid over by a saved
 * list file when one is attached, and handles ticks, supplier changes, saving, opening and
 * reinitialising. A session holds nothing until rebuild; a change sets the modified mark and
 * allows saving, and a save clears it. ScriptedPrompts answers the session's questions: answers
 * holds the chosen buttons, files the locations to save to, and told collects the messages shown.
 * A saved document holds its file until close, so tests close it before another session reads the
 * same file.
 */
#include "engine/session/enzyme_list_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/enzymes/enzyme_list_file.h"
#include "engine/io/file_io.h"
#include "tests/engine/documents/scripted_prompts.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The tests expect AatII, EcoRI, HindIII and XhoI in that order.
const fs::path kRebase = fs::path(QUILLON_TEST_DATA_DIR) / "enzymes" / "four_enzymes_rebase.txt";

std::vector<std::string> namesOf(const EnzymeListSession& session) {
  std::vector<std::string> names;
  for (const RestrictionEnzyme& enzyme : session.database().REArray) names.push_back(enzyme.Name);
  return names;
}

std::vector<bool> usedOf(const EnzymeListSession& session) {
  std::vector<bool> used;
  for (const RestrictionEnzyme& enzyme : session.database().REArray) used.push_back(enzyme.UseIt);
  return used;
}

class EnzymeListSessionTest : public testing::TemporaryFolderTest {
 protected:
  // A list file of the first two REBASE enzymes, AatII in stock.
  fs::path writeTwoEnzymeList(const std::string& name) {
    // A separate session builds the full list so the fixture's session stays unbuilt; only the
    // first two enzymes are kept, AatII ticked in stock, then written with Save2RE_File.
    EnzymeListSession other(kRebase, prompts_);
    other.rebuild();
    EnzymeDatabase database = other.database();
    database.REArray.resize(2);
    database.REArray[0].InStock = true;
    const fs::path file = folder_ / name;
    Save2RE_File(file, database);
    return file;
  }

  testing::ScriptedPrompts prompts_;
  // prompts_ is declared first, so it exists before session_ is built with it.
  EnzymeListSession session_{kRebase, prompts_};
};

TEST_F(EnzymeListSessionTest, BuildsFromRebaseWithoutAListFile) {
  EXPECT_FALSE(session_.isBuilt());
  session_.rebuild();
  EXPECT_TRUE(session_.isBuilt());
  EXPECT_EQ(namesOf(session_), (std::vector<std::string>{"AatII", "EcoRI", "HindIII", "XhoI"}));
  // EcoRI is sold by Q, N and B; the description gives one code=name line per supplier of AatII.
  EXPECT_EQ(supplierCodes(session_.enzyme(1)), "QNB");
  EXPECT_EQ(supplierDescription(session_.enzyme(0)),
            "B=Thermo Fisher Scientific\nN=New England Biolabs \n");
  // A fresh build from REBASE leaves nothing to save or reinitialise and shows no message.
  EXPECT_FALSE(session_.canSave());
  EXPECT_FALSE(session_.canReinitialise());
  EXPECT_TRUE(prompts_.told.empty());
}

TEST_F(EnzymeListSessionTest, ApplyChangesOnlyTheEnzymesOfTheSupplier) {
  struct Case {
    const char* code;
    bool use;
    std::vector<bool> used;
  };
  // From the cases, N sells AatII and EcoRI and Q sells EcoRI and XhoI; * reaches every enzyme.
  const Case cases[] = {
      {"*", false, {false, false, false, false}},
      {"N", false, {false, false, true, true}},
      {"n", false, {false, false, true, true}},  // letter case ignored
      {"Q", false, {true, false, true, false}},
      {"Z", false, {true, true, true, true}},  // sold by nobody: nothing changes
  };
  for (const Case& c : cases) {
    EnzymeListSession session(kRebase, prompts_);
    bool mark = false;
    // The mark is set through this callback, so it must be installed before the change.
    session.setModifiedMark([&mark](bool changed) { mark = changed; });
    session.rebuild();
    session.applyToSupplier(c.code, c.use);
    EXPECT_EQ(usedOf(session), c.used) << c.code;
    EXPECT_TRUE(mark) << c.code;
    EXPECT_TRUE(session.canSave());
    // Select gives them back.
    session.applyToSupplier(c.code, true);
    EXPECT_EQ(usedOf(session), (std::vector<bool>{true, true, true, true})) << c.code;
  }
}

TEST_F(EnzymeListSessionTest, TicksReachOnlyTheirEnzymeAndSurviveASaveAndOpen) {
  session_.rebuild();
  session_.setTick(2, EnzymeTick::InStock, true);
  session_.setTick(3, EnzymeTick::dCAPSvalidated, true);
  session_.setTick(0, EnzymeTick::UseIt, false);
  prompts_.files = {folder_ / "mine"};
  // The offered location has no extension; the file is saved as mine.qrl, the name the reader
  // opens.
  ASSERT_TRUE(session_.save(false));
  EXPECT_FALSE(session_.canSave());
  // With a file attached, reinitialising becomes possible.
  EXPECT_TRUE(session_.canReinitialise());
  ASSERT_TRUE(session_.document().close());  // lets go of its lock

  EnzymeListSession reader(kRebase, prompts_);
  reader.attachListFile(folder_ / "mine.qrl");
  reader.rebuild();
  // REBASE plus the saved list reproduces the whole array, ticks included.
  EXPECT_EQ(reader.database().REArray, session_.database().REArray);
  EXPECT_TRUE(EnzymeListSession::tickOf(reader.enzyme(2), EnzymeTick::InStock));
  EXPECT_TRUE(EnzymeListSession::tickOf(reader.enzyme(3), EnzymeTick::dCAPSvalidated));
  EXPECT_FALSE(EnzymeListSession::tickOf(reader.enzyme(0), EnzymeTick::UseIt));
  // The untouched EcoRI keeps its stock tick off.
  EXPECT_FALSE(EnzymeListSession::tickOf(reader.enzyme(1), EnzymeTick::InStock));
}

// Cancelling the save question of an Open used to rebuild the list from an emptied
// database, and the next save wrote an empty list over the user's file.
TEST_F(EnzymeListSessionTest, OpenCancelledAtTheSaveQuestionKeepsListAndFile) {
  const fs::path mine = writeTwoEnzymeList("mine.qrl");
  const fs::path other = writeTwoEnzymeList("other.qrl");
  const std::string mineText = readWholeFile(mine);
  session_.attachListFile(mine);
  session_.rebuild();
  session_.setTick(1, EnzymeTick::InStock, true);
  const EnzymeDatabase ticked = session_.database();

  // The save question comes before the open; cancelling it makes openList return false and keeps
  // the list, the attached file and the unsaved change.
  prompts_.answers = {3};  // Cancel
  EXPECT_FALSE(session_.openList(other));
  EXPECT_EQ(session_.database().REArray, ticked.REArray);
  // The attached file is stored as an absolute, normalised path.
  EXPECT_EQ(session_.document().mFolderItem(), fs::absolute(mine).lexically_normal());
  EXPECT_TRUE(session_.canSave());

  ASSERT_TRUE(session_.save(false));
  ASSERT_TRUE(session_.document().close());
  EnzymeListSession reader(kRebase, prompts_);
  reader.attachListFile(mine);
  reader.rebuild();
  EXPECT_EQ(reader.database().REArray, ticked.REArray);
  // The saved file now differs from the one first written, since it carries the tick on enzyme 1.
  EXPECT_NE(readWholeFile(mine), mineText);  // the tick was written, not an empty list
}

TEST_F(EnzymeListSessionTest, OpenReplacesTheListWithTheFilesEnzymes) {
  session_.rebuild();
  session_.setTick(3, EnzymeTick::InStock, true);
  const fs::path other = writeTwoEnzymeList("other.qrl");
  // Declining to save drops the tick on XhoI; the list then becomes the file's two enzymes with
  // AatII in stock, and nothing is left to save.
  prompts_.answers = {2};  // do not save the ticks
  ASSERT_TRUE(session_.openList(other));
  EXPECT_EQ(namesOf(session_), (std::vector<std::string>{"AatII", "EcoRI"}));
  EXPECT_TRUE(session_.enzyme(0).InStock);
  EXPECT_FALSE(session_.canSave());
  // Opening the same file again keeps its enzymes (it is not read a second time).
  ASSERT_TRUE(session_.openList(other));
  EXPECT_EQ(session_.size(), 2u);
  // A missing file changes nothing.
  EXPECT_FALSE(session_.openList(folder_ / "missing.qrl"));
  EXPECT_EQ(session_.size(), 2u);
}

TEST_F(EnzymeListSessionTest, AnUnsupportedListFallsBackToRebaseAndIsLetGo) {
  const fs::path old = folder_ / "old.qrl";
  // A list file with the right title but version 1.8.1 is refused: the list falls back to REBASE's
  // four enzymes, one message names the file, and the file is detached.
  saveFileAtomically(old, std::string(kEnzymeListTitle) + "\n#Version: 1.8.1\n#Suppliers:B=x;\n");
  session_.attachListFile(old);
  session_.rebuild();
  EXPECT_EQ(session_.size(), 4u);
  ASSERT_EQ(prompts_.told.size(), 1u);
  EXPECT_NE(prompts_.told[0].find("old.qrl"), std::string::npos);
  EXPECT_FALSE(session_.document().mFolderItem());
}

TEST_F(EnzymeListSessionTest, ReinitialiseForgetsTheFileAndSaveAsksWhere) {
  const fs::path mine = writeTwoEnzymeList("mine.qrl");
  session_.attachListFile(mine);
  session_.rebuild();
  session_.setTick(0, EnzymeTick::UseIt, false);
  // Reinitialising goes back to REBASE defaults: every enzyme used, none in stock, no file
  // attached.
  session_.reinitialise();
  EXPECT_EQ(session_.size(), 4u);
  EXPECT_EQ(usedOf(session_), (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(session_.enzyme(0).InStock);
  EXPECT_FALSE(session_.document().mFolderItem());
  // With no file attached saveInfo returns the text it was given; once saved it returns the new
  // file's path.
  EXPECT_EQ(session_.saveInfo("previous"), "previous");

  session_.setTick(1, EnzymeTick::InStock, true);
  prompts_.files = {folder_ / "new"};
  ASSERT_TRUE(session_.save(false));
  // No file was attached, so saving asks for exactly one location.
  EXPECT_EQ(prompts_.fileRequests.size(), 1u);
  EXPECT_EQ(session_.saveInfo("previous"), (folder_ / "new.qrl").string());
}

TEST_F(EnzymeListSessionTest, AMissingRebaseFileIsTold) {
  // A missing REBASE file leaves the list empty and shows kRebaseCorruptedMessage once.
  EnzymeListSession session(folder_ / "nowhere.txt", prompts_);
  session.rebuild();
  EXPECT_EQ(session.size(), 0u);
  ASSERT_EQ(prompts_.told.size(), 1u);
  EXPECT_EQ(prompts_.told[0], kRebaseCorruptedMessage);
}

}  // namespace
}  // namespace quillon
