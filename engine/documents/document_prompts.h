#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/documents/document_file_type.h"

namespace quillon {

// One modal question of a document: a main text, an optional smaller text below it and one
// to three buttons, counted from 1 in the order given.
struct DocumentQuestion {
  std::string message;
  std::string detail;
  std::vector<std::string> buttons;
  // The button that Escape and the window's close box press; 0 for none.
  int cancelButton = 0;
};

// The modal exchanges a document has with the user. The window adapts them to its dialogs;
// tests answer them from a script.
class DocumentPrompts {
 public:
  virtual ~DocumentPrompts() = default;

  // The number of the button pressed (1, 2 or 3); anything else counts as the cancel button.
  virtual int ask(const DocumentQuestion& question) = 0;
  // A message with one OK button.
  virtual void tell(const std::string& message) = 0;
  // The file to save into, starting at `suggested` (a name alone when there is no folder to
  // start in), or nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> chooseFileToSave(
      const std::string& title, const std::filesystem::path& suggested,
      const DocumentFileType& type) = 0;
};

}  // namespace quillon
