#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/documents/folder_item.h"
#include "engine/primers/primer_store.h"
#include "engine/session/workspace.h"
#include "engine/texts/localized_texts.h"
#include "engine/texts/primer_list_texts.h"

namespace quillon {

// The primer list file type: its name in the user's language, ".qpl" for new files.
DocumentFileType primerListFileType(const LocalizedTexts& texts);

// The primer list's side of its document: the load and save handlers over a store that the
// caller owns, rated under the workspace's quality settings. The window builds the document
// with loadHandler() and saveHandler() and, after a successful Open, shows loadNotices().
class PrimerListDocument {
 public:
  PrimerListDocument(PrimerStore& store, const Workspace& workspace, PrimerListTexts texts = {});

  // Reads the document's text into the store, rating every primer again when the list was
  // rated under other quality ranges (the document is then marked changed, so that closing
  // it offers to save the new ratings). A refused file (UserError) leaves the store as it was.
  void load(QKFolderItem& document);
  // Writes the store, recording the workspace's quality ranges. Throws UserError.
  void save(const std::filesystem::path& file) const;

  LoadContentHandler loadHandler();
  SaveContentHandler saveHandler() const;

  // What the last load has to tell the user, in order.
  const std::vector<std::string>& loadNotices() const { return notices_; }
  // The quality ranges the store's ratings were computed with.
  const std::string& PrimerListQualityParameter() const { return qualityParameters_; }

 private:
  PrimerStore& store_;
  const Workspace& workspace_;
  PrimerListTexts texts_;
  std::vector<std::string> notices_;
  std::string qualityParameters_;
};

}  // namespace quillon
