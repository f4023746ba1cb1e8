/*
 * Builds and runs the main window. Hand-placed panes sit above and below a movable splitter: the
 * upper one holds tabs for the target, the primer list and information; the lower one holds the
 * map with its results stack, a status line and a bottom bar. The constructor wires the menu bar,
 * the background tasks and the preferences window. The window's bounds, column widths and splitter
 * position are copied into the preferences when it closes. A close from the close box first passes
 * through the quitRequested callback.
 */
#include "ui/app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/prefs/window_placement.h"
#include "ui/app/dialog_prompts.h"
#include "ui/app/menu_bar.h"
#include "ui/app/window_menu.h"
#include "ui/dialogs/search_dialog.h"
#include "ui/map/amplicon_area.h"
#include "ui/map/match_symbols_overlay.h"
#include "ui/map/target_map_panel.h"
#include "ui/models/primer_list_model.h"
#include "ui/tasks/heavy_task_timer.h"
#include "ui/tasks/progress_window.h"
#include "ui/tasks/target_profile_task.h"
#include "ui/widgets/information_panel.h"
#include "ui/widgets/primer_details_panel.h"
#include "ui/widgets/primer_filter_field.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/widgets/splitter.h"
#include "ui/widgets/target_field.h"
#include "ui/widgets/undo_edit_field.h"
#include "ui/windows/color_codes_window.h"
#include "ui/windows/design_window.h"
#include "ui/windows/preferences_window.h"

namespace quillon::ui {
namespace {

// A frame in the highlight colour around the whole window while files are dragged over it,
// drawn above every control without taking their mouse events.
class DropFrame : public QWidget {
 public:
  explicit DropFrame(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the controls beneath, and the frame stays hidden until a drag
    // shows it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // Insetting by one pixel keeps the 2-pixel pen wholly inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  }
};

}  // namespace

// The results area before there are results: a quiet line saying how to get some.
class ResultsHint : public QWidget {
 public:
  ResultsHint(QString hint, QWidget* parent) : QWidget(parent), hint_(std::move(hint)) {
    setObjectName("MatchArea");
  }
  void setHint(QString hint) {
    hint_ = std::move(hint);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The background is white whatever the palette.
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // The hint is centred and wrapped inside a 12-pixel margin.
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, hint_);
  }

 private:
  QString hint_;
};

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName("Window1");
  // The mark shows unsaved changes of the primer list.
  setWindowTitle("Quillon[*]");
  // This is only the starting size; restoreBounds later replaces it with the stored or
  // screen-fitted bounds.
  resize(kDesignedWidth, kDesignedHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  menuBar_ = new MainMenuBar(state_.texts(), this);
  setMenuBar(menuBar_);
  buildRegions();
  // The window list reads the menu bar's Window menu, so the menu bar must already exist.
  windowMenu_ = new WindowMenuList(menuBar_->windowMenu(), this);
  windowMenu_->track(this);
  setAcceptDrops(true);
  profileTask_ = new TargetProfileTask(this);
  runner_ = new HeavyTaskTimer(state_.dialogs(), state_.texts(), this);
  progressWindow_ = new ProgressWindow(state_.texts(), this);
  connect(profileTask_, &TargetProfileTask::built, this, &MainWindow::onProfileBuilt);
  connect(qApp, &QApplication::focusChanged, this, &MainWindow::trackFocus);
  printSettings_ = std::make_unique<QPrinter>();
  createPrimerListDocument();
  connectCommands();
  connectResults();
  // Made at start and kept: it puts the stored shortcuts on the menu bar.
  prefWindow_ = new PreferencesWindow(state_, *menuBar_, this);
  prefWindow_->replayStoredShortcuts();
  connect(prefWindow_, &PreferencesWindow::preferencesConfirmed, this,
          &MainWindow::applyConfirmedPreferences);
  // The menu check and the help tags are both set from the stored preference, so they agree at
  // start.
  menuBar_->action("ActivateHElpTagsMenu")->setChecked(state_.preferences().HelpTagIsActive);
  if (state_.preferences().HelpTagIsActive)
    HelpTagON();
  else
    HelpTagOFF();
  updateRunButton();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildRegions() {
  auto* central = new QWidget(this);
  central->setObjectName("centralArea");
  setCentralWidget(central);

  upperPane_ = new QWidget(central);
  auto* upper = new QVBoxLayout(upperPane_);
  upper->setContentsMargins(8, 6, 8, 0);
  tabs_ = new QTabWidget(upperPane_);
  tabs_->setObjectName("TabPanel1");
  tabs_->addTab(buildTargetTab(), state_.text("TSequence"));
  tabs_->addTab(buildPrimerTab(), state_.text("TPrimerList"));
  tabs_->addTab(buildInfoTab(), "Infos");
  tabs_->installEventFilter(this);
  // Any tab change moves focus to that tab's control; the index itself is not used.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    static_cast<void>(tab);
    focusTabControl(true);
  });
  upper->addWidget(tabs_);

  // The splitter is given the window as well as its parent, because its position is kept in window
  // coordinates.
  splitter_ = new splitter(this, central);
  splitter_->InitBorderTop(kSplitterTopBorder);
  splitter_->InitBorderBottom(kSplitterBottomBorder);
  splitter_->setPosition(static_cast<int>(state_.preferences().MainWindowSplitterHTop));
  connect(splitter_, &splitter::moved, this, &MainWindow::layOutPanes);

  lowerPane_ = new QWidget(central);
  auto* lower = new QVBoxLayout(lowerPane_);
  lower->setContentsMargins(8, 0, 8, 6);
  lower->setSpacing(4);
  // Stretch 1 gives the graphic area all spare height, while the status line and bottom bar keep
  // their natural height.
  lower->addWidget(buildGraphicArea(), 1);
  statusLine_ = new QLabel(lowerPane_);
  statusLine_->setObjectName("InfoClipboard");
  lower->addWidget(statusLine_);
  lower->addWidget(buildBottomBar());

  // Created last among the central area's children, so it is stacked above them.
  dropFrame_ = new DropFrame(central);
}

QWidget* MainWindow::buildTargetTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* header = new QHBoxLayout;
  targetNameField_ = new UndoEditField(state_.texts(), tab);
  targetNameField_->setLineMode(true);
  targetNameField_->setObjectName("TargetNameField");
  targetNameField_->setPlaceholderText(state_.text("TPasDeNom"));
  selectionSummary_ = new QLabel(state_.text("TNoSelection"), tab);
  selectionSummary_->setObjectName("SelLengthText");
  header->addWidget(targetNameField_, 1);
  header->addWidget(selectionSummary_, 1);
  layout->addLayout(header);
  targetField_ = new TargetField(state_.texts(), tab);
  targetField_->setObjectName("TargetField");
  const auto& fonts = state_.preferences().UserFontSizes;
  if (const auto size = fonts.find("Target"); size != fonts.end()) {
    // std::atoi gives 0 for text that is not a number.
    targetField_->setUserFontSize(std::atoi(size->second.c_str()));
  }
  layout->addWidget(targetField_, 1);
  connectTargetField();
  connect(targetNameField_, &QPlainTextEdit::textChanged, this,
          [this] { state_.workspace().setTargetName(targetName().toStdString()); });
  search_ = new SearchDialog(state_.texts(), state_.dialogs(), this);
  // The first handler switches to the target tab before searching the target; the second searches
  // the primer list.
  search_->setHandlers(
      {[this](const SearchRequest& request) {
         tabs_->setCurrentIndex(0);
         return targetField_->findInTarget(request.text, request.first, request.withComplement);
       },
       [this](const SearchRequest& request) { return FindinPrimerList(request); }});
  return tab;
}

QWidget* MainWindow::buildPrimerTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* header = new QHBoxLayout;
  listNameButton_ = new QPushButton(state_.text("TNoPrimerFile"), tab);
  listNameButton_->setObjectName("PrimerListName");
  defaultListButton_ = new QRadioButton(state_.text("LDefault"), tab);
  defaultListButton_->setObjectName("DefaultPrimerListButton");
  defaultListButton_->setEnabled(false);
  primerFilter_ = new PrimerFilter(state_.texts(), tab);
  header->addWidget(listNameButton_);
  header->addWidget(defaultListButton_);
  header->addStretch(1);
  header->addWidget(primerFilter_);
  layout->addLayout(header);
  // The model, the list view, the details panel and the colour codes window all share store_.
  primerModel_ = new PrimerListModel(store_, state_.texts(), {}, this);
  primerList_ = new PrimerListBox(*primerModel_, state_.texts(), state_.dialogs(), tab);
  details_ = new PrimerDetailsPanel(*primerModel_, state_.texts(), tab);
  // The selected primer's figures beside the list, so the list keeps the whole height.
  details_->setFixedWidth(250);
  auto* body = new QHBoxLayout;
  body->addWidget(primerList_, 1);
  body->addWidget(details_);
  layout->addLayout(body, 1);
  families_ = new ColorCodesWindow(store_, *primerModel_, state_.texts(), state_.dialogs(), this);
  updatePrimerRater();
  connectPrimerList();
  return tab;
}

QWidget* MainWindow::buildInfoTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  const auto& sizes = state_.preferences().UserFontSizes;
  const auto stored = sizes.find("Infos");
  // A missing "Infos" entry uses the panel's default; unreadable text becomes 0 through toInt.
  const int fontSize = stored == sizes.end() ? InformationPanel::kDefaultFontSize
                                             : QString::fromStdString(stored->second).toInt();
  information_ = new InformationPanel(state_.texts(), fontSize, tab);
  infoField_ = information_->field();
  connect(information_, &InformationPanel::fontSizeChanged, this, [this](int points) {
    // Marking the change makes the new size be written at quit.
    state_.preferences().UserFontSizes["Infos"] = std::to_string(points);
    state_.markPreferencesChanged();
  });
  layout->addWidget(information_, 1);
  return tab;
}

QWidget* MainWindow::buildGraphicArea() {
  mapPanel_ = new TargetMapPanel(state_.texts(), lowerPane_);
  mapPanel_->setGCLimits(state_.preferences().GCmin, state_.preferences().GCmax);
  resultsStack_ = new QStackedWidget(mapPanel_);
  // Starts empty; updateResultsHint fills it just below.
  resultsHint_ = new ResultsHint({}, resultsStack_);
  resultsStack_->addWidget(resultsHint_);
  updateResultsHint();
  ampliconArea_ = new AmpliconArea(resultsStack_);
  resultsStack_->addWidget(ampliconArea_);
  // The stack holds the hint at index 0 and the amplicon area at index 1.
  mapPanel_->setAmpliconArea(resultsStack_);
  symbols_ = new MatchSymbolsOverlay(this);
  // Both canvases are found by object name inside the panel and get this window's event filter.
  mapCanvas_ = mapPanel_->findChild<QWidget*>("TargetMapCanvas");
  mapCanvas_->installEventFilter(this);
  compositionCanvas_ = mapPanel_->findChild<QWidget*>("TargetExtraCanvas");
  // Mouse tracking lets moves arrive even with no button pressed.
  compositionCanvas_->setMouseTracking(true);
  compositionCanvas_->installEventFilter(this);
  return mapPanel_;
}

QWidget* MainWindow::buildBottomBar() {
  auto* bar = new QWidget(lowerPane_);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  layout->addWidget(new QLabel(state_.text("TLimitAmpliconSize"), bar));
  ampliconLimitField_ = new QLineEdit("0", bar);
  ampliconLimitField_->setObjectName("AmpliconLimitSizeEditField");
  ampliconLimitField_->setFixedWidth(64);
  // The field accepts only whole numbers from 0 to 1000000000.
  ampliconLimitField_->setValidator(new QIntValidator(0, 1000000000, ampliconLimitField_));
  layout->addWidget(ampliconLimitField_);
  layout->addWidget(new QLabel(state_.text("TPreset"), bar));
  presetButton_ = new QPushButton(QString::fromStdString(state_.workspace().preset().Name), bar);
  presetButton_->setObjectName("Presets");
  presetButton_->setMenu(new QMenu(presetButton_));
  // The preset menu is filled each time it is about to open.
  connect(presetButton_->menu(), &QMenu::aboutToShow, this, &MainWindow::Presets_Open);
  layout->addWidget(presetButton_);
  runButton_ = new QPushButton(state_.text("MRunPCR"), bar);
  runButton_->setObjectName("PushButton1");
  // As the default button, it is pressed by Enter.
  runButton_->setDefault(true);
  runButton_->installEventFilter(this);
  layout->addWidget(runButton_);
  busyWheel_ = new QProgressBar(bar);
  busyWheel_->setObjectName("ProgressWheel1");
  // A range of 0 to 0 makes the bar a busy indicator with no progress value.
  busyWheel_->setRange(0, 0);
  busyWheel_->setFixedWidth(40);
  busyWheel_->setTextVisible(false);
  busyWheel_->hide();
  layout->addWidget(busyWheel_);
  return bar;
}

void MainWindow::layOutPanes() {
  QWidget* central = centralWidget();
  const int width = central->width();
  // The splitter's position is stored in window coordinates; the panes live in the central
  // area below the menu bar.
  const int top = splitter_->position() - central->y();
  upperPane_->setGeometry(0, 0, width, std::max(0, top));
  splitter_->setGeometry(0, top, width, splitter_->height());
  const int lowerTop = top + splitter_->height();
  lowerPane_->setGeometry(0, lowerTop, width, std::max(0, central->height() - lowerTop));
  // The drop frame always covers the whole central area.
  dropFrame_->setGeometry(central->rect());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The splitter is pulled back within its borders before the panes are placed, so they use the
  // corrected position.
  splitter_->keepWithinBorders();
  layOutPanes();
}

// What the empty results area suggests doing next.
void MainWindow::updateResultsHint() {
  // A target with at least one base gets the ticking hint; no target or an empty one gets the
  // no-target hint.
  const auto target = state_.workspace().target();
  resultsHint_->setHint(
      target && target->length() > 0
          ? state_.text("TResultsHintTicking")
          : state_.text("TResultsHintNoTarget"));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const QString key = event->text();
  // Only a single character typed without Ctrl can choose a zoom mode. toLatin1 turns characters
  // outside Latin-1 into 0. Every other key goes to QMainWindow.
  const auto mode = key.size() == 1 && !(event->modifiers() & Qt::ControlModifier)
                        ? zoomModeForKey(key.front().toLatin1())
                        : std::nullopt;
  if (!mode) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // The zoom is applied around the current target selection.
  mapPanel_->zoom(*mode, targetSelection());
  event->accept();
}

void MainWindow::restoreBounds(const QRect& available) {
  // The first start opens at the designed size, in the middle of the screen.
  if (!state_.preferences().MainWindowBounds) {
    resize(std::min(kDesignedWidth, available.width()),
           std::min(kDesignedHeight, available.height()));
    // On a 1920×1040 screen at the origin, a 1000×700 window moves to (959,519) − (499,349) =
    // (460,170).
    move(available.center() - rect().center());
    return;
  }
  const WindowBounds area{available.left(), available.top(), available.width(), available.height()};
  // placeMainWindow fits the stored bounds into the screen area; the result is then held to at
  // least the minimum size.
  const WindowBounds placed = placeMainWindow(state_.preferences().MainWindowBounds, area);
  resize(std::max<int>(kMinimumWidth, static_cast<int>(placed.width)),
         std::max<int>(kMinimumHeight, static_cast<int>(placed.height)));
  move(static_cast<int>(placed.left), static_cast<int>(placed.top));
}

void MainWindow::storeGeometry() {
  // The design window's criteria are saved together with the window's own settings.
  if (designWindow_) designWindow_->saveCriteria();
  Preferences& preferences = state_.preferences();
  const QRect frame = geometry();
  // Position is clamped to 0 and size to the minimum, so the stored bounds are never smaller than
  // the minimum size.
  const WindowBounds bounds{std::max(0, frame.left()), std::max(0, frame.top()),
                            std::max(kMinimumWidth, frame.width()),
                            std::max(kMinimumHeight, frame.height())};
  // Each setting is copied and marked changed only when it differs, so an unchanged window does
  // not by itself cause a write at quit.
  if (preferences.MainWindowBounds != bounds) {
    preferences.MainWindowBounds = bounds;
    state_.markPreferencesChanged();
  }
  const std::string widths = primerList_->columnWidthsText().toStdString();
  if (preferences.PrimerListBoxColumnWidths != widths) {
    preferences.PrimerListBoxColumnWidths = widths;
    state_.markPreferencesChanged();
  }
  if (preferences.MainWindowSplitterHTop != splitter_->position()) {
    preferences.MainWindowSplitterHTop = splitter_->position();
    state_.markPreferencesChanged();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box leads to the quit sequence; the quit itself closes the window with the
  // flag set.
  if (!state_.QuitFlag && quitRequested && !quitRequested()) {
    event->ignore();
    return;
  }
  // Every accepted close stores the geometry, including the close that the quit sequence triggers.
  storeGeometry();
  event->accept();
}

}  // namespace quillon::ui
