#include "engine/documents/folder_item.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/documents/md5_digest.h"
#include "engine/io/file_io.h"
#include "engine/texts/placeholders.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

fs::path absoluteOf(const fs::path& file) {
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error);
  return (error ? file : absolute).lexically_normal();
}

bool isFile(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error) && !fs::is_directory(file, error);
}

// The same file under two spellings (a link, "..") counts as the same file.
bool sameFile(const fs::path& one, const fs::path& other) {
  std::error_code error;
  if (fs::equivalent(one, other, error)) return true;
  return absoluteOf(one) == absoluteOf(other);
}

std::optional<fs::path> existingLock(const fs::path& document) {
  for (const fs::path& lock : {hiddenLockPath(document), fallbackLockPath(document)}) {
    if (isFile(lock)) return lock;
  }
  return std::nullopt;
}

void removeQuietly(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

// How many times a lock that appears and disappears between a look and a creation is tried
// again before the document settles for read-only.
constexpr int kLockAttempts = 3;

}  // namespace

QKFolderItem::QKFolderItem(std::optional<fs::path> file, DocumentFileType type,
                           LoadContentHandler load, SaveContentHandler save,
                           DocumentContext context)
    : myFileType_(std::move(type)),
      LoadContentHandler_(std::move(load)),
      SaveContentHandler_(std::move(save)),
      context_(std::move(context)) {
  if (context_.prompts == nullptr) throw std::invalid_argument("a document needs its prompts");
  if (context_.texts == nullptr) context_.texts = &LocalizedTexts::englishDefaults();
  if (!context_.computerName) context_.computerName = shortHostName;
  if (!context_.clock) context_.clock = [] { return std::chrono::system_clock::now(); };
  if (file) reset(*file);
}

QKFolderItem::~QKFolderItem() { UnlockMe(); }

std::string QKFolderItem::text(std::string_view key) const {
  return context_.texts->Mulltilinguisme(key);
}

std::string QKFolderItem::lockMessage(std::string_view key) const {
  const std::string fileName = mFolderItem_ ? mFolderItem_->filename().string() : std::string();
  return replacePlaceholders(
      text(key),
      {{"##OTHER##", Owner_}, {"##DATE##", InfoDateOuvertureFichier_}, {"##FILENAME##", fileName}});
}

// ---- Opening and closing ----

bool QKFolderItem::Open(const fs::path& file) {
  if (!isFile(file)) return false;
  const fs::path wanted = absoluteOf(file);
  if (FileIsOpen_ && mFolderItem_ && sameFile(*mFolderItem_, wanted) && !ContentsChanged_ &&
      !ContentCurrentlyEdited_ && UserisTheOwner_) {
    return true;
  }
  if (!close()) return false;

  mFolderItem_ = wanted;
  mySaveInfos_ = GetSaveInfo({});
  // The lock comes first, so that no other copy starts editing while this one reads.
  LockControl();
  try {
    myContent_ = readWholeFile(wanted, myFileType_.maxBytes, myFileType_.kindOfFile);
    hash_ = md5Digest(myContent_);
    if (LoadContentHandler_) LoadContentHandler_(*this);
  } catch (const UserError& refusal) {
    refuseLoad(refusal.what());
    return false;
  }
  FileIsOpen_ = true;
  return true;
}

void QKFolderItem::refuseLoad(const std::string& reason) {
  release();
  mFolderItem_.reset();
  mySaveInfos_.clear();
  context_.prompts->tell(reason);
}

bool QKFolderItem::close() {
  // A file named but never opened holds nothing to release; changes made meanwhile are
  // still asked about, never dropped.
  if (mFolderItem_ && !FileIsOpen_ && !ContentsChanged_ && !ContentCurrentlyEdited_) return true;
  const bool wantSave = CheckIfUserWantToSave();
  if (UserCancelFlag_) return false;
  if (wantSave && !Save(false)) return false;
  release();
  return true;
}

QKFolderItem::CloseAnswer QKFolderItem::askBeforeClose() {
  if (!ContentsChanged_ && !ContentCurrentlyEdited_) return CloseAnswer::NothingToAsk;
  switch (context_.prompts->ask(saveQuestion())) {
    case 1:
      return CloseAnswer::Save;
    case 2:
      return CloseAnswer::Discard;
    default:
      return CloseAnswer::Cancel;
  }
}

bool QKFolderItem::finishClose(CloseAnswer answer) {
  if (answer == CloseAnswer::Cancel) return false;
  if (answer == CloseAnswer::Save && !Save(false)) return false;
  release();
  return true;
}

bool closeDocumentsTogether(std::span<QKFolderItem* const> documents) {
  std::vector<QKFolderItem::CloseAnswer> answers;
  for (QKFolderItem* document : documents) {
    answers.push_back(document->askBeforeClose());
    if (answers.back() == QKFolderItem::CloseAnswer::Cancel) return false;
  }
  // Saves first: a save the user cancels or that fails stops the close with nothing released.
  for (std::size_t i = 0; i < documents.size(); ++i) {
    if (answers[i] == QKFolderItem::CloseAnswer::Save && !documents[i]->Save(false)) return false;
  }
  for (std::size_t i = 0; i < documents.size(); ++i) {
    documents[i]->finishClose(answers[i] == QKFolderItem::CloseAnswer::Save
                                  ? QKFolderItem::CloseAnswer::NothingToAsk
                                  : answers[i]);
  }
  return true;
}

DocumentQuestion QKFolderItem::saveQuestion() const {
  DocumentQuestion question;
  question.message =
      replacePlaceholders(text("TMessageContentChangeFileClosing"),
                          {{"##FILE##", ShortName()}, {"##TYPE##", myFileType_.name}});
  question.buttons = {text("TYes"), text("TNo"), text("BCancel")};
  question.cancelButton = 3;
  return question;
}

void QKFolderItem::release() {
  UnlockMe();
  lockFile_.reset();
  UserisTheOwner_ = false;
  SetContentsChanged(false);
  ContentCurrentlyEdited_ = false;
  FileIsOpen_ = false;
  myContent_.clear();
  hash_.clear();
  Owner_.clear();
  InfoDateOuvertureFichier_.clear();
  myReadWriteMode_ = ReadWriteMode::NotOpen;
  mTimer_ = false;
}

bool QKFolderItem::CheckIfUserWantToSave() {
  UserCancelFlag_ = false;
  if (!ContentsChanged_ && !ContentCurrentlyEdited_) return false;
  switch (context_.prompts->ask(saveQuestion())) {
    case 1:
      return true;
    case 2:
      SetContentsChanged(false);
      return false;
    default:
      UserCancelFlag_ = true;
      return false;
  }
}

void QKFolderItem::reset(std::optional<fs::path> file) {
  if (file) {
    mFolderItem_ = absoluteOf(*file);
    mySaveInfos_ = GetSaveInfo({});
    return;
  }
  // Without a file there is nothing to lock or to own any more.
  release();
  mFolderItem_.reset();
  mySaveInfos_.clear();
}

void QKFolderItem::SetContentsChanged(bool changed) {
  ContentsChanged_ = changed;
  if (context_.modifiedMark) context_.modifiedMark(changed);
}

// ---- Saving ----

bool QKFolderItem::Save(bool saveAs) {
  const std::optional<fs::path> target = GetWhereToSave(saveAs);
  if (!target || !writeInto(*target)) {
    UserCancelFlag_ = true;
    return false;
  }
  return true;
}

// Writes through the owner and binds the document to `target`. The new file is locked
// before it is written and the old one released only once the write succeeded, so that a
// refused write leaves the document exactly as it was.
bool QKFolderItem::writeInto(const fs::path& target) {
  const bool targetIsHeld = mFolderItem_ && sameFile(target, *mFolderItem_) && holdsItsLock();
  std::optional<fs::path> newLock;
  std::string newText;
  if (!targetIsHeld) {
    newText = newLockText();
    fs::path created;
    switch (createLockBeside(target, newText, created)) {
      case LockCreation::Created:
        newLock = created;
        break;
      case LockCreation::AlreadyExists:  // another copy took it since the file was chosen
        context_.prompts->tell(text("TCantoverwrite"));
        return false;
      case LockCreation::Refused:  // the write itself tells whether the folder takes files
        break;
    }
  }
  try {
    if (SaveContentHandler_) SaveContentHandler_(target);
  } catch (const UserError& failure) {
    if (newLock) removeQuietly(*newLock);
    context_.prompts->tell(failure.what());
    return false;
  }

  if (!targetIsHeld) {
    UnlockMe();
    lockFile_ = newLock;
    ownLockText_ = newLock ? newText : std::string();
    UserisTheOwner_ = newLock.has_value();
    Unlocked_ = newLock.has_value();
    myReadWriteMode_ = newLock ? ReadWriteMode::Owner : ReadWriteMode::ReadOnlyVolume;
    mTimer_ = false;
    Owner_.clear();
    InfoDateOuvertureFichier_.clear();
  }
  mFolderItem_ = target;
  SetContentsChanged(false);
  ReadAll();
  FileIsOpen_ = true;
  mySaveInfos_ = GetSaveInfo({});
  return true;
}

std::optional<fs::path> QKFolderItem::GetWhereToSave(bool saveAs) {
  const std::string title =
      replacePlaceholder(text("TSaveAsTitleWindow"), "##TYPE##", myFileType_.name);
  std::optional<fs::path> chosen;
  if (saveAs || !UserisTheOwner_ || !mFolderItem_) {
    chosen = chooseFileToSave(title);
  } else if (GetFile()) {
    chosen = myFileType_.savedName(*mFolderItem_);
  } else {
    context_.prompts->tell(text("TVolumeNotAcces_part1") + " " +
                           mFolderItem_->parent_path().string() + " " +
                           text("TVolumeNotAcces_part2"));
    chosen = chooseFileToSave(title);
  }
  if (!chosen) return std::nullopt;
  if (isLockedByAnother(*chosen)) {
    context_.prompts->tell(text("TCantoverwrite"));
    return std::nullopt;
  }
  return chosen;
}

std::optional<fs::path> QKFolderItem::chooseFileToSave(const std::string& title) {
  fs::path suggested;
  if (mFolderItem_) {
    const std::string name = ShortName() + " " + text("Tcopy") + ExtensionCode();
    suggested = GetFile() ? mFolderItem_->parent_path() / name : fs::path(name);
  } else {
    suggested = myFileType_.name + ExtensionCode();
  }
  const std::optional<fs::path> picked =
      context_.prompts->chooseFileToSave(title, suggested, myFileType_);
  if (!picked || picked->empty()) return std::nullopt;
  return absoluteOf(myFileType_.savedName(*picked));
}

// ---- The lock ----

std::string QKFolderItem::newLockText() const {
  return lockFileText({context_.computerName(), lockDateText(context_.clock())});
}

LockCreation QKFolderItem::createLockBeside(const fs::path& file, const std::string& text,
                                            fs::path& created) const {
  // "__" is for folders or file systems that refuse a name starting with a dot.
  for (const fs::path& lock : {hiddenLockPath(file), fallbackLockPath(file)}) {
    const LockCreation result = createLockFileExclusively(lock, text);
    if (result == LockCreation::Refused) continue;
    created = lock;
    return result;
  }
  return LockCreation::Refused;
}

bool QKFolderItem::holdsItsLock() const {
  if (!lockFile_ || ownLockText_.empty()) return false;
  try {
    return readWholeFile(*lockFile_, std::ssize(ownLockText_) + 1) == ownLockText_;
  } catch (const UserError&) {
    return false;
  }
}

bool QKFolderItem::isLockedByAnother(const fs::path& file) const {
  const std::optional<fs::path> lock = existingLock(file);
  if (!lock) return false;
  return !(holdsItsLock() && sameFile(*lock, *lockFile_));
}

ReadWriteMode QKFolderItem::LockControl() {
  if (!mFolderItem_) return myReadWriteMode_;
  if (UserisTheOwner_ && holdsItsLock()) return ReadWriteMode::Owner;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    if (const std::optional<fs::path> foreign = existingLock(*mFolderItem_)) {
      if (!askAboutForeignLock(*foreign)) break;
      removeQuietly(*foreign);  // "Force unlock": this copy's lock replaces it
    }
    const std::string lockText = newLockText();
    fs::path created;
    switch (createLockBeside(*mFolderItem_, lockText, created)) {
      case LockCreation::Created:
        lockFile_ = created;
        ownLockText_ = lockText;
        UserisTheOwner_ = true;
        Unlocked_ = true;
        mTimer_ = false;
        return myReadWriteMode_ = ReadWriteMode::Owner;
      case LockCreation::AlreadyExists:  // another copy locked it meanwhile: ask again
        continue;
      case LockCreation::Refused:
        context_.prompts->tell(text("TVolumeIsReadOnly"));
        UserisTheOwner_ = false;
        Unlocked_ = false;
        return myReadWriteMode_ = ReadWriteMode::ReadOnlyVolume;
    }
  }
  UserisTheOwner_ = false;
  mTimer_ = true;
  return myReadWriteMode_ = ReadWriteMode::ReadOnly;
}

// Remembers the foreign lock and asks: true for "Force unlock".
bool QKFolderItem::askAboutForeignLock(const fs::path& lock) {
  lockFile_ = lock;
  ownLockText_.clear();
  const LockFileContent content = readLockFile(lock);
  Owner_ = content.owner;
  InfoDateOuvertureFichier_ = content.date;
  DocumentQuestion question;
  question.message = lockMessage("TCD_fileReadOnly");
  question.detail = text("TCommentForceUnlock");
  question.buttons = {text("BOK"), text("TForceUnlock")};
  question.cancelButton = 1;
  return context_.prompts->ask(question) == 2;
}

void QKFolderItem::UnlockMe() {
  if (ownLockText_.empty()) return;
  // A lock that another copy replaced ("Force unlock") is theirs now, not ours to delete.
  if (holdsItsLock()) removeQuietly(*lockFile_);
  lockFile_.reset();
  ownLockText_.clear();
}

void QKFolderItem::TimerAction() {
  if (!mTimer_ || myReadWriteMode_ == ReadWriteMode::NotOpen || !mFolderItem_) return;
  if (lockFile_ && isFile(*lockFile_)) {
    // A third copy may have taken the file over meanwhile: the message names whoever
    // closed it last.
    const LockFileContent content = readLockFile(*lockFile_);
    if (!content.owner.empty()) {
      Owner_ = content.owner;
      InfoDateOuvertureFichier_ = content.date;
    }
    return;
  }

  std::string_view message;
  if (GetCheckSum() != myContent_) {
    message = ContentsChanged_ || ContentCurrentlyEdited_ ? "TCD_fileModifedByMany"
                                                          : "TCD_fileModifedByOther";
  } else {
    takeOverReleasedFile();
    if (mTimer_) return;  // a third copy locked it in between: wait for that one
    message = "TCD_fileIsNowUnlocked";
  }
  mTimer_ = false;
  context_.prompts->tell(lockMessage(message));
}

// The file the other copy let go unchanged becomes this copy's, under its own lock, so
// that the other copy in turn opens it read-only.
void QKFolderItem::takeOverReleasedFile() {
  const std::string lockText = newLockText();
  fs::path created;
  switch (createLockBeside(*mFolderItem_, lockText, created)) {
    case LockCreation::Created:
      lockFile_ = created;
      ownLockText_ = lockText;
      Unlocked_ = true;
      myReadWriteMode_ = ReadWriteMode::Owner;
      break;
    case LockCreation::AlreadyExists: {
      const LockFileContent content = readLockFile(created);
      lockFile_ = created;
      Owner_ = content.owner;
      InfoDateOuvertureFichier_ = content.date;
      return;
    }
    case LockCreation::Refused:
      lockFile_.reset();
      Unlocked_ = false;
      myReadWriteMode_ = ReadWriteMode::ReadOnlyVolume;
      break;
  }
  UserisTheOwner_ = true;
  mTimer_ = false;
}

// ---- The file ----

void QKFolderItem::ReadAll() {
  if (!mFolderItem_ || !isFile(*mFolderItem_)) return;
  try {
    myContent_ = readWholeFile(*mFolderItem_, myFileType_.maxBytes, myFileType_.kindOfFile);
    hash_ = md5Digest(myContent_);
  } catch (const UserError&) {
    // What was written stays the reference; the next poll compares with it.
  }
}

std::string QKFolderItem::GetCheckSum() const {
  if (!mFolderItem_ || !isFile(*mFolderItem_)) return {};
  try {
    return readWholeFile(*mFolderItem_, myFileType_.maxBytes, myFileType_.kindOfFile);
  } catch (const UserError&) {
    return {};
  }
}

bool QKFolderItem::GetFile() {
  if (mySaveInfos_.empty()) return false;
  const fs::path resolved(mySaveInfos_);
  if (!isFile(resolved)) return false;
  mFolderItem_ = resolved;
  return true;
}

std::string QKFolderItem::ShortName() const {
  if (!mFolderItem_) return myFileType_.name;
  const std::string name = mFolderItem_->filename().string();
  // A hidden file's leading dot does not end its name.
  const std::size_t start = name.find_first_not_of('.');
  if (start == std::string::npos) return name;
  return name.substr(0, name.find('.', start));
}

std::string QKFolderItem::GetSaveInfo(const std::string& fallback) const {
  return mFolderItem_ ? mFolderItem_->string() : fallback;
}

// ---- Removal ----

bool QKFolderItem::canOfferRemoval() const {
  return FileIsOpen_ && UserisTheOwner_ && holdsItsLock() && mFolderItem_ && isFile(*mFolderItem_);
}

bool QKFolderItem::removeFromDisk() {
  if (!canOfferRemoval()) return false;
  const fs::path file = *mFolderItem_;
  release();
  mFolderItem_.reset();
  mySaveInfos_.clear();
  std::error_code error;
  return fs::remove(file, error) && !error;
}

}  // namespace quillon
