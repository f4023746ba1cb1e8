/*
 * The item delegate of the primer list. It gives each cell a frameless QLineEdit and adds a
 * SequenceLettersValidator in the sequence column. It forwards the editor's context menu, every
 * text change and every key press to the owning PrimerListBox. It also redraws the family colour
 * on selected rows and writes the editor's text to the model in the edit role.
 */
#include "ui/widgets/primer_cell_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "engine/primers/primer_record.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/widgets/sequence_letters_validator.h"

namespace quillon::ui {

PrimerCellDelegate::PrimerCellDelegate(PrimerListBox& list)
    : QStyledItemDelegate(&list), list_(list) {}

QWidget* PrimerCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  // The validator is parented to the editor and is deleted with it.
  if (index.column() == kSequenceColumn) editor->setValidator(new SequenceLettersValidator(editor));
  // The list's own menu (with its cleaning paste and its undo) replaces the editor's.
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, &list_,
          [this, editor](const QPoint& at) { list_.showEditorMenu(editor, at); });
  // The list gets every change as it is typed, not only the finished edit.
  connect(editor, &QLineEdit::textChanged, &list_, [this, editor] { list_.editorChanged(editor); });
  return editor;
}

void PrimerCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  // The family colour stays visible on a selected row, whose highlight would hide it.
  if (index.column() != kFamilyColourColumn || !(option.state & QStyle::State_Selected)) return;
  const QVariant colour = index.data(Qt::BackgroundRole);
  if (colour.canConvert<QColor>() && colour.value<QColor>().isValid())
    painter->fillRect(option.rect.adjusted(2, 2, -2, -2), colour.value<QColor>());
}

void PrimerCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The cast holds because createEditor makes only QLineEdit editors.
  auto* line = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  // Keeps the caret where it is when the store already holds what the editor shows.
  if (line->text() != text) line->setText(text);
}

void PrimerCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
  model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool PrimerCellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QLineEdit*>(object);
  if (editor && event->type() == QEvent::KeyPress &&
      list_.editorKeyPress(editor, static_cast<QKeyEvent*>(event)))
    return true;
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace quillon::ui
