/*
 * Tests a primer list saved and opened through a document that delegates loading and saving to
 * PrimerListDocument and asks its questions through scripted prompts. One window saves a list that
 * a second opens. Loading rates the list again and marks it changed when the saved quality ranges
 * differ from the workspace's. A file in an older format is refused, with the store untouched and
 * no lock file left.
 */
#include "engine/session/primer_list_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/analysis/quality_parameters.h"
#include "engine/io/file_io.h"
#include "tests/engine/documents/scripted_prompts.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// A window's primer list: its store, the workspace it rates with and its document.
struct ListWindow {
  // The members are constructed in this order: list needs store and workspace, and document needs
  // list's handlers and the address of prompts, so they must be declared first.
  PrimerStore store;
  Workspace workspace;
  testing::ScriptedPrompts prompts;
  PrimerListDocument list{store, workspace};
  QKFolderItem document;

  // No file yet: the document starts without a folder item.
  ListWindow()
      : document(std::nullopt, primerListFileType(LocalizedTexts::englishDefaults()),
                 list.loadHandler(), list.saveHandler(), contextWith(prompts)) {}

  // Keeps only a pointer to prompts, which lives in the same window as the document using it.
  static DocumentContext contextWith(DocumentPrompts& prompts) {
    DocumentContext context;
    context.prompts = &prompts;
    return context;
  }
};

// Quality "as saved" and Tm 55 are values a new rating would overwrite, so a test can tell whether
// the list was rated again.
PrimerStore twoPrimers() {
  PrimerStore store;
  store.addOwner("Ann");
  for (const char* sequence : {"ACGTACGTACGTACGTAC", "GGCCTTAAGGCCTTAAGG"}) {
    PrimerRecord& record = store.row(store.NewPrimerMethod());
    record[kSequenceColumn] = sequence;
    record[kOwnerColumn] = "Ann";
    record[kQualityColumn] = "as saved";
    record[kTMColumn] = "55";
  }
  return store;
}

class PrimerListDocumentTest : public testing::TemporaryFolderTest {};

TEST_F(PrimerListDocumentTest, AListSavedByOneWindowOpensInAnother) {
  ListWindow first;
  first.store = twoPrimers();
  first.document.SetContentsChanged(true);
  // The scripted answer to the save dialog; the file is written with .qpl added.
  first.prompts.files = {folder_ / "primers"};
  ASSERT_TRUE(first.document.Save(false));
  const fs::path file = folder_ / "primers.qpl";
  ASSERT_TRUE(fs::exists(file));
  ASSERT_TRUE(first.document.close());

  ListWindow second;
  ASSERT_TRUE(second.document.Open(file));
  EXPECT_EQ(second.store.primerCount(), 2);
  EXPECT_EQ(second.store.row(2)[kSequenceColumn], "GGCCTTAAGGCCTTAAGG");
  EXPECT_EQ(second.store.row(2)[kQualityColumn], "as saved");
  EXPECT_EQ(second.store.OwnerIndex().back(), "Ann");
  EXPECT_FALSE(second.document.ContentsChanged());
  EXPECT_TRUE(second.list.loadNotices().empty());
  // The list keeps the workspace's ranges as text, so the saved quality stays as it was and
  // nothing is marked changed.
  EXPECT_EQ(second.list.PrimerListQualityParameter(),
            QualityparametersAsString(second.workspace.qualitySettings()));
}

TEST_F(PrimerListDocumentTest, AListRatedUnderOtherRangesIsRatedAgainAndMarkedChanged) {
  ListWindow first;
  first.store = twoPrimers();
  // Saves straight to the path, without the document or its prompts.
  first.list.save(folder_ / "primers.qpl");

  ListWindow second;
  QualitySettings stricter = second.workspace.qualitySettings();
  // A GC minimum differing from the one saved in the file makes loading rate every primer again.
  stricter.GCmin = 45;
  second.workspace.setQualitySettings(stricter);
  ASSERT_TRUE(second.document.Open(folder_ / "primers.qpl"));
  EXPECT_NE(second.store.row(1)[kQualityColumn], "as saved");
  EXPECT_TRUE(second.document.ContentsChanged());
  ASSERT_EQ(second.list.loadNotices().size(), 1u);
  EXPECT_EQ(second.list.loadNotices()[0].substr(0, 34), "Your preferences about quality cal");
  EXPECT_EQ(second.list.PrimerListQualityParameter(), QualityparametersAsString(stricter));
}

TEST_F(PrimerListDocumentTest, ARefusedListLeavesTheStoreAndTakesNoLock) {
  const fs::path old = folder_ / "old.qpl";
  // A file in a format the reader refuses.
  saveFileAtomically(old,
                     "// Quillon Primer list created with Quillon <version> 1.4.9</version>"
                     "<parameters>40/60/50/68</parameters>\n<primer><SEQ>ACGT</SEQ></primer>\n");
  ListWindow window;
  window.store = twoPrimers();
  EXPECT_FALSE(window.document.Open(old));
  EXPECT_EQ(window.store.primerCount(), 2);
  ASSERT_EQ(window.prompts.told.size(), 1u);
  EXPECT_NE(window.prompts.told[0].find("format has changed"), std::string::npos);
  // Refusal leaves no dot-prefixed lock file beside the list.
  EXPECT_FALSE(fs::exists(folder_ / ".old.qpl"));
  EXPECT_FALSE(window.document.mFolderItem().has_value());
}

}  // namespace
}  // namespace quillon
