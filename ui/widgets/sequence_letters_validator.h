#pragma once

#include <QValidator>

namespace quillon::ui {

// Accepts only the IUPAC letters a primer may hold (A B C D G H I K M N R S T V W Y, in
// either case): a digit or another letter typed into a sequence cell changes nothing.
class SequenceLettersValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  static bool isSequenceLetter(QChar c);
  State validate(QString& input, int& position) const override;
};

}  // namespace quillon::ui
