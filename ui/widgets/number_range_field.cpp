/*
 * A line editor whose validator accepts at most six digits. value() maps the current text into
 * range_ through fieldValueWithin. Typing, wheel steps and the correction on leaving each emit
 * valueEdited, while setValue blocks signals so that loading a value is not an edit.
 */
#include "ui/widgets/number_range_field.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "engine/prefs/preferences_window_values.h"

namespace quillon::ui {

NumberRangeField::NumberRangeField(IntegerRange range, QWidget* parent)
    : QLineEdit(parent), range_(range) {
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), this));
  connect(this, &QLineEdit::textEdited, this, [this] {
    // Any style sheet applied to the field is removed as soon as the user types.
    setStyleSheet({});
    emit valueEdited(value());
  });
}

std::int64_t NumberRangeField::value() const {
  return fieldValueWithin(text().toStdString(), range_);
}

void NumberRangeField::setValue(std::int64_t value) {
  const QSignalBlocker quiet(this);
  setText(QString::number(range_.clamp(value)));
}

void NumberRangeField::wheelEvent(QWheelEvent* event) {
  // One wheel notch is 120 units; a smaller delta gives 0 steps and goes to the default handling.
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0 || isReadOnly()) return QLineEdit::wheelEvent(event);
  // setValue clamps, so stepping past either end stays at the limit.
  setValue(value() + steps);
  emit valueEdited(value());
  event->accept();
}

void NumberRangeField::focusOutEvent(QFocusEvent* event) {
  const QString shown = QString::number(value());
  // The text is rewritten only when it differs from the number its value prints as; the default
  // focus handling runs in either case.
  if (text() != shown) {
    setValue(value());
    emit valueEdited(value());
  }
  QLineEdit::focusOutEvent(event);
}

}  // namespace quillon::ui
