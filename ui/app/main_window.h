#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "engine/design/designed_primer_entry.h"
#include "engine/display/print_page.h"
#include "engine/documents/folder_item.h"
#include "engine/primers/primer_list_search.h"
#include "engine/primers/primer_store.h"
#include "engine/session/menu_availability.h"
#include "engine/session/pcr_results.h"
#include "engine/session/pcr_run.h"
#include "engine/session/primer_list_document.h"
#include "engine/targets/target_search.h"
#include "ui/app/app_state.h"
#include "ui/map/qt_text_measurer.h"

namespace quillon::ui {

class MainMenuBar;
class DialogPrompts;
class PrimerListModel;
class PrimerListBox;
class PrimerFilter;
class PrimerDetailsPanel;
class InformationPanel;
class ColorCodesWindow;
class PreferencesWindow;
class WindowMenuList;
class splitter;
class TargetProfileTask;
class HeavyTaskTimer;
class TargetField;
class UndoEditField;
class SearchDialog;
struct SearchRequest;
class ProgressWindow;
class TargetMapPanel;
class MatchSymbolsOverlay;
class AmpliconArea;
class ResultsHint;
class DesignWindow;
class dCAPSWindow;
class RestrictionEnzymesWindow;
class ExportOptionsDialog;
class HelpWindow;
class AboutDialog;

// The application's one main window: the target, the primer list and the information panel
// in three tabs above, the map and the run controls below a splitter. It holds the widgets
// and routes the commands of the menu bar; the work is the engine's.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kDesignedWidth = 850;
  static constexpr int kDesignedHeight = 678;
  static constexpr int kMinimumWidth = 800;
  static constexpr int kMinimumHeight = 564;
  static constexpr int kSplitterTopBorder = 280;
  static constexpr int kSplitterBottomBorder = 150;

  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  ~MainWindow() override;

  MainMenuBar* menus() const { return menuBar_; }
  // Runs the command of a menu item when the enabling pass offers it; returns whether it ran.
  bool runCommand(const std::string& name);
  // The enabling pass over the current state.
  MenuAvailability EnableMenuItemsMethod() const;
  MenuState menuState() const;

  // The editable element with the keyboard focus ("TargetField", "PrimerListCell"...).
  const std::string& ActiveObject() const { return activeObject_; }

  // Places the window from the stored bounds, made to fit `available` (a screen's area).
  void restoreBounds(const QRect& available);
  // Stores bounds, column widths and the splitter position in the preferences when they
  // changed (the close of a quit).
  void storeGeometry();

  // Replaces the target by `text` named `name`, as loading or pasting does.
  void setTarget(const QString& name, const QString& text);
  // Opens a file handed over by the desktop (command line, drop): a primer list or an enzyme
  // list by its extension, anything else as a target. Held until a running task ends.
  void Event_OpenDocument(const QString& path);

  // The quit's first step: stops a running task (awaiting its worker), then asks every
  // document whether to save; closes them only when none refused. False = the quit stops.
  bool closeDocuments();
  // Opens the default primer list of the preferences, unless a list was opened meanwhile.
  void OpenDefaultPrimerList();

  // The primer list's document: its file, lock and changed mark.
  const QKFolderItem& primerListFile() const { return *PrimerListFile; }
  // Opens a primer list file as the Open command does; false when it was not opened.
  bool openPrimerList(const QString& path);

  // The marker results window of the last dCAPS command, while it is open.
  dCAPSWindow* markerWindow() const { return dcapsWindow_; }

  // Runs the quit sequence from the close box: false when the user kept a document open.
  std::function<bool()> quitRequested;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The zoom keys reach the map from wherever they are not typed into a field.
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildRegions();
  QWidget* buildTargetTab();
  QWidget* buildPrimerTab();
  QWidget* buildInfoTab();
  QWidget* buildGraphicArea();
  QWidget* buildBottomBar();
  void connectCommands();
  void layOutPanes();
  void applyAvailability(const MenuAvailability& items);
  void enableAllForShortcuts();
  void trackFocus(QWidget* old, QWidget* now);
  // Gives the keyboard focus to the current tab's main control; from the mouse, only when no
  // control of that tab has it, so that typing goes on where the user was typing.
  void focusTabControl(bool always);

  // Target.
  void TargetField_TextChange();
  QString targetName() const;
  TargetSelection targetSelection() const;
  void UpdateSelectionMapAndInfo();
  void showProfile();
  // Makes the 1-based position the first base of a circular target.
  void SetOrigin(std::int64_t position);
  void connectTargetField();
  // Find and Find next.
  void EditChercher();
  QString FindinPrimerList(const SearchRequest& request);
  void editListCell(const std::string& name);
  void onProfileBuilt(std::shared_ptr<const IndexedTarget> target,
                      TargetCompositionProfile profile);
  void OpenTargetMethod();
  void loadTargetFile(const QString& path);
  void updateRunButton();
  // The rater of edited primers, with the workspace's thresholds and tables.
  void updatePrimerRater();
  // The preferences window was confirmed with changes: the list is rated with the new
  // ranges and the preset button names the (possibly edited) active preset.
  void applyConfirmedPreferences();
  void connectPrimerList();
  bool runPrimerCommand(const std::string& name);
  void createPrimerListDocument();
  void OpenPrimerMethod();
  void NewPrimerList();
  void savePrimerList(bool saveAs);
  // Shows the list's name and default mark, and remembers it among the recent lists.
  void SetPrimerListFile();
  void showRecentLists();
  void makeDefaultList();
  void pollForeignLock();
  // Delimited import and export, and the sorts through a dialog.
  ExportOptionsDialog& columnChooser();
  void ImportPrimerList();
  void exportcheckedPrimers();
  void MultiCriteriaSort();
  void HardSortPrimerList();
  // The ticked primers in list order, as a PCR run takes them.
  std::vector<PrimerRecord> checkedRows() const;

  // Results: the map, the symbols and the bars.
  void connectResults();
  void relayoutResults();
  void updateResultsHint();
  void showHoverLine(const QString& line, const QObject* source);
  void CleanAmpObjects();
  void showRun(MatchQueue queue, JobInputs inputs);
  void AmpliconLimitSizeEditField_TextChange();
  // Selects in the target editor and shows the selection there.
  void selectInTarget(TargetSelection selection, bool focus);
  void matchClicked(std::int64_t index);
  void ampliconClicked(std::int64_t index);
  void SpecialPaste(std::int64_t index);
  PrintPageInputs printInputs();
  void PrintResults(bool toPrinter);
  void PageSetup();

  // PCR run.
  bool checkPcrStart();
  void RunPCR_StartMethod();
  void RunPCR_HT_PostAction(PcrRunResult&& result, JobInputs&& inputs);
  void onTaskEnded();
  // The match presets of the preferences, the chosen one checked; picking one makes it the
  // preset of the next runs and of the preferences.
  void Presets_Open();
  void Presets_Action(std::size_t index);
  // The ticked primers against themselves and each other, in the information panel.
  void CheckDimerMain();
  void showAbout();
  // The user guide and the issue page, from the Help menu.
  void showHelp();
  void sendFeedback();
  // The primer design window, made the first time it is asked for.
  void showDesignWindow();
  // The enzyme list window, made the first time it is asked for and then only hidden.
  RestrictionEnzymesWindow* showEnzymeWindow();
  void addDesignedPrimers(const std::vector<DesignedPrimerEntry>& primers);
  // The dCAPS command: the analysis in the open results window, or in a new one.
  void dCAPSAnalyse();

  // Help tags.
  void toggleHelpTags();
  void HelpTagON();
  void HelpTagOFF();
  void updateRunButtonHelp();

  // Edit commands routed by focus.
  void editCommand(const std::string& name);
  void showInformation(const QString& text);

  AppState& state_;
  PrimerStore store_;
  MainMenuBar* menuBar_ = nullptr;
  WindowMenuList* windowMenu_ = nullptr;
  TargetProfileTask* profileTask_ = nullptr;
  HeavyTaskTimer* runner_ = nullptr;
  ProgressWindow* progressWindow_ = nullptr;
  std::string activeObject_;
  std::vector<QString> heldDocuments_;
  bool taskRunning_ = false;

  QTabWidget* tabs_ = nullptr;
  UndoEditField* targetNameField_ = nullptr;
  QLabel* selectionSummary_ = nullptr;
  TargetField* targetField_ = nullptr;
  SearchDialog* search_ = nullptr;
  PrimerListSearch listSearch_;
  std::unique_ptr<DialogPrompts> prompts_;
  std::unique_ptr<PrimerListDocument> listDocument_;
  std::unique_ptr<QKFolderItem> PrimerListFile;
  QTimer* lockPoll_ = nullptr;
  // A list opened before the default list's timer fires keeps its place.
  bool listOpened_ = false;
  QPushButton* listNameButton_ = nullptr;
  QRadioButton* defaultListButton_ = nullptr;
  PrimerListModel* primerModel_ = nullptr;
  PrimerListBox* primerList_ = nullptr;
  PrimerFilter* primerFilter_ = nullptr;
  PrimerDetailsPanel* details_ = nullptr;
  ColorCodesWindow* families_ = nullptr;
  DesignWindow* designWindow_ = nullptr;
  dCAPSWindow* dcapsWindow_ = nullptr;  // closing it deletes it, with its results
  PreferencesWindow* prefWindow_ = nullptr;
  HelpWindow* helpWindow_ = nullptr;
  AboutDialog* aboutDialog_ = nullptr;
  QPlainTextEdit* infoField_ = nullptr;
  InformationPanel* information_ = nullptr;
  splitter* splitter_ = nullptr;
  TargetMapPanel* mapPanel_ = nullptr;
  QWidget* mapCanvas_ = nullptr;
  QWidget* compositionCanvas_ = nullptr;
  QStackedWidget* resultsStack_ = nullptr;
  ResultsHint* resultsHint_ = nullptr;
  AmpliconArea* ampliconArea_ = nullptr;
  MatchSymbolsOverlay* symbols_ = nullptr;
  PcrResults results_;
  const QObject* hoverLineSource_ = nullptr;
  // The target whose profile the composition strip draws; kept alive while it is drawn.
  std::shared_ptr<const TargetSnapshot> shownTarget_;
  QtTextMeasurer measurer_;
  std::unique_ptr<QPrinter> printSettings_;
  QLabel* statusLine_ = nullptr;
  QLineEdit* ampliconLimitField_ = nullptr;
  QPushButton* presetButton_ = nullptr;
  QPushButton* runButton_ = nullptr;
  QProgressBar* busyWheel_ = nullptr;
  QWidget* dropFrame_ = nullptr;
  QWidget* upperPane_ = nullptr;
  QWidget* lowerPane_ = nullptr;
};

}  // namespace quillon::ui
