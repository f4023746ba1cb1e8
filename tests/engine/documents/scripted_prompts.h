#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/documents/document_prompts.h"

namespace quillon::testing {

// Answers a document's questions and file choices from a script, and records everything it
// was asked and told. A question or a file choice the script did not expect fails the test
// and is answered with the cancel button or a cancelled choice.
class ScriptedPrompts : public DocumentPrompts {
 public:
  struct FileRequest {
    std::string title;
    std::filesystem::path suggested;
  };

  int ask(const DocumentQuestion& question) override {
    questions.push_back(question);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << question.message;
      return question.cancelButton;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void tell(const std::string& message) override { told.push_back(message); }

  std::optional<std::filesystem::path> chooseFileToSave(const std::string& title,
                                                        const std::filesystem::path& suggested,
                                                        const DocumentFileType&) override {
    fileRequests.push_back({title, suggested});
    if (files.empty()) {
      ADD_FAILURE() << "unexpected file choice: " << title;
      return std::nullopt;
    }
    std::optional<std::filesystem::path> file = std::move(files.front());
    files.pop_front();
    return file;
  }

  std::deque<int> answers;
  std::deque<std::optional<std::filesystem::path>> files;
  std::vector<DocumentQuestion> questions;
  std::vector<std::string> told;
  std::vector<FileRequest> fileRequests;
};

}  // namespace quillon::testing
