#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/dcaps/dcaps_result.h"
#include "engine/dcaps/dcaps_rows.h"
#include "engine/design/designed_primer_entry.h"
#include "engine/display/dcaps_drawing.h"
#include "engine/display/obj2d_converter.h"
#include "engine/session/marker_run.h"

class QAction;
class QImage;
class QPushButton;
class QTableWidget;

namespace quillon::ui {

class AppState;
class HeavyTaskTimer;
class ProgressWindow;

// The picture of the selected candidate site. It takes the focus when clicked, so that the
// Copy command (Edit menu, its shortcut, or the canvas's own contextual menu) copies the
// picture; nothing else puts it on the clipboard.
class MarkerCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit MarkerCanvas(const LocalizedTexts& texts, QWidget* parent = nullptr);

  // What to draw; nothing leaves the canvas empty.
  void setDrawing(std::optional<MarkerDrawingInput> drawing);
  // The last drawing made, the size of the canvas (myPicture); empty with nothing to draw.
  const Obj2DConverter& picture() const { return myPicture_; }
  bool hasPicture() const { return !myPicture_.empty(); }
  // The Copy command: the picture, as an image, on the clipboard.
  void copyPicture();
  // The contextual menu's one item.
  QAction* copyAction() const { return copyAction_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void redraw();
  QImage pictureImage() const;

  const LocalizedTexts& texts_;
  std::optional<MarkerDrawingInput> drawing_;
  Obj2DConverter myPicture_;
  QAction* copyAction_ = nullptr;
};

// The CAPS/dCAPS results window: the candidate sites of the SNP marked in the target, one row
// each, the picture of the selected one, and "Add to Primer List", which hands the suggested
// primers of the selected rows to whoever listens (the main window owns the list).
class dCAPSWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignedWidth = 674;
  static constexpr int kDesignedHeight = 514;

  // `targetName`: the target's name as the main window shows it, for the added primers.
  dCAPSWindow(AppState& state, std::function<std::string()> targetName, QWidget* parent = nullptr);
  ~dCAPSWindow() override;

  bool isAnalysing() const;
  // The results of the last finished analysis, in the order the search listed them (RSLT).
  const std::vector<dCAPS_result>& results() const { return RSLT_; }
  // The result of the selected row; nothing with no row selected.
  const dCAPS_result* selectedResult() const;

  QTableWidget* dCAPSresults = nullptr;
  MarkerCanvas* InfoCanvas = nullptr;
  QPushButton* PushButton2 = nullptr;  // Add to Primer List

 signals:
  void addToPrimerList(const std::vector<quillon::DesignedPrimerEntry>& primers);

 public slots:
  // The analysis: checks the target, asks for the substitution, then searches on a worker.
  // The window shows itself once the target passes its checks.
  void dCAPSAnalyse();
  // Add to Primer List, for the selected rows that have a suggested primer.
  void AddToPrimerList();

 private:
  void build();
  // The one place that says which enzymes a run searches.
  MarkerRunSettings markerRunSettings(std::string substitution) const;
  void showResults(MarkerRunResult&& result);
  int selectedIndex() const;
  void selectionChanged();

  AppState& state_;
  std::function<std::string()> targetName_;
  HeavyTaskTimer* runner_ = nullptr;
  ProgressWindow* progress_ = nullptr;
  std::vector<dCAPS_result> RSLT_;
  std::vector<dCAPSRow> rows_;
  std::int64_t targetLength_ = 0;  // of the target the results were found in
};

}  // namespace quillon::ui
