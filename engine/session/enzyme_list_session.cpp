#include "engine/session/enzyme_list_session.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/io/input_limits.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// What a document reports of itself that an Open can change: when none of it changed, the
// Open did nothing (a cancelled question, a missing file) and the list stays as it is.
struct DocumentSnapshot {
  std::optional<std::filesystem::path> file;
  bool changed = false;
  bool open = false;

  explicit DocumentSnapshot(const QKFolderItem& document)
      : file(document.mFolderItem()),
        changed(document.ContentsChanged()),
        open(document.FileIsOpen()) {}
  bool operator==(const DocumentSnapshot&) const = default;
};

}  // namespace

DocumentFileType enzymeListFileType(const LocalizedTexts& texts) {
  return {texts.Mulltilinguisme("TREFileType"), ".qrl;qrl", kMaxEnzymeFileBytes,
          "an enzyme list file"};
}

std::string supplierCodes(const RestrictionEnzyme& enzyme) {
  std::string codes;
  for (const auto& [code, name] : enzyme.Suppliers.entries()) codes += code;
  return codes;
}

std::string supplierDescription(const RestrictionEnzyme& enzyme) {
  std::string text;
  for (const auto& [code, name] : enzyme.Suppliers.entries()) text += code + "=" + name + "\n";
  return text;
}

EnzymeListSession::EnzymeListSession(std::filesystem::path rebaseFile, DocumentPrompts& prompts,
                                     const LocalizedTexts& texts)
    : rebase_(std::move(rebaseFile)), prompts_(prompts), texts_(texts) {
  DocumentContext context;
  context.texts = &texts_;
  context.prompts = &prompts_;
  context.modifiedMark = [this](bool changed) {
    if (modifiedMark_) modifiedMark_(changed);
  };
  document_ = std::make_unique<QKFolderItem>(
      std::nullopt, enzymeListFileType(texts_), [this](QKFolderItem& document) { load(document); },
      [this](const std::filesystem::path& file) { Save2RE_File(file, database_); },
      std::move(context));
}

void EnzymeListSession::attachListFile(const std::filesystem::path& file) {
  document_->reset(file);
}

// The document's load action. The enzymes are kept aside until the Open has succeeded, so
// that an Open that stops half way never leaves the window with a list it did not open.
void EnzymeListSession::load(QKFolderItem& document) {
  const std::string fileName =
      document.mFolderItem() ? document.mFolderItem()->filename().string() : std::string();
  EnzymeListReading reading = LoadRE_File(document.myContent(), fileName,
                                          texts_.Mulltilinguisme(kEnzymeListNotSupportedKey));
  // Refused: the document tells why and lets go of the file, so that the next save asks
  // for a new one instead of overwriting a list this version cannot read.
  if (reading.status == EnzymeListStatus::NotSupported) throw UserError(reading.message);
  loaded_ = std::move(reading.database);
  if (!reading.message.empty()) tell(reading.message);
}

void EnzymeListSession::rebuild() {
  loaded_.reset();
  if (const auto file = document_->mFolderItem(); file && document_->Open(*file)) {
    // A file already open and unchanged is not read again: the database holds it already.
    if (loaded_) database_ = std::move(*loaded_);
    loaded_.reset();
    built_ = true;
    ++revision_;
    return;
  }
  buildFromRebase();
}

void EnzymeListSession::buildFromRebase() {
  EnzymeDatabaseLoad load = enzymesFromRebase(rebase_);
  database_ = std::move(load.database);
  built_ = true;
  ++revision_;
  for (const std::string& message : load.messages) tell(message);
}

bool EnzymeListSession::tickOf(const RestrictionEnzyme& enzyme, EnzymeTick tick) {
  switch (tick) {
    case EnzymeTick::UseIt:
      return enzyme.UseIt;
    case EnzymeTick::InStock:
      return enzyme.InStock;
    case EnzymeTick::dCAPSvalidated:
      return enzyme.dCAPSvalidated;
  }
  return false;
}

void EnzymeListSession::setTick(std::size_t index, EnzymeTick tick, bool state) {
  RestrictionEnzyme& enzyme = database_.REArray.at(index);
  switch (tick) {
    case EnzymeTick::UseIt:
      enzyme.UseIt = state;
      break;
    case EnzymeTick::InStock:
      enzyme.InStock = state;
      break;
    case EnzymeTick::dCAPSvalidated:
      enzyme.dCAPSvalidated = state;
      break;
  }
  document_->SetContentsChanged(true);
}

void EnzymeListSession::applyToSupplier(std::string_view supplierCode, bool use) {
  const bool everyEnzyme = supplierCode == "*";
  const std::string wanted = lowerCase(supplierCode);
  for (RestrictionEnzyme& enzyme : database_.REArray) {
    if (everyEnzyme || lowerCase(supplierCodes(enzyme)).find(wanted) != std::string::npos) {
      enzyme.UseIt = use;
    }
  }
  document_->SetContentsChanged(true);
}

bool EnzymeListSession::openList(const std::filesystem::path& file) {
  const DocumentSnapshot before(*document_);
  loaded_.reset();
  if (document_->Open(file)) {
    if (loaded_) database_ = std::move(*loaded_);
    loaded_.reset();
    built_ = true;
    ++revision_;
    return true;
  }
  loaded_.reset();
  // The current list was closed but the new file was refused: the document has no usable
  // file any more, and the window lists what REBASE holds.
  if (DocumentSnapshot(*document_) != before) buildFromRebase();
  return false;
}

void EnzymeListSession::reinitialise() {
  document_->reset(std::nullopt);
  buildFromRebase();
}

}  // namespace quillon
