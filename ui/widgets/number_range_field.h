#pragma once

#include <QLineEdit>
#include <cstdint>

#include "engine/prefs/preference_ranges.h"

namespace quillon::ui {

// A field for a whole number within a range: only digits can be typed, the mouse wheel
// steps the value by one, and leaving the field puts the value it stands for back in it.
// value() is always within the range, whatever the text holds at that moment, so a value
// taken while the field still has the focus (OK pressed with the keyboard) is within it too.
class NumberRangeField : public QLineEdit {
  Q_OBJECT

 public:
  explicit NumberRangeField(IntegerRange range, QWidget* parent = nullptr);

  std::int64_t value() const;
  // Shows a value (clamped) without emitting valueEdited: values being loaded are not edits.
  void setValue(std::int64_t value);
  IntegerRange range() const { return range_; }

 signals:
  // The user changed the value: typing, the wheel, or the text corrected on leaving.
  void valueEdited(std::int64_t value);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  IntegerRange range_;
};

}  // namespace quillon::ui
