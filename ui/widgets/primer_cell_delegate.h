#pragma once

#include <QStyledItemDelegate>

namespace quillon::ui {

class PrimerListBox;

// The cell editors of the primer list: a line editor, limited to sequence letters in the
// sequence column, whose every change goes to the store at once (the rating and the figures
// follow the typing). Keys that move between cells, paste and undo are the list's to handle.
class PrimerCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit PrimerCellDelegate(PrimerListBox& list);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  PrimerListBox& list_;
};

}  // namespace quillon::ui
