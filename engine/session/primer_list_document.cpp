/*
 * Connects a primer store that the caller owns to a document's load and save. load clears the last
 * notices and hands the document's content to LoadPrimerList with the file name, the workspace's
 * quality settings as text, a rater built from those settings and the workspace's tables, and the
 * store's last UID and ID. It then takes over the returned store, quality text and notices. The
 * handlers are lambdas that capture this, so the object must outlive every handler it gives out.
 */
#include "engine/session/primer_list_document.h"

#include <utility>

#include "engine/analysis/primer_rater.h"
#include "engine/analysis/quality_parameters.h"
#include "engine/io/input_limits.h"
#include "engine/primers/primer_list_file.h"

namespace quillon {

DocumentFileType primerListFileType(const LocalizedTexts& texts) {
  return {texts.Mulltilinguisme("TPrimerListFileType"), ".qpl;qpl", kMaxPrimerFileBytes,
          "a primer list"};
}

PrimerListDocument::PrimerListDocument(PrimerStore& store, const Workspace& workspace,
                                       PrimerListTexts texts)
    : store_(store), workspace_(workspace), texts_(std::move(texts)) {}

void PrimerListDocument::load(QKFolderItem& document) {
  notices_.clear();
  PrimerListLoadOptions options;
  // A document without a folder item loads with an empty file name.
  options.fileName = document.mFolderItem() ? document.mFolderItem()->filename().string() : "";
  options.qualityParameters = QualityparametersAsString(workspace_.qualitySettings());
  options.rater = makePrimerRater(workspace_.qualitySettings(), *workspace_.tables());
  options.previousLastUID = store_.LastUID();
  options.previousLastID = store_.LastID();
  options.texts = texts_;
  PrimerListLoadResult loaded = LoadPrimerList(document.myContent(), options);

  // Nothing is assigned before LoadPrimerList returns, so a load that throws changes only the
  // cleared notices.
  store_ = std::move(loaded.store);
  qualityParameters_ = std::move(loaded.qualityParameters);
  notices_ = std::move(loaded.notices);
  // Only a change is passed on, so a document already marked changed stays marked.
  if (loaded.contentsChanged) document.SetContentsChanged(true);
}

void PrimerListDocument::save(const std::filesystem::path& file) const {
  SavePrimerList(file, store_, QualityparametersAsString(workspace_.qualitySettings()), texts_);
}

LoadContentHandler PrimerListDocument::loadHandler() {
  return [this](QKFolderItem& document) { load(document); };
}

SaveContentHandler PrimerListDocument::saveHandler() const {
  return [this](const std::filesystem::path& file) { save(file); };
}

}  // namespace quillon
