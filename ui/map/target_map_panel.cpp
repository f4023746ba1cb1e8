/*
 * Shows a target's map in two strips of cached shape groups, the map line and the composition, and
 * turns mouse, wheel, key, scroll bar and button input into changes of the `MapView` it owns. The
 * strips are plain child widgets: their paint, resize, mouse, wheel and context events come
 * through `eventFilter` to the panel's own handlers. Each change to the view goes through
 * `redraw`, which rebuilds both groups from the target, case boundaries, profile and view, then
 * syncs the scroll bar and zoom buttons and emits `viewChanged`. The press, drag and rubber-band
 * state is shared by press, move, release and painting, and is cleared on release or on a new
 * target.
 */
#include "ui/map/target_map_panel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/display/map_shapes.h"
#include "ui/map/map_overlay.h"
#include "ui/map/shape_painter.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

constexpr int kButtonSize = 20;
constexpr int kStripSpacing = 5;
// The position tag: over the map line, ticks pointing at the base under the mouse.
constexpr int kTagHeight = 27;
// Length of each tick in pixels: the top tick covers rows 0 to 2 and the bottom tick covers the
// last three rows.
constexpr int kTagTick = 3;
// Added on each side of the measured label width when `moveTag` sizes the tag.
constexpr int kTagPadding = 6;
// The translucent band over the editor's selection: RGB(0, 0, 60) at transparency 180/255.
const QColor kSelectionBandColor(0, 0, 60, 255 - 180);
// Centred on the map line: with a strip 43 high the line is at 22, so the band covers rows 16 to
// 27.
constexpr int kSelectionBandHeight = 12;
// The rubber band of a shift-drag: the default colour at 70 % transparency.
constexpr int kRubberBandHeight = 30;
// Qt counts a wheel notch as 120; a notch moves the view by 5 squared pixels' worth.
constexpr double kWheelUnit = 24;

// Clamps 64-bit view values into int range for Qt so they never wrap; any value above the int
// maximum becomes that maximum.
int toInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Mouse tracking makes move events arrive with no button held, which the position tag needs to
// follow the mouse.
QWidget* strip(const char* name, QWidget* parent) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(name);
  widget->setFixedHeight(TargetMapPanel::kStripHeight);
  widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  widget->setMouseTracking(true);
  return widget;
}

// NoFocus keeps a click on a button from taking keyboard focus, so the panel keeps the focus its
// zoom keys need.
QToolButton* navigationButton(const char* name, const QString& symbol, const QString& tip,
                              QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(symbol);
  button->setToolTip(tip);
  button->setFixedSize(kButtonSize, kButtonSize);
  button->setAutoRaise(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The strip's vertical middle, rounded to a whole pixel: 43 / 2 = 21.5, which rounds to 22.
double mapLineY() { return std::round(TargetMapPanel::kStripHeight / 2.0); }

}  // namespace

TargetMapPanel::TargetMapPanel(const LocalizedTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts), view_(0, 0) {
  setObjectName("TargetMapPanel");
  setFocusPolicy(Qt::ClickFocus);
  // Full zoom shows one letter per base: the map font's character width, measured on the
  // mixed-case bases, sets the smallest scale.
  StringShape sample;
  sample.text = "ACGTacgt";
  sample.textFont = kMapFontName;
  sample.textSize = kMapFontSize;
  // The sample's width divided by its eight letters gives one character's width; for example, a
  // 64-pixel sample gives 8.1.
  view_.setFontWidth(static_cast<float>(measurer_.measure(sample).width / 8 + 0.1));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kStripSpacing);
  // Must come before the layout calls, which add the widgets it creates; the navigation row must
  // exist before `redraw`, which sets the zoom buttons and scroll bar.
  buildStrips();
  layout->addWidget(mapStrip_);
  layout->addWidget(extraStrip_);
  // Stretch 1 gives the amplicon slot all height left over by the fixed-height strips and the row.
  layout->addWidget(ampliconSlot_, 1);
  buildNavigationRow(*layout);
  redraw();
}

TargetMapPanel::~TargetMapPanel() = default;

void TargetMapPanel::buildStrips() {
  mapStrip_ = strip("TargetMapCanvas", this);
  // The panel filters the strips' events so that it can paint them from its cached groups and
  // handle their mouse input.
  mapStrip_->installEventFilter(this);
  extraStrip_ = strip("TargetExtraCanvas", this);
  extraStrip_->installEventFilter(this);

  positionTag_ = new QWidget(mapStrip_);
  positionTag_->setObjectName("MousePositionCanvas");
  // Hover and clicks pass through the tag to the map strip underneath, so the tag never takes the
  // move events it follows.
  positionTag_->setAttribute(Qt::WA_TransparentForMouseEvents);
  positionTag_->installEventFilter(this);
  positionTag_->hide();

  ampliconSlot_ = new QWidget(this);
  ampliconSlot_->setObjectName("GraphicArea");
  // `setAmpliconArea` casts the slot's layout back to a `QVBoxLayout`, so this must stay one.
  auto* slotLayout = new QVBoxLayout(ampliconSlot_);
  slotLayout->setContentsMargins(0, 0, 0, 0);
}

void TargetMapPanel::buildNavigationRow(QVBoxLayout& layout) {
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  restoreButton_ = navigationButton("ZoomRestore", QStringLiteral("\u2194"),
                                    qt(texts_.Mulltilinguisme("HZoomWhole")), this);
  zoomOutButton_ = navigationButton("ZoomMoinsButton", QStringLiteral("\u2212"),
                                    qt(texts_.Mulltilinguisme("HZoomOut")), this);
  zoomInButton_ = navigationButton("ZoomPlusButton", QStringLiteral("+"),
                                   qt(texts_.Mulltilinguisme("HzoomIn")), this);
  fullZoomButton_ = navigationButton("ZoomMaxButton", QStringLiteral("N"),
                                     qt(texts_.Mulltilinguisme("HZoomFull")), this);
  scrollBar_ = new QScrollBar(Qt::Horizontal, this);
  scrollBar_->setObjectName("ScrollBar2");
  scrollBar_->setToolTip(qt(texts_.Mulltilinguisme("HScrollMap")));
  scrollBar_->setTracking(true);
  for (QToolButton* button : {restoreButton_, zoomOutButton_, zoomInButton_, fullZoomButton_}) {
    row->addWidget(button);
  }
  row->addWidget(scrollBar_, 1);
  layout.addLayout(row);

  // Each zoom button uses the selection held at click time, so a zoom centres on the editor's
  // current selection.
  connect(restoreButton_, &QToolButton::clicked, this,
          [this] { zoom(ZoomMode::WholeTarget, selection_); });
  connect(zoomOutButton_, &QToolButton::clicked, this, [this] { zoom(ZoomMode::Out, selection_); });
  connect(zoomInButton_, &QToolButton::clicked, this, [this] { zoom(ZoomMode::In, selection_); });
  connect(fullZoomButton_, &QToolButton::clicked, this,
          [this] { zoom(ZoomMode::Full, selection_); });
  // `updateScrollBar`'s own `setRange` and `setValue` also emit `valueChanged`; `scrollBarMoved`
  // ignores them through `settingScrollBar_`.
  connect(scrollBar_, &QScrollBar::valueChanged, this, &TargetMapPanel::scrollBarMoved);
}

// Any press or drag positions refer to the old target, so they are dropped. An empty target hides
// the tag, which no mouse move would otherwise hide.
void TargetMapPanel::setTarget(std::string text, std::string caseBoundaries) {
  target_ = std::move(text);
  caseBoundaries_ = std::move(caseBoundaries);
  view_.setTargetLength(std::ssize(target_));
  pressX_.reset();
  dragX_.reset();
  if (!view_.hasSomethingToDraw()) hideTag();
  redraw();
}

// Only the composition group depends on the profile, so the map group, scroll bar and
// `viewChanged` are left alone.
void TargetMapPanel::setProfile(const TargetCompositionProfile* profile) {
  profile_ = profile;
  rebuildExtraGroup();
}

void TargetMapPanel::setGCLimits(std::int64_t GCmin, std::int64_t GCmax) {
  GCmin_ = GCmin;
  GCmax_ = GCmax;
  rebuildExtraGroup();
}

// The band is computed at paint time in `selectionBandRect`, so a repaint of the map strip is
// enough and no group is rebuilt.
void TargetMapPanel::setSelection(TargetSelection selection) {
  selection_ = selection;
  mapStrip_->update();
}

void TargetMapPanel::zoom(ZoomMode mode, TargetSelection selection) {
  view_.zoom(mode, selection);
  redraw();
}

// The map strip is a direct child of the panel, so its x is already in panel coordinates.
int TargetMapPanel::mapLeft() const { return mapStrip_->x(); }

int TargetMapPanel::mapWidth() const { return mapStrip_->width(); }

void TargetMapPanel::refreshMap() { mapStrip_->update(); }

void TargetMapPanel::setOverlay(MapOverlay* overlay) {
  overlay_ = overlay;
  mapStrip_->update();
}

void TargetMapPanel::setRunPcrAction(QAction* action) { runPcrAction_ = action; }

void TargetMapPanel::setAmpliconArea(QWidget* area) {
  auto* slotLayout = static_cast<QVBoxLayout*>(ampliconSlot_->layout());
  // A replaced area goes back to its owner, out of the panel.
  while (QLayoutItem* item = slotLayout->takeAt(0)) {
    if (QWidget* previous = item->widget()) {
      previous->hide();
      previous->setParent(nullptr);
    }
    delete item;
  }
  if (area != nullptr) {
    slotLayout->addWidget(area);
    // An area handed back earlier was hidden, so it has to be shown again when it is set.
    area->show();
  }
}

// Rebuilds both groups before scheduling the strips' repaints, then syncs the scroll bar. Zoom-in
// and zoom-out are enabled only with a target and room to zoom, and `viewChanged` comes last so
// that listeners read the finished view.
void TargetMapPanel::redraw() {
  mapGroup_ = buildTargetMapGroup2D(target_, caseBoundaries_, view_, kStripHeight);
  extraGroup_ = buildTargetExtraGroup2D(profile_, view_, kStripHeight, GCmin_, GCmax_);
  mapStrip_->update();
  extraStrip_->update();
  updateScrollBar();
  zoomInButton_->setEnabled(view_.hasSomethingToDraw() && view_.canZoomIn());
  zoomOutButton_->setEnabled(view_.hasSomethingToDraw() && view_.canZoomOut());
  emit viewChanged();
}

void TargetMapPanel::rebuildExtraGroup() {
  extraGroup_ = buildTargetExtraGroup2D(profile_, view_, kStripHeight, GCmin_, GCmax_);
  extraStrip_->update();
}

void TargetMapPanel::updateScrollBar() {
  const MapScrollRange range = view_.scrollRange();
  // Without this flag, the setters' `valueChanged` would call `scrollTo` and `redraw` again from
  // inside this redraw.
  settingScrollBar_ = true;
  scrollBar_->setRange(toInt(range.minimum), toInt(range.maximum));
  scrollBar_->setPageStep(toInt(std::max<std::int64_t>(1, range.pageStep)));
  // A click on an arrow moves a twentieth of a page: a page step of 1000 gives 50, and a page step
  // of 10 gives 0, which is raised to 1.
  scrollBar_->setSingleStep(toInt(std::max<std::int64_t>(1, range.pageStep / 20)));
  scrollBar_->setValue(toInt(range.value));
  settingScrollBar_ = false;
}

void TargetMapPanel::scrollBarMoved(int value) {
  if (settingScrollBar_) return;
  view_.scrollTo(value);
  redraw();
}

void TargetMapPanel::keyPressEvent(QKeyEvent* event) {
  // Only a single typed character can pick a zoom mode. Other keys go to the base class, so they
  // reach the parent.
  const QString key = event->text();
  const std::optional<ZoomMode> mode =
      key.size() == 1 ? zoomModeForKey(key.at(0).toLatin1()) : std::nullopt;
  if (!mode) {
    QWidget::keyPressEvent(event);
    return;
  }
  zoom(*mode, selection_);
  event->accept();
}

bool TargetMapPanel::eventFilter(QObject* watched, QEvent* event) {
  // Returning true after painting stops the strip from running its own paint over the cached
  // drawing.
  if (watched == positionTag_ && event->type() == QEvent::Paint) {
    paintPositionTag();
    return true;
  }
  // The composition strip handles only paint and wheel; its other events keep their default
  // handling.
  if (watched == extraStrip_) {
    if (event->type() == QEvent::Paint) {
      paintExtraStrip();
      return true;
    }
    if (event->type() == QEvent::Wheel) {
      wheel(static_cast<QWheelEvent&>(*event), true);
      return true;
    }
    return false;
  }
  if (watched != mapStrip_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Paint:
      paintMapStrip();
      return true;
    case QEvent::Resize: {
      const auto& resize = static_cast<QResizeEvent&>(*event);
      // Returns false so the strip still gets its resize after the view has been resized.
      mapResized(resize.oldSize().width(), resize.size().width());
      return false;
    }
    case QEvent::MouseButtonPress:
      mousePressed(static_cast<QMouseEvent&>(*event));
      return true;
    case QEvent::MouseMove:
      mouseMoved(static_cast<QMouseEvent&>(*event));
      return true;
    case QEvent::MouseButtonRelease:
      mouseReleased();
      return true;
    case QEvent::MouseButtonDblClick: {
      const auto& click = static_cast<QMouseEvent&>(*event);
      // A double click with any other button is swallowed. A click outside the target has no
      // position and emits nothing.
      if (click.button() != Qt::LeftButton) return true;
      if (const std::optional<std::int64_t> position = view_.positionAt(click.position().x())) {
        emit featureSelectRequested(*position);
      }
      return true;
    }
    case QEvent::Leave:
      mouseLeft();
      return false;
    case QEvent::Wheel:
      wheel(static_cast<QWheelEvent&>(*event), true);
      return true;
    case QEvent::ContextMenu: {
      const auto& request = static_cast<QContextMenuEvent&>(*event);
      // A context request during a shift-drag is swallowed, so no menu interrupts the rubber band.
      if (rubberBanding_) return true;
      if (std::unique_ptr<QMenu> menu = contextMenuAt(request.pos())) {
        menu->exec(request.globalPos());
      }
      return true;
    }
    default:
      return false;
  }
}

void TargetMapPanel::mapResized(int oldWidth, int newWidth) {
  // Qt reports an old width of -1 on a widget's first resize; that, or a view still 0 wide, counts
  // as the first layout.
  const bool firstLayout = oldWidth <= 0 || view_.mapWidth() <= 0;
  view_.resize(oldWidth, newWidth, newWidth);
  // Before its first layout the map had no width, and so no stretch to keep: a target given
  // then is shown whole.
  if (firstLayout) view_.zoom(ZoomMode::WholeTarget);
  redraw();
}

void TargetMapPanel::wheel(QWheelEvent& event, bool verticalScrollsToo) {
  const QPoint angle = event.angleDelta();
  // Most mice have no horizontal wheel: over the strips a plain vertical turn moves along the
  // target too. Turning towards the user (or to the right) moves towards the target's end.
  int turn = angle.x();
  if (turn == 0 && verticalScrollsToo && event.modifiers() == Qt::NoModifier) turn = angle.y();
  // Accepted even when nothing scrolls, so the turn is not passed on to a parent.
  event.accept();
  // One notch of 120 gives lround(-120 / 24) = -5. A turn of 11 gives lround(-0.46) = 0 and is
  // ignored.
  const auto delta = static_cast<std::int64_t>(std::lround(-turn / kWheelUnit));
  if (delta == 0 || !view_.hasSomethingToDraw()) return;
  view_.scrollByWheel(delta);
  redraw();
}

void TargetMapPanel::mousePressed(QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || !view_.hasSomethingToDraw()) return;
  const QPoint point = event.position().toPoint();
  const double x = event.position().x();
  // Shift starts a rubber band only when the view can still zoom in. The band begins 0 wide at the
  // press, (43 - 30) / 2 = 6 pixels down.
  if ((event.modifiers() & Qt::ShiftModifier) && view_.canZoomIn()) {
    rubberBanding_ = true;
    pressX_ = x;
    dragX_.reset();
    rubberBand_ = QRect(point.x(), (kStripHeight - kRubberBandHeight) / 2, 0, kRubberBandHeight);
    mapStrip_->update();
    return;
  }
  // A click taken by the overlay leaves `pressX_` unset, so the moves that follow drag nothing.
  if (overlay_ != nullptr && overlay_->click(point, view_, mapStrip_->size())) return;
  pressX_ = x;
  dragX_.reset();
  // With no end point the selection is an insertion point at the press.
  emit selectionDragged(view_.dragSelection(x, std::nullopt));
}

void TargetMapPanel::mouseMoved(QMouseEvent& event) {
  const double x = event.position().x();
  // Over an overlay symbol the tag is hidden, leaving the symbol's own hover feedback
  // unobstructed.
  const bool overOverlay =
      overlay_ != nullptr && overlay_->hover(event.position().toPoint(), view_, mapStrip_->size());
  if (overOverlay || !view_.hasSomethingToDraw()) {
    hideTag();
  } else {
    moveTag(x);
  }
  // The tag follows the mouse even without a press; a drag needs both a recorded press and the
  // left button still held.
  if (!pressX_ || !(event.buttons() & Qt::LeftButton)) return;
  // Clamped to the strip, so a drag past either edge stops at the map's edge: x = -15 becomes 0.
  dragX_ = std::clamp(x, 0.0, static_cast<double>(mapStrip_->width()));
  if (rubberBanding_) {
    const auto left = static_cast<int>(std::min(*pressX_, *dragX_));
    const auto width = static_cast<int>(std::abs(*pressX_ - *dragX_));
    rubberBand_ = QRect(left, (kStripHeight - kRubberBandHeight) / 2, width, kRubberBandHeight);
    mapStrip_->update();
    return;
  }
  emit selectionDragged(view_.dragSelection(*pressX_, dragX_));
}

void TargetMapPanel::mouseReleased() {
  // Releasing a shift-drag shows the stretch it covered across the whole map.
  const bool zoomToBand = rubberBanding_ && pressX_ && dragX_;
  const double from = pressX_.value_or(0);
  const double to = dragX_.value_or(0);
  if (rubberBanding_) mapStrip_->update();
  rubberBanding_ = false;
  rubberBand_ = QRect();
  pressX_.reset();
  dragX_.reset();
  // A plain drag ends here: its selection was already emitted while the mouse moved.
  if (zoomToBand) {
    view_.zoomToStretch(from, to);
    redraw();
  }
}

void TargetMapPanel::mouseLeft() {
  hideTag();
  if (overlay_ != nullptr) overlay_->leave();
}

// Positions outside the target hide the tag.
void TargetMapPanel::moveTag(double x) {
  const std::optional<std::int64_t> position = view_.positionAt(x);
  if (!position) {
    hideTag();
    return;
  }
  const QString text = QString::number(*position);
  // The label is measured and the tag resized only when the number changes; moving alone just
  // repositions the tag.
  if (text != tagText_) {
    tagText_ = text;
    StringShape shape;
    shape.text = text.toStdString();
    shape.textFont = kMapFontName;
    shape.textSize = kMapFontSize;
    const int width = static_cast<int>(std::ceil(measurer_.measure(shape).width)) + 2 * kTagPadding;
    // For example, a measured width of 28 plus 12 padding gives 40, which `| 1` makes 41, so the
    // centre column 20 has 20 pixels on each side.
    positionTag_->resize(width | 1, kTagHeight);  // odd: the ticks sit on a whole pixel
    positionTag_->update();
  }
  // Centres the tag on the mouse x, (43 - 27) / 2 = 8 pixels from the strip's top.
  positionTag_->move(static_cast<int>(x) - positionTag_->width() / 2,
                     (kStripHeight - kTagHeight) / 2);
  positionTag_->show();
  positionTag_->raise();
}

void TargetMapPanel::hideTag() { positionTag_->hide(); }

// Checks visibility relative to the panel, so the answer holds even while the panel itself is not
// on screen.
bool TargetMapPanel::positionTagShown() const { return positionTag_->isVisibleTo(this); }

QRect TargetMapPanel::selectionBandRect() const {
  const SelectionBand band = view_.selectionBand(selection_, 0);
  // An empty rectangle means no band, and the painter skips it.
  if (band.width <= 0 || !view_.hasSomethingToDraw()) return {};
  return QRect(toInt(band.left), static_cast<int>(mapLineY()) - kSelectionBandHeight / 2,
               toInt(band.width), kSelectionBandHeight);
}

std::unique_ptr<QMenu> TargetMapPanel::contextMenuAt(QPoint position) {
  auto menu = std::make_unique<QMenu>(this);
  // The base is taken once at menu creation; the action's lambda captures it, so later mouse moves
  // do not change the origin it sets.
  const std::optional<std::int64_t> base = view_.positionAt(position.x());
  QAction* setOrigin = menu->addAction(qt(texts_.Mulltilinguisme("LSetOrigin")));
  setOrigin->setObjectName("SetOriginHere");
  setOrigin->setEnabled(base.has_value());
  if (base) {
    connect(setOrigin, &QAction::triggered, this,
            [this, at = *base] { emit setOriginRequested(at); });
  }
  // The shared action is added as it stands, so enabling it elsewhere also shows here.
  if (runPcrAction_ != nullptr) menu->addAction(runPcrAction_);
  return menu;
}

// Layers in order: background, map shapes, selection band, overlay, then the rubber band on top of
// everything.
void TargetMapPanel::paintMapStrip() {
  QPainter painter(mapStrip_);
  painter.fillRect(mapStrip_->rect(), palette().base());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paintShapes(painter, mapGroup_, measurer_);
  if (const QRect band = selectionBandRect(); !band.isEmpty()) {
    painter.fillRect(band, kSelectionBandColor);
  }
  if (overlay_ != nullptr && view_.hasSomethingToDraw()) {
    overlay_->paint(painter, view_, mapStrip_->size());
  }
  // The band is shrunk by 1 on each side, so a band 2 wide would fill nothing. Its shade is the
  // text colour at alpha 255 * 30 / 100 = 76.
  if (rubberBanding_ && rubberBand_.width() > 2) {
    QColor shade = palette().text().color();
    shade.setAlpha(255 * 30 / 100);
    painter.fillRect(rubberBand_.adjusted(1, 1, -1, -1), shade);
  }
}

void TargetMapPanel::paintExtraStrip() {
  QPainter painter(extraStrip_);
  painter.fillRect(extraStrip_->rect(), palette().base());
  painter.setRenderHint(QPainter::Antialiasing);
  paintShapes(painter, extraGroup_, measurer_);
}

// Nothing is drawn when there is no label or no target.
void TargetMapPanel::paintPositionTag() {
  if (tagText_.isEmpty() || !view_.hasSomethingToDraw()) return;
  QPainter painter(positionTag_);
  const QRect area = positionTag_->rect();
  QColor background = palette().base().color();
  background.setAlpha(215);
  painter.setPen(QColor(120, 120, 120));
  painter.setBrush(background);
  // Shrinking by 1 keeps the right and bottom edges of the outline inside the widget.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  const int centre = area.width() / 2;
  painter.setPen(palette().text().color());
  painter.drawLine(centre, 0, centre, kTagTick - 1);
  painter.drawLine(centre, area.height() - kTagTick, centre, area.height() - 1);
  StringShape shape;
  shape.text = tagText_.toStdString();
  shape.textFont = kMapFontName;
  shape.textSize = kMapFontSize;
  // Drawn with the same font and size `moveTag` measured, so the label fits the width given to the
  // tag.
  shape.x = static_cast<double>(area.width()) / 2;
  shape.y = static_cast<double>(area.height()) / 2;
  shape.verticalAlignment = VerticalAlignment::Center;
  painter.setRenderHint(QPainter::TextAntialiasing);
  Obj2DConverter label;
  label.append(shape);
  paintShapes(painter, label, measurer_);
}

}  // namespace quillon::ui
