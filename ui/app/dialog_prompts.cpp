/*
 * Turns a document's questions, messages and save requests into calls to the application's
 * dialogs, converting texts to QString. It also builds the file-type name filter those dialogs
 * show.
 */
#include "ui/app/dialog_prompts.h"

#include <QStringList>

#include "ui/widgets/qt_text.h"

namespace quillon::ui {
int DialogPrompts::ask(const DocumentQuestion& question) {
  Question asked;
  asked.message = qt(question.message);
  asked.detail = qt(question.detail);
  for (const std::string& button : question.buttons) asked.buttons.push_back(qt(button));
  asked.cancelButton = question.cancelButton;
  // Returns the number of the button pressed, exactly as UserDialogs reports it.
  return dialogs_.ask(window_, asked).button;
}

void DialogPrompts::tell(const std::string& message) { dialogs_.tell(window_, qt(message)); }

std::optional<std::filesystem::path> DialogPrompts::chooseFileToSave(
    const std::string& title, const std::filesystem::path& suggested,
    const DocumentFileType& type) {
  const auto chosen =
      dialogs_.chooseFileToSave(window_, qt(title), qt(suggested.string()), nameFilterOf(type));
  // A cancelled dialog gives no path.
  if (!chosen) return std::nullopt;
  return std::filesystem::path(chosen->toStdString());
}

QString nameFilterOf(const DocumentFileType& type) {
  QStringList patterns;
  // Extensions are split on ';' with empty pieces dropped, a leading dot is stripped, and repeats
  // are kept once. For example, ".qpl;qpl;;.txt" gives "*.qpl *.txt".
  for (const QString& extension : qt(type.extensions).split(';', Qt::SkipEmptyParts)) {
    QString bare = extension;
    if (bare.startsWith('.')) bare.remove(0, 1);
    const QString pattern = "*." + bare;
    if (!patterns.contains(pattern)) patterns.push_back(pattern);
  }
  return qt(type.name) + " (" + patterns.join(' ') + ")";
}

}  // namespace quillon::ui
