#pragma once

#include <QWidget>

#include "engine/texts/localized_texts.h"

class QPlainTextEdit;
class QToolButton;
class QAction;

namespace quillon::ui {

// The information panel: what a click on a match or an amplicon tells, in a fixed-pitch font
// so that alignments stay in columns. Its options button keeps earlier texts ("append") and
// its context menu changes the text size, which the window stores in the preferences.
class InformationPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultFontSize = 12;
  static constexpr int kSmallestFontSize = 6;
  static constexpr int kLargestFontSize = 48;
  // The rule between two appended texts.
  static constexpr int kSeparatorLength = 95;

  InformationPanel(const LocalizedTexts& texts, int fontSize, QWidget* parent = nullptr);

  // Shows `text`, replacing what the panel held, or after a rule when the append option is on.
  void WriteInfo(const QString& text);
  QString text() const;
  void clear();

  bool appends() const { return appendAction_->isChecked(); }
  void setAppends(bool on) { appendAction_->setChecked(on); }
  int fontSize() const { return fontSize_; }
  void changeFontSize(int step);

  QPlainTextEdit* field() const { return field_; }
  QToolButton* optionsButton() const { return optionsButton_; }

 signals:
  // The user changed the text size: the window keeps it in the preferences.
  void fontSizeChanged(int points);

 private:
  void showContextMenu(const QPoint& position);
  void applyFontSize();

  const LocalizedTexts& texts_;
  int fontSize_ = kDefaultFontSize;
  QPlainTextEdit* field_ = nullptr;
  QToolButton* optionsButton_ = nullptr;
  QAction* appendAction_ = nullptr;
};

}  // namespace quillon::ui
