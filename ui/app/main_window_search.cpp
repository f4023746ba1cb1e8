// Find and Find next, in the target and in the primer list.
#include <QItemSelectionModel>

#include "engine/primers/primer_list_search.h"
#include "ui/app/main_window.h"
#include "ui/dialogs/search_dialog.h"
#include "ui/models/primer_list_model.h"
#include "ui/widgets/primer_list_view.h"

namespace quillon::ui {

void MainWindow::EditChercher() {
  const auto target = state_.workspace().target();
  search_->myactivate(!target || target->length() == 0, store_.primerCount() == 0);
}

QString MainWindow::FindinPrimerList(const SearchRequest& request) {
  // The rows as the view shows them now, so that Find next goes on from the current row even
  // after a sort or a filter.
  std::vector<PrimerRecord> viewRows;
  for (const int row : primerList_->shownSourceRows())
    viewRows.push_back(primerModel_->record(row));
  std::optional<std::int64_t> current;
  if (primerList_->currentIndex().isValid()) current = primerList_->currentIndex().row();
  const PrimerListSearchOutcome outcome =
      listSearch_.FindinPrimerList(viewRows, request.text.toStdString(), request.first, request.all,
                                   request.withComplement, current, state_.texts());
  tabs_->setCurrentIndex(1);
  if (!outcome.rows.empty()) {
    std::vector<std::string> uids;
    for (const std::int64_t row : outcome.rows) {
      uids.push_back(viewRows[static_cast<std::size_t>(row)][kUIDColumn]);
    }
    primerList_->selectRows(uids);
    // Find next goes on after the last match: it becomes the view's current row.
    const int shown = primerList_->rowOfUID(uids.back());
    primerList_->selectionModel()->setCurrentIndex(primerList_->model()->index(shown, 0),
                                                   QItemSelectionModel::NoUpdate);
  }
  primerList_->setFocus();
  return QString::fromStdString(outcome.message);
}

}  // namespace quillon::ui
