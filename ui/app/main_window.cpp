#include "ui/app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "engine/prefs/window_placement.h"
#include "ui/app/menu_bar.h"
#include "ui/app/window_menu.h"
#include "ui/tasks/target_profile_task.h"
#include "ui/widgets/splitter.h"

namespace quillon::ui {
namespace {

// A frame in the highlight colour around the whole window while files are dragged over it,
// drawn above every control without taking their mouse events.
class DropFrame : public QWidget {
 public:
  explicit DropFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  }
};

// A labelled figure of the selected primer: the caption, its value and its class.
QLabel* figureLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel("---", parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QToolButton* zoomButton(const char* name, const QString& text, const QString& tip,
                        QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setFixedSize(22, 22);
  return button;
}

}  // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName("Window1");
  setWindowTitle("Quillon");
  resize(kDesignedWidth, kDesignedHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  menuBar_ = new MainMenuBar(state_.texts(), this);
  setMenuBar(menuBar_);
  buildRegions();
  windowMenu_ = new WindowMenuList(menuBar_->windowMenu(), this);
  windowMenu_->track(this);
  setAcceptDrops(true);
  profileTask_ = new TargetProfileTask(this);
  connect(profileTask_, &TargetProfileTask::built, this, &MainWindow::onProfileBuilt);
  connect(qApp, &QApplication::focusChanged, this, &MainWindow::trackFocus);
  connectCommands();
  menuBar_->action("ActivateHElpTagsMenu")->setChecked(state_.preferences().HelpTagIsActive);
  if (state_.preferences().HelpTagIsActive) HelpTagON(); else HelpTagOFF();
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
  TabPanel1 = new QTabWidget(upperPane_);
  TabPanel1->setObjectName("TabPanel1");
  TabPanel1->addTab(buildTargetTab(), state_.text("TSequence"));
  TabPanel1->addTab(buildPrimerTab(), state_.text("TPrimerList"));
  TabPanel1->addTab(buildInfoTab(), "Infos");
  TabPanel1->installEventFilter(this);
  connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int tab) {
    static_cast<void>(tab);
    focusTabControl(true);
  });
  upper->addWidget(TabPanel1);

  splitterHauteur = new splitter(this, central);
  splitterHauteur->InitBorderTop(kSplitterTopBorder);
  splitterHauteur->InitBorderBottom(kSplitterBottomBorder);
  splitterHauteur->setPosition(static_cast<int>(state_.preferences().MainWindowSplitterHTop));
  connect(splitterHauteur, &splitter::moved, this, &MainWindow::layOutPanes);

  lowerPane_ = new QWidget(central);
  auto* lower = new QVBoxLayout(lowerPane_);
  lower->setContentsMargins(8, 0, 8, 6);
  lower->setSpacing(4);
  lower->addWidget(buildGraphicArea(), 1);
  InfoClipboard = new QLabel(lowerPane_);
  InfoClipboard->setObjectName("InfoClipboard");
  lower->addWidget(InfoClipboard);
  lower->addWidget(buildBottomBar());

  dropFrame_ = new DropFrame(central);
}

QWidget* MainWindow::buildTargetTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* header = new QHBoxLayout;
  TargetNameField = new QLineEdit(tab);
  TargetNameField->setObjectName("TargetNameField");
  TargetNameField->setPlaceholderText(state_.text("TPasDeNom"));
  SelLengthText = new QLabel(state_.text("TNoSelection"), tab);
  SelLengthText->setObjectName("SelLengthText");
  header->addWidget(TargetNameField, 1);
  header->addWidget(SelLengthText, 1);
  layout->addLayout(header);
  TargetField = new QPlainTextEdit(tab);
  TargetField->setObjectName("TargetField");
  TargetField->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(TargetField, 1);
  connect(TargetField, &QPlainTextEdit::textChanged, this, &MainWindow::TargetField_TextChange);
  connect(TargetNameField, &QLineEdit::textChanged, this, [this](const QString& name) {
    state_.workspace().setTargetName(name.toStdString());
  });
  return tab;
}

QWidget* MainWindow::buildPrimerTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* header = new QHBoxLayout;
  PrimerListName = new QPushButton(state_.text("TNoPrimerFile"), tab);
  PrimerListName->setObjectName("PrimerListName");
  DefaultPrimerListButton = new QRadioButton(state_.text("LDefault"), tab);
  DefaultPrimerListButton->setObjectName("DefaultPrimerListButton");
  DefaultPrimerListButton->setEnabled(false);
  PrimerFilter = new QLineEdit(tab);
  PrimerFilter->setObjectName("PrimerFilter");
  PrimerFilter->setClearButtonEnabled(true);
  PrimerFilter->setPlaceholderText(tr("Filter"));
  header->addWidget(PrimerListName);
  header->addWidget(DefaultPrimerListButton);
  header->addStretch(1);
  header->addWidget(PrimerFilter);
  layout->addLayout(header);
  PrimerListBox = new QTableView(tab);
  PrimerListBox->setObjectName("PrimerListBox");
  layout->addWidget(PrimerListBox, 1);

  auto* details = new QHBoxLayout;
  for (const char* name : {"PrimerID", "TMValue", "GCValue", "EndStabValue", "complexityValue",
                           "SelfEndDimerValue"}) {
    details->addWidget(figureLabel(name, tab));
  }
  CommentField = new QPlainTextEdit(tab);
  CommentField->setObjectName("CommentField");
  CommentField->setMaximumHeight(48);
  details->addWidget(CommentField, 2);
  layout->addLayout(details);
  return tab;
}

QWidget* MainWindow::buildInfoTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  Infofield = new QPlainTextEdit(tab);
  Infofield->setObjectName("Infofield");
  Infofield->setReadOnly(true);
  Infofield->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(Infofield, 1);
  InfoFieldAdvancedButton = new QToolButton(tab);
  InfoFieldAdvancedButton->setObjectName("InfoFieldAdvancedButton");
  InfoFieldAdvancedButton->setText(QString::fromUtf8("\u2699"));
  layout->addWidget(InfoFieldAdvancedButton, 0, Qt::AlignRight);
  return tab;
}

QWidget* MainWindow::buildGraphicArea() {
  GraphicArea = new QWidget(lowerPane_);
  GraphicArea->setObjectName("GraphicArea");
  auto* layout = new QVBoxLayout(GraphicArea);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto canvas = [this](const char* name, int height) {
    auto* widget = new QWidget(GraphicArea);
    widget->setObjectName(name);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    if (height > 0) widget->setFixedHeight(height);
    return widget;
  };
  TargetMapCanvas = canvas("TargetMapCanvas", 40);
  SelectionCanvas = canvas("SelectionCanvas", 12);
  TargetExtraCanvas = canvas("TargetExtraCanvas", 14);
  auto* matches = new QHBoxLayout;
  QWidget* matchArea = canvas("MatchArea", 0);
  ScrollBar1 = new QScrollBar(Qt::Vertical, GraphicArea);
  ScrollBar1->setObjectName("ScrollBar1");
  matches->addWidget(matchArea, 1);
  matches->addWidget(ScrollBar1);
  layout->addWidget(TargetMapCanvas);
  layout->addWidget(SelectionCanvas);
  layout->addWidget(TargetExtraCanvas);
  layout->addLayout(matches, 1);
  return GraphicArea;
}

QWidget* MainWindow::buildBottomBar() {
  auto* bar = new QWidget(lowerPane_);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(zoomButton("ZoomRestore", "1:1", tr("Whole target"), bar));
  layout->addWidget(zoomButton("ZoomMoinsButton", "\u2212", tr("Zoom out"), bar));
  layout->addWidget(zoomButton("ZoomPlusButton", "+", tr("Zoom in"), bar));
  layout->addWidget(zoomButton("ZoomMaxButton", "\u2b1a", tr("Bases"), bar));
  ScrollBar2 = new QScrollBar(Qt::Horizontal, bar);
  ScrollBar2->setObjectName("ScrollBar2");
  layout->addWidget(ScrollBar2, 1);
  layout->addWidget(new QLabel(state_.text("TLimitAmpliconSize"), bar));
  AmpliconLimitSizeEditField = new QLineEdit("0", bar);
  AmpliconLimitSizeEditField->setObjectName("AmpliconLimitSizeEditField");
  AmpliconLimitSizeEditField->setFixedWidth(64);
  AmpliconLimitSizeEditField->setValidator(new QIntValidator(0, 1000000000, AmpliconLimitSizeEditField));
  layout->addWidget(AmpliconLimitSizeEditField);
  layout->addWidget(new QLabel(state_.text("TPreset"), bar));
  Presets = new QPushButton(QString::fromStdString(state_.workspace().preset().Name), bar);
  Presets->setObjectName("Presets");
  layout->addWidget(Presets);
  PushButton1 = new QPushButton(state_.text("MRunPCR"), bar);
  PushButton1->setObjectName("PushButton1");
  PushButton1->setDefault(true);
  PushButton1->installEventFilter(this);
  layout->addWidget(PushButton1);
  ProgressWheel1 = new QProgressBar(bar);
  ProgressWheel1->setObjectName("ProgressWheel1");
  ProgressWheel1->setRange(0, 0);
  ProgressWheel1->setFixedWidth(40);
  ProgressWheel1->setTextVisible(false);
  ProgressWheel1->hide();
  layout->addWidget(ProgressWheel1);
  return bar;
}

void MainWindow::layOutPanes() {
  QWidget* central = centralWidget();
  const int width = central->width();
  // The splitter's position is stored in window coordinates; the panes live in the central
  // area below the menu bar.
  const int top = splitterHauteur->position() - central->y();
  upperPane_->setGeometry(0, 0, width, std::max(0, top));
  splitterHauteur->setGeometry(0, top, width, splitterHauteur->height());
  const int lowerTop = top + splitterHauteur->height();
  lowerPane_->setGeometry(0, lowerTop, width, std::max(0, central->height() - lowerTop));
  dropFrame_->setGeometry(central->rect());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  splitterHauteur->keepWithinBorders();
  layOutPanes();
}

void MainWindow::restoreBounds(const QRect& available) {
  const WindowBounds area{available.left(), available.top(), available.width(),
                          available.height()};
  const WindowBounds placed = placeMainWindow(state_.preferences().MainWindowBounds, area);
  resize(std::max<int>(kMinimumWidth, static_cast<int>(placed.width)),
         std::max<int>(kMinimumHeight, static_cast<int>(placed.height)));
  move(static_cast<int>(placed.left), static_cast<int>(placed.top));
}

void MainWindow::storeGeometry() {
  Preferences& preferences = state_.preferences();
  const QRect frame = geometry();
  const WindowBounds bounds{std::max(0, frame.left()), std::max(0, frame.top()),
                            std::max(kMinimumWidth, frame.width()),
                            std::max(kMinimumHeight, frame.height())};
  if (preferences.MainWindowBounds != bounds) {
    preferences.MainWindowBounds = bounds;
    state_.markPreferencesChanged();
  }
  if (preferences.MainWindowSplitterHTop != splitterHauteur->position()) {
    preferences.MainWindowSplitterHTop = splitterHauteur->position();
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
  storeGeometry();
  event->accept();
}

}  // namespace quillon::ui
