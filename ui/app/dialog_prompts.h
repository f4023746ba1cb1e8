#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/documents/document_prompts.h"
#include "ui/dialogs/user_dialogs.h"

namespace quillon::ui {

// A document's questions asked through the application's dialogs, over its window.
class DialogPrompts : public DocumentPrompts {
 public:
  DialogPrompts(UserDialogs& dialogs, QWidget* window) : dialogs_(dialogs), window_(window) {}

  int ask(const DocumentQuestion& question) override;
  void tell(const std::string& message) override;
  std::optional<std::filesystem::path> chooseFileToSave(const std::string& title,
                                                        const std::filesystem::path& suggested,
                                                        const DocumentFileType& type) override;
  // The window the questions are asked over, once it exists.
  void setWindow(QWidget* window) { window_ = window; }

 private:
  UserDialogs& dialogs_;
  QPointer<QWidget> window_;
};

// The name filter of a document type for the file dialogs: "Quillon primer list (*.qpl)".
QString nameFilterOf(const DocumentFileType& type);

}  // namespace quillon::ui
