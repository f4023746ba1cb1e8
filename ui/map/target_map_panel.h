#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/analysis/target_profile.h"
#include "engine/display/map_view.h"
#include "engine/display/obj2d_converter.h"
#include "engine/targets/target_search.h"
#include "engine/texts/localized_texts.h"
#include "ui/map/qt_text_measurer.h"

class QAction;
class QMenu;
class QScrollBar;
class QToolButton;
class QVBoxLayout;

namespace quillon::ui {

class MapOverlay;

// The target map: the map strip (the target line, its letters at full zoom, the editor's
// selection, the overlay's match symbols and a tag showing the position under the mouse), the
// composition strip, the amplicon area and the navigation row (zoom buttons and the scroll bar
// over the target). The panel owns the view of the map; the target, its profile and the
// selection stay with their owners, who hand them in. Shapes are built when something changes
// and painted from the cache, so a redraw costs as much as the map is wide, however long the
// target.
class TargetMapPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStripHeight = 43;

  explicit TargetMapPanel(const LocalizedTexts& texts, QWidget* parent = nullptr);
  ~TargetMapPanel() override;

  // A new or edited target, its letters as typed and its case boundaries: the whole target
  // from position 1. An empty text draws nothing.
  void setTarget(std::string text, std::string caseBoundaries);
  // The target's composition profile, nullptr while it is being rebuilt (the strip is then
  // empty). The profile must outlive its use here.
  void setProfile(const TargetCompositionProfile* profile);
  // The GC limits of the preferences that colour the GC band.
  void setGCLimits(std::int64_t GCmin, std::int64_t GCmax);
  // The editor's selection (0-based start): the band over the map line follows it.
  void setSelection(TargetSelection selection);
  // Zooms (with a selection, centred on it) and redraws.
  void zoom(ZoomMode mode, TargetSelection selection);

  const MapView& view() const { return view_; }
  // Where the map strip lies in the panel; the amplicon area has the same left and width.
  int mapLeft() const;
  int mapWidth() const;

  // What is drawn over the map line (not owned; nullptr for none).
  void setOverlay(MapOverlay* overlay);
  // Repaints the map strip, for an overlay whose drawing changed.
  void refreshMap();
  // The run-PCR command, repeated in the map's context menu (not owned).
  void setRunPcrAction(QAction* action);
  // The amplicon area, under the composition strip, taking the remaining height. It is the
  // panel's child while set (and deleted with the panel); a replaced area is handed back
  // without a parent, and nullptr removes it.
  void setAmpliconArea(QWidget* area);

  // The context menu at `position` on the map strip; shown on a context click.
  std::unique_ptr<QMenu> contextMenuAt(QPoint position);

  // What the strips show, for the picture export and for checks.
  const Obj2DConverter& mapGroup() const { return mapGroup_; }
  const Obj2DConverter& extraGroup() const { return extraGroup_; }
  // In map strip coordinates; empty when there is no band.
  QRect selectionBandRect() const;
  QRect rubberBandRect() const { return rubberBand_; }
  bool positionTagShown() const;
  QString positionTagText() const { return tagText_; }

 signals:
  // After every zoom, scroll, resize or new target: whatever is placed on the map follows.
  void viewChanged();
  // A click or drag on the map selects from the base under the press to the base under the
  // mouse (an insertion point for a click).
  void selectionDragged(quillon::TargetSelection selection);
  // A double click on the map asks for the feature at that 1-based position.
  void featureSelectRequested(std::int64_t position);
  // "Set origin here": that 1-based position is to become base 1.
  void setOriginRequested(std::int64_t position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildStrips();
  void buildNavigationRow(QVBoxLayout& layout);
  void redraw();
  void rebuildExtraGroup();
  void updateScrollBar();
  void scrollBarMoved(int value);
  void wheel(QWheelEvent& event, bool verticalScrollsToo);

  void paintMapStrip();
  void paintExtraStrip();
  void paintPositionTag();
  void mapResized(int oldWidth, int newWidth);
  void mousePressed(QMouseEvent& event);
  void mouseMoved(QMouseEvent& event);
  void mouseReleased();
  void mouseLeft();
  void moveTag(double x);
  void hideTag();

  const LocalizedTexts& texts_;
  QtTextMeasurer measurer_;
  MapView view_;
  std::string target_;
  std::string caseBoundaries_;
  const TargetCompositionProfile* profile_ = nullptr;
  std::int64_t GCmin_ = 40;
  std::int64_t GCmax_ = 60;
  TargetSelection selection_;
  Obj2DConverter mapGroup_;
  Obj2DConverter extraGroup_;

  MapOverlay* overlay_ = nullptr;
  QAction* runPcrAction_ = nullptr;

  QWidget* mapStrip_ = nullptr;
  QWidget* extraStrip_ = nullptr;
  QWidget* positionTag_ = nullptr;
  QWidget* ampliconSlot_ = nullptr;
  QToolButton* restoreButton_ = nullptr;
  QToolButton* zoomOutButton_ = nullptr;
  QToolButton* zoomInButton_ = nullptr;
  QToolButton* fullZoomButton_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  // Set while a redraw sets up the scroll bar: its own changes are not the user's.
  bool settingScrollBar_ = false;

  // The press that started a drag (map x), the current drag point, and whether it is a
  // shift-drag showing the rubber band.
  std::optional<double> pressX_;
  std::optional<double> dragX_;
  bool rubberBanding_ = false;
  QRect rubberBand_;
  QString tagText_;
};

}  // namespace quillon::ui
