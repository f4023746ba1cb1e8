/*
 * Runs the family editor dialog over the store's families, which are numbered from 1, so table row
 * r shows family r + 1. Every edit goes straight into the store and is announced through
 * model_.familiesChanged(). refill rebuilds the table from the store and keeps the selection, and
 * filling_ stops the table's own itemChanged signals from being written back as label edits while
 * it does. ShowMe and LoadFamilly both snapshot the families into before_ and go through begin,
 * which sets the mode and opens the dialog without blocking. accept may give the selected family
 * to the primer, and reject writes the snapshot back when anything changed.
 */
#include "ui/windows/color_codes_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/io/file_io.h"
#include "engine/io/input_limits.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/tagged_text.h"
#include "engine/user_error.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

// Column 0 shows the colour as an icon and cannot be edited; column 1 holds the label, which the
// user edits in place.
constexpr int kSwatchColumn = 0;
constexpr int kLabelColumn = 1;

}  // namespace

ColorCodesWindow::ColorCodesWindow(PrimerStore& store, PrimerListModel& model,
                                   const LocalizedTexts& texts, UserDialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent),
      model_(model),
      store_(store),
      texts_(texts),
      dialogs_(dialogs),
      table_(new QTableWidget(0, 2, this)),
      ok_(new QPushButton(qt(texts.Mulltilinguisme("BOK")), this)),
      cancel_(new QPushButton(qt(texts.Mulltilinguisme("BCancel")), this)),
      load_(new QPushButton(qt(texts.Mulltilinguisme("MLoadFamilly")), this)) {
  setWindowTitle(qt(texts.Mulltilinguisme("TLabel")));
  table_->setHorizontalHeaderLabels(
      {qt(texts.Mulltilinguisme("TColor")), qt(texts.Mulltilinguisme("TLabel"))});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setColumnWidth(kSwatchColumn, 56);
  table_->setIconSize(QSize(32, 14));
  table_->horizontalHeader()->setStretchLastSection(true);
  // Editing starts by double click or the platform edit key, and only label cells take it, since
  // refill gives swatch cells no editable flag.
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);

  auto* add = new QPushButton(qt(texts.Mulltilinguisme("LNewCategory")), this);
  add->setToolTip(qt(texts.Mulltilinguisme("HAddNewColor")));
  auto* colour = new QPushButton(qt(texts.Mulltilinguisme("TColor")) + QStringLiteral("..."), this);
  load_->setToolTip(qt(texts.Mulltilinguisme("HLoadFamilly")));
  ok_->setDefault(true);

  auto* tools = new QHBoxLayout;
  tools->addWidget(add);
  tools->addWidget(colour);
  tools->addStretch();
  tools->addWidget(load_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(tools);
  layout->addLayout(buttons);
  resize(360, 320);

  connect(add, &QPushButton::clicked, this, &ColorCodesWindow::AddColor);
  connect(colour, &QPushButton::clicked, this, &ColorCodesWindow::EditColor);
  connect(load_, &QPushButton::clicked, this, [this] { LoadFamilly(); });
  connect(ok_, &QPushButton::clicked, this, &ColorCodesWindow::accept);
  connect(cancel_, &QPushButton::clicked, this, &ColorCodesWindow::reject);
  // A double click on a swatch opens the colour chooser for the selected row; on a label it starts
  // the in-place edit instead.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    if (column == kSwatchColumn) EditColor();
  });
  // Rows count from 0 and families from 1, so an edit in table row 2 writes family 3's label.
  // Signals caused by refill are ignored through filling_.
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_ && item->column() == kLabelColumn) setLabel(item->row() + 1, item->text());
  });
}

void ColorCodesWindow::refill() {
  // Set before setItem, whose itemChanged signals would otherwise be taken for the user's label
  // edits.
  filling_ = true;
  // Kept because setRowCount and the new items can drop the selection; it is restored after
  // filling, or cleared when it was 0 or that family is gone.
  const std::int64_t selected = selectedFamily();
  table_->setRowCount(static_cast<int>(store_.familyCount()));
  for (std::int64_t k = 1; k <= store_.familyCount(); ++k) {
    // The store's families are read from index 1 to familyCount; index 0 is never shown.
    const FamilyColor& family = store_.FamillyColors()[static_cast<std::size_t>(k)];
    const RGBColor rgb = Text2RGB(family.rgb);
    auto* swatch = new QTableWidgetItem;
    swatch->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A painted icon rather than a background, so the colour shows on the selected row too.
    QPixmap colour(32, 14);
    colour.fill(QColor(rgb.red, rgb.green, rgb.blue));
    swatch->setIcon(QIcon(colour));
    swatch->setData(Qt::UserRole, QColor(rgb.red, rgb.green, rgb.blue));
    table_->setItem(static_cast<int>(k - 1), kSwatchColumn, swatch);
    table_->setItem(static_cast<int>(k - 1), kLabelColumn, new QTableWidgetItem(qt(family.label)));
  }
  filling_ = false;
  selectFamily(selected);
}

std::int64_t ColorCodesWindow::selectedFamily() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  // Example: a selected table row 0 gives family 1, and no selection gives 0.
  return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void ColorCodesWindow::selectFamily(std::int64_t familyRow) {
  // Anything outside 1..familyCount, 0 included, clears the selection.
  if (familyRow >= 1 && familyRow <= store_.familyCount())
    table_->selectRow(static_cast<int>(familyRow - 1));
  else
    table_->clearSelection();
}

void ColorCodesWindow::begin(bool loading) {
  loading_ = loading;
  const auto help = [this](std::string_view key) { return qt(texts_.Mulltilinguisme(key)); };
  ok_->setToolTip(help(loading ? "HOKLoadFamilly" : "HOKChangeFamilly"));
  cancel_->setToolTip(help(loading ? "HCancelLoadFamilly" : "HCancelCHangeFamilly"));
  // Loading mode has no Load button of its own; in change mode Load may replace the families while
  // the editor stays open.
  load_->setEnabled(!loading);
  refill();
  // open() shows the dialog window-modally and returns at once; the outcome comes back through
  // accept or reject.
  open();
}

void ColorCodesWindow::ShowMe(const std::string& uid, std::int64_t familyRow) {
  primerUID_ = uid;
  // The snapshot that reject writes back, taken before any change.
  before_ = store_.FamillyColors();
  begin(false);
  // Done after begin, because the refill inside it restores the previous selection; familyRow 0
  // leaves no row selected.
  selectFamily(familyRow);
}

bool ColorCodesWindow::LoadFamilly() {
  const std::optional<QString> file = dialogs_.chooseFileToOpen(
      this, qt(texts_.Mulltilinguisme("MLoadFamilly")), {}, tr("Primer lists (*)"));
  if (!file) return false;
  std::vector<FamilyColor> families;
  try {
    // The read is capped at kMaxPrimerFileBytes; any read or parse problem arrives as UserError,
    // and the store is left untouched.
    families = readFamilies(readWholeFile(file->toStdString(), kMaxPrimerFileBytes));
  } catch (const UserError& error) {
    dialogs_.tell(this, QString::fromStdString(error.what()));
    return false;
  }
  // When the editor is already open in change mode, its starting families stay the ones to
  // go back to.
  if (!isVisible()) before_ = store_.FamillyColors();
  // Cleared so that accept has no primer to give a family to.
  primerUID_.clear();
  store_.replaceFamilies(std::move(families));
  model_.familiesChanged();
  begin(true);
  // Nothing is selected in the new palette.
  selectFamily(0);
  return true;
}

void ColorCodesWindow::AddColor() {
  // The new family has the colour text "0/0/0" and an empty label and goes last, which is why the
  // last row is selected.
  store_.addFamily({"0/0/0", ""});
  model_.familiesChanged();
  refill();
  selectFamily(store_.familyCount());
}

void ColorCodesWindow::EditColor() {
  const std::int64_t k = selectedFamily();
  if (k < 1) return;
  // A reference into the store, so the chosen colour is written straight into that family.
  FamilyColor& family = store_.family(k);
  const RGBColor start = Text2RGB(family.rgb);
  const std::optional<QColor> chosen =
      dialogs_.chooseColor(this, QColor(start.red, start.green, start.blue));
  // Cancelling the chooser or getting an invalid colour leaves the family as it was.
  if (!chosen || !chosen->isValid()) return;
  family.rgb = RGB2text({static_cast<std::uint8_t>(chosen->red()),
                         static_cast<std::uint8_t>(chosen->green()),
                         static_cast<std::uint8_t>(chosen->blue())});
  model_.familiesChanged();
  // Rebuilds the swatches so the new colour shows; the selection is kept.
  refill();
}

void ColorCodesWindow::setLabel(std::int64_t familyRow, const QString& label) {
  // Out-of-range rows are ignored.
  if (familyRow < 1 || familyRow > store_.familyCount()) return;
  // A label is one line of the list file.
  QString line = label;
  // Example: a label typed as "left\r\nside" is stored as "leftside".
  line.remove('\r');
  line.remove('\n');
  store_.family(familyRow).label = line.toStdString();
  model_.familiesChanged();
}

void ColorCodesWindow::SelectColor() { accept(); }

void ColorCodesWindow::accept() {
  // Loading takes a palette, not a family for a primer: no primer is touched.
  const std::int64_t k = selectedFamily();
  // Change mode assigns only with a primer UID and a selected family; with no selection OK closes
  // without assigning.
  if (!loading_ && !primerUID_.empty() && k >= 1) model_.setFamily(primerUID_, k);
  // With the snapshot cleared, a later reject without a new ShowMe or LoadFamilly restores
  // nothing.
  before_.clear();
  QDialog::accept();
}

void ColorCodesWindow::reject() {
  // An empty snapshot, after accept or before any was taken, restores nothing, and an unchanged
  // list is not rewritten.
  if (store_.FamillyColors() != before_ && !before_.empty()) {
    // replaceFamilies is given the snapshot's families from index 1 on, without its slot 0.
    std::vector<FamilyColor> restored(before_.begin() + 1, before_.end());
    store_.replaceFamilies(std::move(restored));
    model_.familiesChanged();
  }
  before_.clear();
  QDialog::reject();
}

}  // namespace quillon::ui
