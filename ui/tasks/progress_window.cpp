/*
 * Builds and drives the window that follows a long task. ProgressReport::of turns a TaskProgress
 * into a percentage and two lines of text. ProgressWindow lays out a bold label, a 0–100 bar
 * without text, a smaller step line and a Cancel button. A caller shows it with showMe, feeds it
 * reports through updateMe, may grey Cancel with showCancelling, and hides it with closeMe. The
 * close box goes through the same Cancel button, so cancelRequested is emitted only while Cancel
 * is enabled.
 */
#include "ui/tasks/progress_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/tasks/task_progress.h"
#include "engine/texts/localized_texts.h"

namespace quillon::ui {
namespace {

constexpr int kWindowWidth = 420;

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ProgressReport ProgressReport::of(const TaskProgress& progress, const LocalizedTexts& texts) {
  ProgressReport report;
  report.value = progress.percent();
  // The maximum is 100 because the value is a percentage; updateMe takes it as the bar's upper
  // end.
  report.maximum = 100;
  const std::string phase = progress.phase();
  // An empty phase falls back to the localized "TPLeaseWait" text, the same text that showMe puts
  // in an empty label.
  report.label = fromUtf8(phase.empty() ? texts.Mulltilinguisme("TPLeaseWait") : phase);
  report.stepInfo = fromUtf8(progress.stepInfo());
  return report;
}

ProgressWindow::ProgressWindow(const LocalizedTexts& texts, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      texts_(texts) {
  setObjectName("ProgressWindow");
  setWindowTitle(fromUtf8(texts_.Mulltilinguisme("TPLeaseWait")));

  label_ = new QLabel(this);
  label_->setObjectName("StaticText1");
  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);
  label_->setWordWrap(true);

  bar_ = new QProgressBar(this);
  bar_->setObjectName("ProgressBar1");
  bar_->setTextVisible(false);
  bar_->setRange(0, 100);

  stepInfo_ = new QLabel(this);
  stepInfo_->setObjectName("Label2");
  QFont smaller = stepInfo_->font();
  smaller.setPointSizeF(smaller.pointSizeF() * 0.9);
  stepInfo_->setFont(smaller);
  stepInfo_->setForegroundRole(QPalette::PlaceholderText);

  cancel_ = new QPushButton(fromUtf8(texts_.Mulltilinguisme("BCancel")), this);
  cancel_->setObjectName(kCancelButtonName);
  cancel_->setAutoDefault(false);
  // The request is emitted only while Cancel is enabled, so a task that cannot be cancelled, or
  // one already winding down after showCancelling, gets no request.
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (cancel_->isEnabled()) emit cancelRequested();
  });

  auto* buttons = new QHBoxLayout;
  // Stretch 1 gives the step line all the free width and keeps Cancel at the right edge.
  buttons->addWidget(stepInfo_, 1);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->setSpacing(8);
  layout->addWidget(label_);
  layout->addWidget(bar_);
  layout->addLayout(buttons);
  // Only the width is fixed; the height follows the contents through adjustSize in showMe.
  setFixedWidth(kWindowWidth);
}

void ProgressWindow::showMe(QWidget* owner, bool cancellable) {
  // Clears the previous task's bar and step line; a label left from an earlier task is kept, and
  // only an empty one gets the default text.
  bar_->setValue(0);
  stepInfo_->clear();
  if (label_->text().isEmpty()) label_->setText(fromUtf8(texts_.Mulltilinguisme("TPLeaseWait")));
  cancel_->setEnabled(cancellable);
  // Sizing comes before placeOver, so the centring uses the size the new contents need.
  adjustSize();
  placeOver(owner);
  show();
  raise();
}

void ProgressWindow::updateMe(const ProgressReport& report) {
  // A negative maximum becomes 0, and the value is clamped into 0..maximum: a value of 130 over
  // 100 shows 100, and -5 shows 0.
  const int maximum = std::max(report.maximum, 0);
  bar_->setMaximum(maximum);
  bar_->setValue(std::clamp(report.value, 0, maximum));
  label_->setText(report.label);
  stepInfo_->setText(report.stepInfo);
}

void ProgressWindow::closeMe() {
  stepInfo_->clear();
  hide();
}

void ProgressWindow::showCancelling() { cancel_->setEnabled(false); }

int ProgressWindow::value() const { return bar_->value(); }
int ProgressWindow::maximum() const { return bar_->maximum(); }
QString ProgressWindow::label() const { return label_->text(); }
QString ProgressWindow::stepInfo() const { return stepInfo_->text(); }

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // The window is never closed from here; it goes away only through closeMe.
  event->ignore();
  if (cancel_->isEnabled()) cancel_->click();
}

void ProgressWindow::placeOver(QWidget* owner) {
  // Takes the larger of the frame size and the size hint, so a window that has never been shown is
  // still centred by the size it needs.
  const QSize size = frameGeometry().size().expandedTo(sizeHint());
  if (owner != nullptr && owner->isVisible()) {
    const QRect over = owner->frameGeometry();
    // Centres horizontally on the owner and aligns the top edges: for an owner frame from x=100 to
    // x=899 (centre 499), the 420-wide window goes to x=289.
    move(over.center().x() - size.width() / 2, over.top());
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the window stays where it was.
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  move(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
}

}  // namespace quillon::ui
