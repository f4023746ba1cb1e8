#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/dialogs/user_dialogs.h"

namespace quillon::ui {

// Answers the application's modal questions from a script, and records what was asked, so
// that tests drive the real commands without a modal loop. A question with no answer left
// fails the test loudly instead of hanging.
class ScriptedDialogs : public UserDialogs {
 public:
  std::deque<Answer> answers;
  std::deque<std::optional<QString>> files;
  std::deque<std::optional<QColor>> colors;
  // Whether each print or page set-up dialog in turn is accepted.
  std::deque<bool> printings;
  std::deque<bool> pageSetups;
  std::vector<Question> asked;
  std::vector<QString> told;

  void answer(int button, QString text = {}) { answers.push_back({button, std::move(text)}); }
  void pickFile(std::optional<QString> file) { files.push_back(std::move(file)); }

  Answer ask(QWidget*, const Question& question) override {
    asked.push_back(question);
    if (answers.empty())
      throw std::logic_error("unexpected question: " + question.message.toStdString());
    Answer next = answers.front();
    answers.pop_front();
    return next;
  }
  void tell(QWidget*, const QString& message, const QString&) override { told.push_back(message); }
  std::optional<QString> chooseFileToOpen(QWidget*, const QString&, const QString&,
                                          const QString&) override {
    return nextFile();
  }
  std::optional<QString> chooseFileToSave(QWidget*, const QString&, const QString&,
                                          const QString&) override {
    return nextFile();
  }
  std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
    if (colors.empty()) throw std::logic_error("unexpected colour picker");
    auto next = colors.front();
    colors.pop_front();
    return next;
  }
  bool choosePrinting(QWidget*, QPrinter&) override { return next(printings, "print dialog"); }
  bool choosePageSetup(QWidget*, QPrinter&) override {
    return next(pageSetups, "page set-up dialog");
  }

 private:
  static bool next(std::deque<bool>& script, const char* dialog) {
    if (script.empty()) throw std::logic_error(std::string("unexpected ") + dialog);
    const bool accepted = script.front();
    script.pop_front();
    return accepted;
  }

  std::optional<QString> nextFile() {
    if (files.empty()) throw std::logic_error("unexpected file dialog");
    auto next = files.front();
    files.pop_front();
    return next;
  }
};

}  // namespace quillon::ui
