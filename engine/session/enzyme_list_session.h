#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/documents/folder_item.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/enzymes/restriction_enzyme.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// The enzyme list file type: its name in the user's language, ".qrl" for new files.
DocumentFileType enzymeListFileType(const LocalizedTexts& texts);

// The supplier codes of an enzyme, joined in the order of its suppliers ("BFKM").
std::string supplierCodes(const RestrictionEnzyme& enzyme);
// One "code=name" line per supplier of the enzyme, each ending with a line end.
std::string supplierDescription(const RestrictionEnzyme& enzyme);

// The three choices the user ticks per enzyme.
enum class EnzymeTick { UseIt, InStock, dCAPSvalidated };

// The enzymes of this run, shared by the enzyme window and the marker search: the database
// and the document of the user's enzyme list file. The database is built on first use
// (the window opening) and rebuilt only when a list is really opened or the list is
// reinitialised; ticks live here until a save writes them.
//
// Everything runs on the interface thread; a search takes a copy of database().
class EnzymeListSession {
 public:
  // `rebaseFile` is the REBASE data file (empty when it was not found); `prompts` answer the
  // document's questions and are told what went wrong while reading.
  EnzymeListSession(std::filesystem::path rebaseFile, DocumentPrompts& prompts,
                    const LocalizedTexts& texts = LocalizedTexts::englishDefaults());
  EnzymeListSession(const EnzymeListSession&) = delete;
  EnzymeListSession& operator=(const EnzymeListSession&) = delete;

  // Binds the document to the list file the preferences remember, without reading it.
  void attachListFile(const std::filesystem::path& file);
  // Follows the document's unsaved changes (the window's modified mark).
  void setModifiedMark(std::function<void(bool changed)> mark) { modifiedMark_ = std::move(mark); }

  // RE2List's database part: the enzymes of the list file when the document has a usable
  // one, otherwise those of REBASE. Problems are told through the prompts.
  void rebuild();
  bool isBuilt() const { return built_; }
  // Counts the times the database was replaced (built, opened, reinitialised), so that a
  // window knows when to list it again; ticks do not count.
  int revision() const { return revision_; }

  const EnzymeDatabase& database() const { return database_; }
  std::size_t size() const { return database_.REArray.size(); }
  const RestrictionEnzyme& enzyme(std::size_t index) const { return database_.REArray.at(index); }

  // Sets one tick of the enzyme at `index` in the database; marks the list changed.
  void setTick(std::size_t index, EnzymeTick tick, bool state);
  static bool tickOf(const RestrictionEnzyme& enzyme, EnzymeTick tick);
  // Uses or stops using every enzyme sold by `supplierCode` ("*" for every enzyme; the
  // code is looked for in the enzyme's codes ignoring letter case). Marks the list changed.
  void applyToSupplier(std::string_view supplierCode, bool use);

  // Opens another list file: the current one is closed first (asking to save it). True
  // when the database now holds the file's enzymes. A cancelled question or a missing file
  // changes nothing: the list, its ticks and its file stay as they were.
  bool openList(const std::filesystem::path& file);
  // Writes the list; into a file the user chooses when `saveAs` or when there is none.
  bool save(bool saveAs) { return document_->Save(saveAs); }
  // Forgets the list file (releasing its lock) and builds the database from REBASE.
  void reinitialise();

  // Menu availability: saving needs unsaved changes; reinitialising needs a file or changes.
  bool canSave() const { return document_->ContentsChanged(); }
  bool canReinitialise() const {
    return document_->mFolderItem().has_value() || document_->ContentsChanged();
  }

  QKFolderItem& document() { return *document_; }
  const QKFolderItem& document() const { return *document_; }
  // The reference of the list file for the preferences, `fallback` when there is none.
  std::string saveInfo(const std::string& fallback) const {
    return document_->GetSaveInfo(fallback);
  }

 private:
  void load(QKFolderItem& document);
  void buildFromRebase();
  void tell(const std::string& message) { prompts_.tell(message); }

  x_REBase_MAIN rebase_;
  DocumentPrompts& prompts_;
  const LocalizedTexts& texts_;
  EnzymeDatabase database_;
  // What the document's load handler read, taken into database_ only once Open succeeded.
  std::optional<EnzymeDatabase> loaded_;
  std::function<void(bool)> modifiedMark_;
  std::unique_ptr<QKFolderItem> document_;
  bool built_ = false;
  int revision_ = 0;
};

}  // namespace quillon
