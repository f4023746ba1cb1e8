#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/documents/document_file_type.h"
#include "engine/documents/document_prompts.h"
#include "engine/documents/lock_file.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

class QKFolderItem;

// The owner's side of a document. `load` takes the text just read (myContent()) into the
// owner's content and throws UserError to refuse it; it may mark the document changed (a
// list re-rated on loading). `save` writes the owner's content into the given file and
// throws UserError when it cannot.
using LoadContentHandler = std::function<void(QKFolderItem& document)>;
using SaveContentHandler = std::function<void(const std::filesystem::path& file)>;

// How this copy of the program holds its document.
enum class ReadWriteMode {
  NotOpen = -2,
  ReadOnlyVolume = -1,  // the folder takes no lock file
  ReadOnly = 0,         // another copy holds the lock: saving goes through the save dialog
  Owner = 1,            // this copy's lock file is beside the document
};

// What a document needs from its surroundings besides its two handlers.
struct DocumentContext {
  const LocalizedTexts* texts = &LocalizedTexts::englishDefaults();
  DocumentPrompts* prompts = nullptr;  // required
  // Follows ContentsChanged(): the window's modified mark. Empty when there is no window.
  std::function<void(bool changed)> modifiedMark;
  // The name this computer writes into its locks.
  std::function<std::string()> computerName;
  // The moment a lock is taken, for its date text.
  std::function<std::chrono::system_clock::time_point()> clock;
};

// A document file held by a window (the primer list, the enzyme list): it reads the whole
// file and hands it to its owner's load handler, writes through the owner's save handler,
// asks whether to save changes when it is closed, keeps the window's modified mark in step,
// and guards the file against editing from another computer with a lock file beside it.
//
// Everything runs on the thread of the window that owns it. While isPollingForeignLock(),
// the window calls TimerAction() every kLockPollPeriod to learn when the other copy lets
// the file go.
class QKFolderItem {
 public:
  static constexpr std::chrono::milliseconds kLockPollPeriod{5000};

  QKFolderItem(std::optional<std::filesystem::path> file, DocumentFileType type,
               LoadContentHandler load, SaveContentHandler save, DocumentContext context);
  // Releases this copy's lock, so that a window closed without close() leaves none behind.
  ~QKFolderItem();
  QKFolderItem(const QKFolderItem&) = delete;
  QKFolderItem& operator=(const QKFolderItem&) = delete;

  // Closes the current document (asking to save it) and opens `file`. False when the file
  // is missing, when the user cancelled closing the current one (nothing changes then), or
  // when the file could not be read or its owner refused it (the reason was told; the
  // document is then not open and takes no lock).
  bool Open(const std::filesystem::path& file);
  // Asks whether to save a changed document, saves it if wanted and releases it. False,
  // with the document still open, when the user cancelled or the save wrote nothing.
  bool close();

  // Closing several documents together (the quit) asks every question before releasing any
  // document, so that a Cancel on the last one leaves every document open and as changed as
  // it was: askBeforeClose() only asks, changing nothing; finishClose() then saves when the
  // answer was Save (false when nothing was written: the document stays open) and releases.
  enum class CloseAnswer { NothingToAsk, Save, Discard, Cancel };
  CloseAnswer askBeforeClose();
  bool finishClose(CloseAnswer answer);
  // Writes the document, into a file the user chooses when `saveAs`, when this copy does
  // not own the file or when it has none. True when a file was written; false when the user
  // cancelled or the save was refused (told to the user, the document still changed and
  // bound to its file as before).
  bool Save(bool saveAs);
  // Binds the document to `file` without reading it, or to no file (releasing its lock).
  void reset(std::optional<std::filesystem::path> file);
  void SetContentsChanged(bool changed);
  void setContentCurrentlyEdited(bool editing) { ContentCurrentlyEdited_ = editing; }

  // Takes the lock of the current file, asking what to do when another copy holds it.
  ReadWriteMode LockControl();
  // Deletes this copy's lock file, if it is still ours.
  void UnlockMe();
  // The three-button question; true for Yes. No marks the document unchanged; Cancel sets
  // UserCancelFlag().
  bool CheckIfUserWantToSave();
  // The file to write for Save, or nothing when the user cancelled or the file chosen is
  // held by another copy.
  std::optional<std::filesystem::path> GetWhereToSave(bool saveAs);
  // Re-reads the file into myContent() and hash().
  void ReadAll();
  // The file's whole current text, empty when it is missing or unreadable.
  std::string GetCheckSum() const;
  // Whether the document's file can be found again.
  bool GetFile();
  // The file name up to its first "."; the type's name when there is no file.
  std::string ShortName() const;
  std::string ExtensionCode() const { return myFileType_.ExtensionCode(); }
  // The durable reference of the file (its absolute path), or `fallback` without a file.
  std::string GetSaveInfo(const std::string& fallback) const;

  // Offered when the user empties the document: only a file this copy opened and holds.
  bool canOfferRemoval() const;
  // Releases the document and deletes its file. Does nothing unless canOfferRemoval();
  // returns whether the file was deleted.
  bool removeFromDisk();

  // Polls the other copy's lock: once it is gone, tells the user whether the file changed
  // meanwhile and stops polling; an unchanged file becomes this copy's, under its own lock.
  void TimerAction();
  bool isPollingForeignLock() const { return mTimer_; }

  const std::optional<std::filesystem::path>& mFolderItem() const { return mFolderItem_; }
  const std::optional<std::filesystem::path>& lockFile() const { return lockFile_; }
  bool ContentsChanged() const { return ContentsChanged_; }
  bool ContentCurrentlyEdited() const { return ContentCurrentlyEdited_; }
  bool Unlocked() const { return Unlocked_; }
  bool UserisTheOwner() const { return UserisTheOwner_; }
  ReadWriteMode myReadWriteMode() const { return myReadWriteMode_; }
  bool FileIsOpen() const { return FileIsOpen_; }
  bool UserCancelFlag() const { return UserCancelFlag_; }
  const std::string& myContent() const { return myContent_; }
  // The MD5 digest of myContent(), 16 raw bytes.
  const std::string& hash() const { return hash_; }
  // Who holds the foreign lock, and since when, as its lock file says.
  const std::string& Owner() const { return Owner_; }
  const std::string& InfoDateOuvertureFichier() const { return InfoDateOuvertureFichier_; }
  const std::string& mySaveInfos() const { return mySaveInfos_; }
  const DocumentFileType& myFileType() const { return myFileType_; }

 private:
  std::string text(std::string_view key) const;
  std::string lockMessage(std::string_view key) const;
  bool holdsItsLock() const;
  bool isLockedByAnother(const std::filesystem::path& file) const;
  std::string newLockText() const;
  LockCreation createLockBeside(const std::filesystem::path& file, const std::string& text,
                                std::filesystem::path& created) const;
  bool askAboutForeignLock(const std::filesystem::path& lock);
  void release();
  DocumentQuestion saveQuestion() const;
  void refuseLoad(const std::string& reason);
  std::optional<std::filesystem::path> chooseFileToSave(const std::string& title);
  bool writeInto(const std::filesystem::path& target);
  void takeOverReleasedFile();

  std::optional<std::filesystem::path> lockFile_;
  bool ContentCurrentlyEdited_ = false;
  bool ContentsChanged_ = false;
  bool Unlocked_ = true;
  bool UserisTheOwner_ = false;
  ReadWriteMode myReadWriteMode_ = ReadWriteMode::NotOpen;
  bool mTimer_ = false;
  std::optional<std::filesystem::path> mFolderItem_;
  std::string myContent_;
  std::string hash_;
  std::string Owner_;
  std::string InfoDateOuvertureFichier_;
  std::string mySaveInfos_;
  DocumentFileType myFileType_;
  bool FileIsOpen_ = false;
  bool UserCancelFlag_ = false;
  LoadContentHandler LoadContentHandler_;
  SaveContentHandler SaveContentHandler_;
  DocumentContext context_;
  // The text of the lock this copy wrote: a lock file with other content was replaced by
  // another copy ("Force unlock") and is no longer ours to delete or to save under.
  std::string ownLockText_;
};

// Closes documents as one (the quit): every save question is asked first; a Cancel, or a
// save that wrote nothing, leaves every document open and unchanged. True when all closed.
bool closeDocumentsTogether(std::span<QKFolderItem* const> documents);

}  // namespace quillon
