/*
 * Tests QKFolderItem, a document bound to one file. The document writes a lock file beside its
 * file, a dot-prefixed sibling holding the owner's computer name and a date, before handing the
 * file to a load handler, and it releases that lock on close, reset or destruction. A copy that
 * finds another computer's lock asks whether to open read-only, in which case it polls with
 * TimerAction until the lock goes, or to force the lock. Saving runs a save handler, either in
 * place or under a chosen name, and moves the lock along. Questions, messages and file choices all
 * go through ScriptedPrompts, which answers from queued lists and records what was asked.
 */
#include "engine/documents/folder_item.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/user_error.h"
#include "tests/engine/documents/scripted_prompts.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// These answers are 1-based button positions. The save question offers Yes, No and Cancel, and the
// lock question offers read-only (OK) and Force unlock.
constexpr int kYes = 1, kNo = 2, kCancel = 3;
constexpr int kOpenReadOnly = 1, kForceUnlock = 2;

// A fixed clock makes the date written into each lock predictable.
const std::chrono::system_clock::time_point kLockMoment{std::chrono::seconds(1'800'000'000)};

// One copy of the program holding one document: its prompts, what its load handler got and
// what its save handler writes.
struct Copy {
  testing::ScriptedPrompts prompts;
  // Receives the content of the document at each successful load.
  std::vector<std::string> loads;
  // Receives every value passed to the modified-mark callback, in order.
  std::vector<bool> marks;
  // What the save handler writes. After a save, the document's content equals it.
  std::string contentToWrite = "saved list";
  // When set, the load handler throws a UserError, which the document reports as "the file:
  // <message>".
  bool refuseLoad = false;
  // When set, the save handler throws before writing, so the file keeps its old text.
  bool refuseWrite = false;
  std::unique_ptr<QKFolderItem> document;

  // The handlers capture this, so they read and write this Copy's fields. With withMark false, no
  // modified-mark callback is set, which stands for a document without a window.
  explicit Copy(std::string computer, bool withMark = true) {
    DocumentContext context;
    context.prompts = &prompts;
    if (withMark) context.modifiedMark = [this](bool changed) { marks.push_back(changed); };
    context.computerName = [computer] { return computer; };
    context.clock = [] { return kLockMoment; };
    // The document starts with no file, and its type is a display name plus a semicolon-separated
    // list of extensions.
    document = std::make_unique<QKFolderItem>(
        std::nullopt, DocumentFileType{"Quillon primer list", ".qpl;qpl"},
        [this](QKFolderItem& opened) {
          if (refuseLoad) throw UserError("this is not a primer list", "the file");
          loads.push_back(opened.myContent());
        },
        [this](const fs::path& file) {
          if (refuseWrite) throw UserError("the disk is full", file.string());
          saveFileAtomically(file, contentToWrite);
        },
        std::move(context));
  }
  // Lets tests call document methods straight through the Copy.
  QKFolderItem& operator*() { return *document; }
  QKFolderItem* operator->() { return document.get(); }
};

class DocumentTest : public testing::TemporaryFolderTest {
 protected:
  fs::path write(const std::string& name, const std::string& text) {
    const fs::path file = folder_ / name;
    saveFileAtomically(file, text);
    return file;
  }
  // A file's lock is named by putting a dot in front of the file's full name.
  fs::path lockOf(const std::string& name) { return folder_ / ("." + name); }
  static std::string read(const fs::path& file) { return readWholeFile(file); }
  static std::string lockOwner(const fs::path& lock) { return readLockFile(lock).owner; }
  // The names are sorted, and they include the dot-prefixed locks, so tests can compare the whole
  // folder at once.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// ---- Opening, locking, closing ----

TEST_F(DocumentTest, TheLockIsTakenBeforeLoadingAndReleasedOnClose) {
  // The lock holds the owner between OWNER tags and the lock date text between DATE tags, each on
  // its own line.
  const fs::path list = write("list.qpl", "primers");
  Copy bench("bench");
  ASSERT_TRUE(bench->Open(list));
  EXPECT_EQ(bench.loads, std::vector<std::string>{"primers"});
  EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::Owner);
  EXPECT_TRUE(bench->UserisTheOwner());
  EXPECT_TRUE(bench->FileIsOpen());
  EXPECT_EQ(bench->lockFile(), lockOf("list.qpl"));
  EXPECT_EQ(read(lockOf("list.qpl")),
            "<OWNER>bench</OWNER>\n<DATE>" + lockDateText(kLockMoment) + "</DATE>\n");
  EXPECT_EQ(bench->mySaveInfos(), list.string());
  // The document also keeps a 16-character hash.
  EXPECT_EQ(bench->hash().size(), 16u);

  // A clean close removes the lock and the content and asks nothing.
  EXPECT_TRUE(bench->close());
  EXPECT_FALSE(fs::exists(lockOf("list.qpl")));
  EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::NotOpen);
  EXPECT_TRUE(bench->myContent().empty());
  EXPECT_TRUE(bench.prompts.questions.empty());
}

// The load handler runs after the lock already exists, so loading always happens under a held
// lock.
TEST_F(DocumentTest, ALoadSeesItsLockAlreadyTaken) {
  const fs::path list = write("list.qpl", "primers");
  testing::ScriptedPrompts prompts;
  bool lockedWhileLoading = false;
  DocumentContext context;
  context.prompts = &prompts;
  QKFolderItem document(
      std::nullopt, {"Quillon primer list", ".qpl;qpl"},
      [&](QKFolderItem&) { lockedWhileLoading = fs::exists(lockOf("list.qpl")); },
      [](const fs::path&) {}, context);
  ASSERT_TRUE(document.Open(list));
  EXPECT_TRUE(lockedWhileLoading);
}

// A path with a "." component names the same file, so the second Open succeeds without loading
// again and keeps the lock.
TEST_F(DocumentTest, OpeningTheSameUnchangedFileAgainDoesNothing) {
  const fs::path list = write("list.qpl", "primers");
  Copy bench("bench");
  ASSERT_TRUE(bench->Open(list));
  ASSERT_TRUE(bench->Open(folder_ / "." / "list.qpl"));
  EXPECT_EQ(bench.loads.size(), 1u);
  EXPECT_TRUE(fs::exists(lockOf("list.qpl")));
}

// A missing file and a folder are both refused, and no lock is created for either.
TEST_F(DocumentTest, AMissingFileIsNotOpened) {
  Copy bench("bench");
  EXPECT_FALSE(bench->Open(folder_ / "missing.qpl"));
  EXPECT_FALSE(bench->Open(folder_));
  EXPECT_TRUE(entries().empty());
}

// The read-only answer leaves the foreign lock and starts polling. Force unlock replaces the lock
// with this copy's own. In both cases Owner and the opening date report the lock that was found.
TEST_F(DocumentTest, ALockHeldByAnotherComputerIsReadOrForced) {
  struct Case {
    int answer;
    ReadWriteMode mode;
    std::string lockOwnerAfter;
    bool polling;
  };
  for (const Case& c : {Case{kOpenReadOnly, ReadWriteMode::ReadOnly, "lab", true},
                        Case{kForceUnlock, ReadWriteMode::Owner, "bench", false}}) {
    SCOPED_TRACE(c.answer);
    const fs::path list = write("list.qpl", "primers");
    // Writes a foreign lock by hand, in the same format the document writes.
    saveFileAtomically(lockOf("list.qpl"),
                       "<OWNER>lab</OWNER>\n<DATE>Monday 7 December 2026 09:00:00</DATE>\n");
    Copy bench("bench");
    bench.prompts.answers = {c.answer};
    ASSERT_TRUE(bench->Open(list));
    EXPECT_EQ(bench.loads.size(), 1u);  // read-only does not stop the list from loading
    EXPECT_EQ(bench->myReadWriteMode(), c.mode);
    EXPECT_EQ(bench->isPollingForeignLock(), c.polling);
    EXPECT_EQ(lockOwner(lockOf("list.qpl")), c.lockOwnerAfter);
    EXPECT_EQ(bench->Owner(), "lab");
    EXPECT_EQ(bench->InfoDateOuvertureFichier(), "Monday 7 December 2026 09:00:00");
    ASSERT_EQ(bench.prompts.questions.size(), 1u);
    const DocumentQuestion& question = bench.prompts.questions[0];
    // Question, detail and buttons are compared verbatim, since users see exactly this text.
    EXPECT_EQ(question.message,
              "The file \"list.qpl\" is yet used  by lab since Monday 7 December 2026 "
              "09:00:00.\nIt will be open in Read-Only mode.");
    EXPECT_EQ(question.detail,
              "(Force unlock only when it seems that Quillon failed to unlock it previously)");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"OK", "Force unlock"}));
    ASSERT_TRUE(bench->close());
    // Closing never deletes a lock this copy did not write.
    EXPECT_EQ(fs::exists(lockOf("list.qpl")), c.answer == kOpenReadOnly);
    // Clears any lock left behind so the next case starts with a free file.
    fs::remove(lockOf("list.qpl"));
  }
}

// The locks are named after the full file names (.v1.qpl and .v1.2.qpl), so the two copies do not
// clash even though both short names are "v1".
TEST_F(DocumentTest, TwoFilesWithTheSameShortNameHaveTheirOwnLocks) {
  const fs::path first = write("v1.qpl", "one");
  const fs::path second = write("v1.2.qpl", "two");
  Copy bench("bench"), lab("lab");
  ASSERT_TRUE(bench->Open(first));
  ASSERT_TRUE(lab->Open(second));
  EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::Owner);
  EXPECT_EQ(lab->myReadWriteMode(), ReadWriteMode::Owner);
  EXPECT_TRUE(lab.prompts.questions.empty());
  EXPECT_EQ(entries(), (std::vector<std::string>{".v1.2.qpl", ".v1.qpl", "v1.2.qpl", "v1.qpl"}));
  EXPECT_EQ(bench->ShortName(), "v1");
  EXPECT_EQ(lab->ShortName(), "v1");
}

// A refused load drops the document that was open too: no file, no ownership and no lock of either
// file remain.
TEST_F(DocumentTest, ARefusedLoadLeavesNoLockAndNoFile) {
  const fs::path good = write("good.qpl", "primers");
  const fs::path bad = write("bad.qpl", "garbage");
  Copy bench("bench");
  ASSERT_TRUE(bench->Open(good));
  bench.refuseLoad = true;
  EXPECT_FALSE(bench->Open(bad));
  EXPECT_EQ(bench.prompts.told, std::vector<std::string>{"the file: this is not a primer list"});
  EXPECT_EQ(entries(), (std::vector<std::string>{"bad.qpl", "good.qpl"}));
  EXPECT_FALSE(bench->mFolderItem().has_value());
  EXPECT_FALSE(bench->FileIsOpen());
  EXPECT_FALSE(bench->UserisTheOwner());
  EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::NotOpen);
  EXPECT_FALSE(bench->lockFile().has_value());
}

// The file type here adds a 32-byte size limit and a description for messages. A 64-byte file is
// refused before the load handler runs and before any lock is written.
TEST_F(DocumentTest, AFileTooLargeForItsTypeIsRefusedBeforeLoading) {
  const fs::path list = write("list.qpl", std::string(64, 'A'));
  testing::ScriptedPrompts prompts;
  DocumentContext context;
  context.prompts = &prompts;
  bool loaded = false;
  QKFolderItem document(
      std::nullopt, {"Quillon primer list", ".qpl;qpl", 32, "a primer list"},
      [&](QKFolderItem&) { loaded = true; }, [](const fs::path&) {}, context);
  EXPECT_FALSE(document.Open(list));
  EXPECT_FALSE(loaded);
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_NE(prompts.told[0].find("a primer list can hold at most"), std::string::npos)
      << prompts.told[0];
  EXPECT_EQ(entries(), std::vector<std::string>{"list.qpl"});
}

// Opening another file while changed first asks the save question. Cancel leaves the current file,
// its lock and its change flag as they were, and the other file is never locked.
TEST_F(DocumentTest, CancellingTheSavePromptOfOpenChangesNothing) {
  const fs::path current = write("current.qpl", "current");
  const fs::path other = write("other.qpl", "other");
  Copy bench("bench");
  ASSERT_TRUE(bench->Open(current));
  bench->SetContentsChanged(true);
  bench.prompts.answers = {kCancel};
  EXPECT_FALSE(bench->Open(other));
  EXPECT_EQ(bench->mFolderItem(), current);
  EXPECT_TRUE(bench->ContentsChanged());
  EXPECT_TRUE(bench->FileIsOpen());
  EXPECT_EQ(bench.loads.size(), 1u);
  EXPECT_TRUE(fs::exists(lockOf("current.qpl")));
  EXPECT_FALSE(fs::exists(lockOf("other.qpl")));
}

// ---- The save question on closing ----

TEST_F(DocumentTest, ClosingAsksToSaveOnlyAChangedDocument) {
  // closed is what close returns, and fileAfter is the list's text afterwards. A refused write
  // fails the close just as Cancel does.
  struct Case {
    std::string name;
    bool changed;
    std::vector<int> answers;
    bool refuseWrite;
    bool closed;
    std::string fileAfter;
  };
  const std::vector<Case> cases = {
      {"unchanged", false, {}, false, true, "original"},
      {"no", true, {kNo}, false, true, "original"},
      {"yes", true, {kYes}, false, true, "saved list"},
      {"cancel", true, {kCancel}, false, false, "original"},
      {"yes, write refused", true, {kYes}, true, false, "original"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path list = write("list.qpl", "original");
    Copy bench("bench");
    ASSERT_TRUE(bench->Open(list));
    bench->SetContentsChanged(c.changed);
    bench.refuseWrite = c.refuseWrite;
    // Queues the answers for the save question, one per case entry.
    bench.prompts.answers = {c.answers.begin(), c.answers.end()};
    EXPECT_EQ(bench->close(), c.closed);
    EXPECT_EQ(read(list), c.fileAfter);
    EXPECT_EQ(fs::exists(lockOf("list.qpl")), !c.closed);
    EXPECT_EQ(bench->FileIsOpen(), !c.closed);
    // A close that fails keeps both the lock and the change flag.
    EXPECT_EQ(bench->ContentsChanged(), !c.closed);
    EXPECT_EQ(bench.prompts.questions.size(), c.answers.size());
    if (!c.answers.empty()) {
      const DocumentQuestion& question = bench.prompts.questions[0];
      EXPECT_EQ(question.message,
                "You are about to close the file list (of type Quillon primer list) that you "
                "have modified. Do you want to save the changes?");
      // The save question shows the short name "list" and the type name, and Cancel is button 3.
      EXPECT_EQ(question.buttons, (std::vector<std::string>{"Yes", "Non", "Cancel"}));
      EXPECT_EQ(question.cancelButton, 3);
    }
    // Destroying the document releases whatever it still holds before the next case writes the
    // same file.
    bench.document.reset();
    fs::remove(list);
  }
}

// The quit closes the primer list and the enzyme list as one: a Cancel on the second question
// leaves the first list open and still changed, though its own answer was No.
TEST_F(DocumentTest, ClosingTogetherAsksEveryQuestionBeforeReleasingAny) {
  const fs::path primers = write("primers.qpl", "original");
  const fs::path enzymes = write("enzymes.qrl", "original");
  Copy first("bench");
  Copy second("bench");
  ASSERT_TRUE(first->Open(primers));
  ASSERT_TRUE(second->Open(enzymes));
  first->SetContentsChanged(true);
  second->SetContentsChanged(true);
  first.prompts.answers = {kNo};
  second.prompts.answers = {kCancel};
  QKFolderItem* both[] = {first.document.get(), second.document.get()};
  // Every question is asked before any document is released, so one Cancel keeps both documents
  // open.
  EXPECT_FALSE(closeDocumentsTogether(both));
  EXPECT_TRUE(first->FileIsOpen());
  EXPECT_TRUE(first->ContentsChanged());
  EXPECT_TRUE(second->ContentsChanged());
  EXPECT_TRUE(fs::exists(lockOf("primers.qpl")));

  // With no Cancel, each answer is applied: the first list is saved, the second is not, and both
  // locks are gone.
  first.prompts.answers = {kYes};
  second.prompts.answers = {kNo};
  EXPECT_TRUE(closeDocumentsTogether(both));
  EXPECT_EQ(read(primers), "saved list");
  EXPECT_EQ(read(enzymes), "original");
  EXPECT_FALSE(first->FileIsOpen());
  EXPECT_FALSE(second->FileIsOpen());
  EXPECT_FALSE(fs::exists(lockOf("primers.qpl")));
  EXPECT_FALSE(fs::exists(lockOf("enzymes.qrl")));
}

// A list with no file that is closed with Yes asks for a file. The suggested name is the type name
// plus the first extension. Choosing no file cancels the close and sets the cancel flag, and
// nothing is written.
TEST_F(DocumentTest, YesThenCancellingTheFileChoiceKeepsANewListOpen) {
  Copy bench("bench");
  bench->SetContentsChanged(true);
  bench.prompts.answers = {kYes};
  bench.prompts.files = {std::nullopt};
  EXPECT_FALSE(bench->close());
  EXPECT_TRUE(bench->ContentsChanged());
  EXPECT_TRUE(bench->UserCancelFlag());
  ASSERT_EQ(bench.prompts.fileRequests.size(), 1u);
  EXPECT_EQ(bench.prompts.fileRequests[0].title, "Save a Quillon primer list file");
  EXPECT_EQ(bench.prompts.fileRequests[0].suggested, "Quillon primer list.qpl");
  EXPECT_TRUE(entries().empty());
}

// reset names a file without opening or locking it, yet a changed document still asks before
// closing.
TEST_F(DocumentTest, ChangesToAListNamedButNeverOpenedAreAskedAbout) {
  Copy bench("bench");
  bench->reset(folder_ / "named.qpl");
  EXPECT_TRUE(bench->close());  // nothing changed: nothing asked
  bench->SetContentsChanged(true);
  bench.prompts.answers = {kCancel};
  EXPECT_FALSE(bench->close());
  EXPECT_EQ(bench.prompts.questions.size(), 1u);
  EXPECT_TRUE(bench->ContentsChanged());
}

// Every change of the flag is passed to the mark, false included. Without a mark callback the flag
// is still kept.
TEST_F(DocumentTest, TheModifiedMarkFollowsTheChangeFlag) {
  Copy bench("bench");
  bench->SetContentsChanged(true);
  bench->SetContentsChanged(false);
  EXPECT_EQ(bench.marks, (std::vector<bool>{true, false}));

  Copy windowless("bench", /*withMark=*/false);
  windowless->SetContentsChanged(true);
  EXPECT_TRUE(windowless->ContentsChanged());
}

// ---- Saving ----

TEST_F(DocumentTest, SavingUnderAnotherNameMovesTheLock) {
  const fs::path old = write("old.qpl", "old");
  Copy bench("bench");
  ASSERT_TRUE(bench->Open(old));
  bench.prompts.files = {folder_ / "new"};
  ASSERT_TRUE(bench->Save(true));
  const fs::path renamed = folder_ / "new.qpl";
  EXPECT_EQ(bench.prompts.fileRequests[0].suggested, folder_ / "old copy.qpl");
  EXPECT_EQ(bench->mFolderItem(), renamed);
  EXPECT_EQ(read(renamed), "saved list");
  EXPECT_EQ(bench->myContent(), "saved list");
  EXPECT_EQ(entries(), (std::vector<std::string>{".new.qpl", "new.qpl", "old.qpl"}));
  EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::Owner);

  // A plain save now writes in place, asking nothing.
  bench.contentToWrite = "again";
  // Once saved under the new name, a plain save writes there without asking for a file.
  ASSERT_TRUE(bench->Save(false));
  EXPECT_EQ(read(renamed), "again");
  EXPECT_EQ(bench.prompts.fileRequests.size(), 1u);

  // Closing releases the lock of the file saved last.
  ASSERT_TRUE(bench->close());
  EXPECT_EQ(entries(), (std::vector<std::string>{"new.qpl", "old.qpl"}));
}

// A plain save of a list that has no file asks for one. The chosen "fresh.QPL" is kept as given,
// with no extra extension, and then locked.
TEST_F(DocumentTest, ANewListIsLockedOnceSaved) {
  Copy bench("bench");
  bench->SetContentsChanged(true);
  bench.prompts.files = {folder_ / "fresh.QPL"};
  ASSERT_TRUE(bench->Save(false));
  EXPECT_EQ(entries(), (std::vector<std::string>{".fresh.QPL", "fresh.QPL"}));
  EXPECT_FALSE(bench->ContentsChanged());
  EXPECT_TRUE(bench->FileIsOpen());
  EXPECT_TRUE(bench->UserisTheOwner());
}

// Saving onto a file whose lock belongs to another computer is refused with a message. The other
// file, its lock and this document's own file, lock and changes all stay as they were.
TEST_F(DocumentTest, SavingOntoAFileAnotherComputerHoldsIsRefused) {
  const fs::path mine = write("mine.qpl", "mine");
  const fs::path theirs = write("theirs.qpl", "theirs");
  Copy bench("bench"), lab("lab");
  ASSERT_TRUE(lab->Open(theirs));
  ASSERT_TRUE(bench->Open(mine));
  bench->SetContentsChanged(true);
  bench.prompts.files = {theirs};
  EXPECT_FALSE(bench->Save(true));
  EXPECT_EQ(bench.prompts.told, std::vector<std::string>{
                                    "You can't overwrite this file that is used by someone else!"});
  EXPECT_EQ(read(theirs), "theirs");
  EXPECT_EQ(lockOwner(lockOf("theirs.qpl")), "lab");
  EXPECT_EQ(bench->mFolderItem(), mine);
  EXPECT_TRUE(bench->ContentsChanged());
  EXPECT_TRUE(fs::exists(lockOf("mine.qpl")));
}

// From a read-only copy, a plain save asks where to save. Picking the locked file itself is
// refused, and the next answer is used by the second Save. Taking another name makes this copy the
// owner of that file, stops the polling and leaves the other computer's lock alone.
TEST_F(DocumentTest, AReadOnlyCopySavesOnlyUnderAnotherName) {
  const fs::path list = write("list.qpl", "list");
  Copy bench("bench"), lab("lab");
  ASSERT_TRUE(lab->Open(list));
  bench.prompts.answers = {kOpenReadOnly};
  ASSERT_TRUE(bench->Open(list));
  bench->SetContentsChanged(true);

  // A plain save asks where: the same file is refused, another name is taken.
  bench.prompts.files = {list, folder_ / "mine.qpl"};
  EXPECT_FALSE(bench->Save(false));
  EXPECT_EQ(read(list), "list");
  ASSERT_TRUE(bench->Save(false));
  EXPECT_EQ(bench.prompts.fileRequests.size(), 2u);
  EXPECT_EQ(bench->mFolderItem(), folder_ / "mine.qpl");
  EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::Owner);
  EXPECT_FALSE(bench->isPollingForeignLock());
  EXPECT_EQ(lockOwner(lockOf("list.qpl")), "lab");
  EXPECT_EQ(lockOwner(lockOf("mine.qpl")), "bench");
}

// A write the handler refuses keeps the changes, the mark, the file and the lock. Under another
// name, neither other.qpl nor its lock is left behind.
TEST_F(DocumentTest, ARefusedWriteKeepsTheChangesTheFileAndTheLock) {
  struct Case {
    std::string name;
    bool saveAs;
  };
  for (const Case& c : {Case{"in place", false}, Case{"under another name", true}}) {
    SCOPED_TRACE(c.name);
    const fs::path list = write("list.qpl", "list");
    Copy bench("bench");
    ASSERT_TRUE(bench->Open(list));
    bench->SetContentsChanged(true);
    bench.refuseWrite = true;
    if (c.saveAs) bench.prompts.files = {folder_ / "other.qpl"};
    EXPECT_FALSE(bench->Save(c.saveAs));
    ASSERT_EQ(bench.prompts.told.size(), 1u);
    EXPECT_NE(bench.prompts.told[0].find("the disk is full"), std::string::npos);
    EXPECT_TRUE(bench->ContentsChanged());
    EXPECT_EQ(bench.marks.back(), true);
    EXPECT_EQ(bench->mFolderItem(), list);
    EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::Owner);
    EXPECT_EQ(entries(), (std::vector<std::string>{".list.qpl", "list.qpl"}));
    bench.document.reset();
    fs::remove(list);
  }
}

// Once another copy forces the lock, the first copy loses its ownership. It may neither remove the
// file nor save in place.
TEST_F(DocumentTest, AForcedCopyKeepsItsLockAgainstTheCopyItReplaced) {
  const fs::path list = write("list.qpl", "list");
  Copy bench("bench"), lab("lab");
  ASSERT_TRUE(bench->Open(list));
  lab.prompts.answers = {kForceUnlock};
  ASSERT_TRUE(lab->Open(list));

  // The first copy no longer holds the file: it may not save in place, and closing it
  // leaves the lock of the copy that took over.
  bench->SetContentsChanged(true);
  // The queued answers serve the two closes that follow: Yes for the first, No for the second.
  bench.prompts.answers = {kYes, kNo};
  EXPECT_FALSE(bench->canOfferRemoval());
  EXPECT_FALSE(bench->Save(false));
  EXPECT_EQ(read(list), "list");
  EXPECT_FALSE(bench->close());  // Yes: the save is refused again
  EXPECT_TRUE(bench->close());   // No
  EXPECT_EQ(lockOwner(lockOf("list.qpl")), "lab");
}

// Each case stops lock files from being written. The document then opens in ReadOnlyVolume mode
// with one message and no question, and closing it leaves the list in place.
TEST_F(DocumentTest, AFolderThatRefusesLockFilesOpensTheListWithoutOne) {
  struct Case {
    std::string name;
    std::function<bool()> blockLocks;  // false where this user cannot be stopped
  };
  const std::vector<Case> cases = {
      {"read-only folder",
       [this] {
         // The superuser ignores folder permissions, so that case cannot block locks and is
         // skipped.
         if (::geteuid() == 0) return false;  // the superuser writes into any folder
         fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
         return true;
       }},
      {"folders in the way",
       [this] {
         // Directories with these names stand where files would be written.
         fs::create_directory(folder_ / ".list.qpl");
         fs::create_directory(folder_ / "__list.qpl");
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path list = write("list.qpl", "list");
    // Skips a case that could not block locks for this user.
    if (!c.blockLocks()) continue;
    Copy bench("bench");
    ASSERT_TRUE(bench->Open(list));
    EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::ReadOnlyVolume);
    EXPECT_FALSE(bench->Unlocked());
    EXPECT_FALSE(bench->UserisTheOwner());
    EXPECT_TRUE(bench.prompts.questions.empty());
    EXPECT_EQ(bench.prompts.told,
              std::vector<std::string>{
                  "You are not allowed to write into the primer list parent folder : you can't "
                  "save any changes (except by saving as...)"});
    EXPECT_FALSE(bench->canOfferRemoval());
    ASSERT_TRUE(bench->close());
    EXPECT_TRUE(fs::exists(list));
    // Restores write permission so the clean-up below, and the removal of the temporary folder,
    // can work.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    // remove_all also removes the directories that the second case put in the way.
    for (const std::string& name : entries()) fs::remove_all(folder_ / name);
  }
}

// ---- Waiting for another computer's lock ----

TEST_F(DocumentTest, AWaitingCopyLearnsHowTheOtherLeftTheFile) {
  struct Case {
    std::string name;
    bool otherChangesFile;
    bool localChanges;
    std::string message;
    ReadWriteMode modeAfter;
  };
  const std::vector<Case> cases = {
      {"unchanged", false, false,
       "The file \"list.qpl\" you have loaded has been now closed by lab. Since lab has not "
       "modified the file you can modify and save it without any risk. ",
       ReadWriteMode::Owner},
      {"changed there", true, false,
       "The file \"list.qpl\" you have loaded  but not modifed has been modified  and closed "
       "by lab. You should load the modified file.",
       ReadWriteMode::ReadOnly},
      {"changed on both", true, true,
       "The file \"list.qpl\" you have loaded and modifed has been also modified  and closed by "
       "lab. You should save it with an other file name to avoid conflict or you can choos to "
       "open the version modified by lab (using the appropriate menu / button).",
       ReadWriteMode::ReadOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path list = write("list.qpl", "list");
    Copy bench("bench"), lab("lab");
    ASSERT_TRUE(lab->Open(list));
    bench.prompts.answers = {kOpenReadOnly};
    ASSERT_TRUE(bench->Open(list));
    bench->SetContentsChanged(c.localChanges);

    // While the foreign lock is still present, a poll neither reports anything nor stops polling.
    bench->TimerAction();  // still locked: nothing happens
    EXPECT_TRUE(bench->isPollingForeignLock());
    EXPECT_TRUE(bench.prompts.told.empty());

    if (c.otherChangesFile) {
      lab->SetContentsChanged(true);
      // The other copy's save changes the file, which is how the waiting copy learns the file was
      // modified.
      ASSERT_TRUE(lab->Save(false));
    }
    ASSERT_TRUE(lab->close());
    bench->TimerAction();
    EXPECT_FALSE(bench->isPollingForeignLock());
    EXPECT_EQ(bench.prompts.told, std::vector<std::string>{c.message});
    EXPECT_EQ(bench->myReadWriteMode(), c.modeAfter);
    // The copy that takes over writes its own lock, so the other now opens read-only.
    EXPECT_EQ(fs::exists(lockOf("list.qpl")), c.modeAfter == ReadWriteMode::Owner);
    EXPECT_EQ(bench->canOfferRemoval(), c.modeAfter == ReadWriteMode::Owner);
    // Destroying the document removes the lock it took over, if any.
    bench.document.reset();
    EXPECT_FALSE(fs::exists(lockOf("list.qpl")));
    fs::remove(list);
  }
}

// Each poll reads the lock again. If a third computer locked the file in between, Owner follows
// it, and the final message names that computer before this copy takes the lock.
TEST_F(DocumentTest, AWaitingCopyNamesTheLastCopyThatHeldTheFile) {
  const fs::path list = write("list.qpl", "list");
  Copy bench("bench"), lab("lab"), desk("desk");
  ASSERT_TRUE(lab->Open(list));
  bench.prompts.answers = {kOpenReadOnly};
  ASSERT_TRUE(bench->Open(list));
  ASSERT_TRUE(lab->close());
  ASSERT_TRUE(desk->Open(list));  // before the waiting copy looked again
  bench->TimerAction();
  EXPECT_TRUE(bench->isPollingForeignLock());
  EXPECT_EQ(bench->Owner(), "desk");
  ASSERT_TRUE(desk->close());
  bench->TimerAction();
  ASSERT_EQ(bench.prompts.told.size(), 1u);
  EXPECT_NE(bench.prompts.told[0].find("closed by desk"), std::string::npos);
  EXPECT_EQ(lockOwner(lockOf("list.qpl")), "bench");
}

// When the file has vanished, a plain save reports that its folder is unavailable and asks for a
// file, suggesting "<short name> copy.qpl" without a folder. Only the new file and its lock remain
// afterwards; the old lock is gone too.
TEST_F(DocumentTest, AFileThatVanishedIsSavedWhereTheUserChooses) {
  const fs::path list = write("list.qpl", "list");
  Copy bench("bench");
  ASSERT_TRUE(bench->Open(list));
  fs::remove(list);  // as when the network volume holding it went away
  bench->SetContentsChanged(true);
  bench.prompts.files = {folder_ / "rescued.qpl"};
  ASSERT_TRUE(bench->Save(false));
  EXPECT_EQ(bench.prompts.told,
            std::vector<std::string>{"The volume " + folder_.string() +
                                     " is not available. Try to connect it again or choose an "
                                     "other one."});
  ASSERT_EQ(bench.prompts.fileRequests.size(), 1u);
  EXPECT_EQ(bench.prompts.fileRequests[0].suggested, "list copy.qpl");
  EXPECT_EQ(entries(), (std::vector<std::string>{".rescued.qpl", "rescued.qpl"}));
  EXPECT_EQ(bench->mFolderItem(), folder_ / "rescued.qpl");
}

// ---- Removal ----

TEST_F(DocumentTest, OnlyTheOwnerMayRemoveTheFile) {
  const fs::path list = write("list.qpl", "list");
  Copy bench("bench"), lab("lab");
  ASSERT_TRUE(bench->Open(list));
  lab.prompts.answers = {kOpenReadOnly};
  ASSERT_TRUE(lab->Open(list));

  EXPECT_FALSE(lab->canOfferRemoval());
  EXPECT_FALSE(lab->removeFromDisk());
  EXPECT_TRUE(fs::exists(list));

  ASSERT_TRUE(bench->canOfferRemoval());
  EXPECT_TRUE(bench->removeFromDisk());
  EXPECT_TRUE(entries().empty());
  EXPECT_FALSE(bench->mFolderItem().has_value());
  EXPECT_EQ(bench->myReadWriteMode(), ReadWriteMode::NotOpen);
  EXPECT_FALSE(bench->removeFromDisk());
}

// Destroying a document without closing it still removes its lock.
TEST_F(DocumentTest, ADocumentDroppedWithoutClosingLeavesNoLock) {
  const fs::path list = write("list.qpl", "list");
  {
    Copy bench("bench");
    ASSERT_TRUE(bench->Open(list));
    ASSERT_TRUE(fs::exists(lockOf("list.qpl")));
  }
  EXPECT_EQ(entries(), std::vector<std::string>{"list.qpl"});
}

// Resetting to no file releases the lock and leaves the file. The short name falls back to the
// type name, GetSaveInfo returns the default it is given, and GetFile reports no file.
TEST_F(DocumentTest, ResetToNoFileReleasesTheLock) {
  const fs::path list = write("list.qpl", "list");
  Copy bench("bench");
  ASSERT_TRUE(bench->Open(list));
  bench->reset(std::nullopt);
  EXPECT_EQ(entries(), std::vector<std::string>{"list.qpl"});
  EXPECT_EQ(bench->ShortName(), "Quillon primer list");
  EXPECT_EQ(bench->GetSaveInfo("none"), "none");
  EXPECT_FALSE(bench->GetFile());
}

// A short name stops at the first dot after the first character, so v1.2.qpl gives "v1" while
// .hidden.qpl keeps ".hidden". The extension code is always the first listed extension, whatever
// the file's own.
TEST(DocumentNames, ShortNameStopsAtTheFirstDot) {
  struct Case {
    std::string file;
    std::string shortName;
  };
  testing::ScriptedPrompts prompts;
  DocumentContext context;
  context.prompts = &prompts;
  for (const Case& c : {Case{"/lists/list.qpl", "list"}, Case{"/lists/v1.2.qpl", "v1"},
                        Case{"/lists/plain", "plain"}, Case{"/lists/.hidden.qpl", ".hidden"}}) {
    // The handlers are left empty because these documents are only named, never opened or saved.
    QKFolderItem document(fs::path(c.file), {"Quillon primer list", ".qpl;qpl"}, {}, {}, context);
    EXPECT_EQ(document.ShortName(), c.shortName) << c.file;
    EXPECT_EQ(document.ExtensionCode(), ".qpl");
  }
}

}  // namespace
}  // namespace quillon
