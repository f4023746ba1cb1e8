#pragma once

#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quillon {
class LocalizedTexts;
class TaskProgress;
}  // namespace quillon

namespace quillon::ui {

// What the progress window shows at one moment.
struct ProgressReport {
  int value = 0;
  int maximum = 100;
  QString label;     // the first line: what the task is doing
  QString stepInfo;  // the second, finer line; may be empty

  // The report of a running task: its phase over its percentage, or "Please wait" before the
  // worker has named a phase.
  static ProgressReport of(const TaskProgress& progress, const LocalizedTexts& texts);
};

// The small window that follows a long task: a title, a line saying what the task does, a
// progress bar, a second line for the step and, when the task allows it, a Cancel button.
// It is a window of its own, so that it stays usable while the task runner has disabled every
// other control.
class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kCancelButtonName = "ProgressWindowCancelButton";

  explicit ProgressWindow(const LocalizedTexts& texts, QWidget* parent = nullptr);

  // Shows the window from nothing, at the top of `owner` and centred on it (on the screen
  // without an owner). Cancel works only for a cancellable task.
  void showMe(QWidget* owner, bool cancellable);
  // A value at or above the maximum shows as a full bar, never past it.
  void updateMe(const ProgressReport& report);
  // Hides the window and forgets the step line, which belongs to the task that ended.
  void closeMe();
  // While a cancelled task winds down the window stays up, its Cancel greyed out, so that the
  // user sees why the controls are not back yet.
  void showCancelling();

  int value() const;
  int maximum() const;
  QString label() const;
  QString stepInfo() const;
  QPushButton* cancelButton() const { return cancel_; }

 signals:
  void cancelRequested();

 protected:
  // The close box asks for a Cancel like the button, and does nothing for a task that cannot
  // be cancelled: the window goes away when its task ends.
  void closeEvent(QCloseEvent* event) override;

 private:
  void placeOver(QWidget* owner);

  const LocalizedTexts& texts_;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* stepInfo_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quillon::ui
