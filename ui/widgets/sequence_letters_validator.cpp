/*
 * Validates sequence cells letter by letter: one character outside the set makes the whole input
 * Invalid, and an empty input is Acceptable.
 */
#include "ui/widgets/sequence_letters_validator.h"

namespace quillon::ui {

bool SequenceLettersValidator::isSequenceLetter(QChar c) {
  return QStringLiteral("ABCDGHIKMNRSTVWY").contains(c.toUpper());
}

QValidator::State SequenceLettersValidator::validate(QString& input, int&) const {
  for (QChar c : input)
    if (!isSequenceLetter(c)) return Invalid;
  return Acceptable;
}

}  // namespace quillon::ui
