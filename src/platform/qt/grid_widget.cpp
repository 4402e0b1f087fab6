#include "platform/qt/grid_widget.h"

#include <QAccessible>
#include <QChildEvent>
#include <QFocusEvent>
#include <QItemSelection>

#include "platform/qt/announcer.h"
#include "platform/qt/grid_accessible.h"

namespace corvane {
namespace {

// A selection change of more cells than this (a whole column range) is told
// as one change of the grid's selection, not cell by cell.
constexpr int kMostCellsTold = 64;

}  // namespace

DialogGrid::DialogGrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
  setProperty(kGridProperty, true);
  // The field a cell is edited in shows in the viewport, polished as it
  // opens and before it takes the focus.
  viewport()->installEventFilter(this);
  // With a screen reader running, Qt may have made its own table interface
  // while the widget was still being built, before it was a dialog grid;
  // that one goes, so that the next query makes the grid's own.
  if (QAccessible::isActive()) {
    QAccessibleInterface* early = QAccessible::queryAccessibleInterface(this);
    if (early != nullptr && dynamic_cast<GridAccessible*>(early) == nullptr)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
  }
  // A cell's reading holds its text and its row's name.
  connect(model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
            CurrentRenamed(top_left.row(), bottom_right.row());
          });
  connect(model(), &QAbstractItemModel::headerDataChanged, this,
          [this](Qt::Orientation orientation, int first, int last) {
            if (orientation == Qt::Vertical) CurrentRenamed(first, last);
          });
}

int DialogGrid::AccessibleIndex(int row, int col) const {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
    return -1;
  return row * columnCount() + col;
}

bool DialogGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport() && event->type() == QEvent::ChildPolished) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child != nullptr && child->isWidgetType())
      NameEditor(static_cast<QWidget*>(child));
  }
  return QTableWidget::eventFilter(watched, event);
}

void DialogGrid::NameEditor(QWidget* editor) const {
  // Named after the cell's place, so that a reader says what is being
  // typed into ("Left channel 12, Receive").
  const QModelIndex index = currentIndex();
  if (!index.isValid()) return;
  QStringList parts;
  const QString row_name =
      model()
          ->headerData(index.row(), Qt::Vertical, Qt::AccessibleTextRole)
          .toString();
  if (!row_name.isEmpty()) parts << row_name;
  parts << model()
               ->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole)
               .toString();
  editor->setAccessibleName(parts.join(QStringLiteral(", ")));
}

void DialogGrid::currentChanged(const QModelIndex& current,
                                const QModelIndex& previous) {
  // QTableView's own version only adds its misnumbered focus event.
  QAbstractItemView::currentChanged(current, previous);
  if (current.isValid()) AnnounceCurrent();
}

void DialogGrid::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
  // As above: QTableView adds only its misnumbered selection events.
  QAbstractItemView::selectionChanged(selected, deselected);
  AnnounceSelection(selected, QAccessible::SelectionAdd);
  AnnounceSelection(deselected, QAccessible::SelectionRemove);
}

void DialogGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // Qt announces the grid itself once it has the focus, after this event;
  // the cell the keyboard is on follows that, so that a reader ends on
  // where in the grid it is.
  QMetaObject::invokeMethod(
      this, [this] { AnnounceCurrent(); }, Qt::QueuedConnection);
}

void DialogGrid::AnnounceCurrent() {
  if (!QAccessible::isActive() || !hasFocus()) return;
  const QModelIndex current = currentIndex();
  const int index = AccessibleIndex(current.row(), current.column());
  if (index < 0) return;
  told_ = GridAccessible::CellReading(this, current.row(), current.column());
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

void DialogGrid::CurrentRenamed(int first, int last) {
  if (!QAccessible::isActive() || !hasFocus()) return;
  const QModelIndex current = currentIndex();
  if (!current.isValid() || current.row() < first || current.row() > last)
    return;
  const int index = AccessibleIndex(current.row(), current.column());
  if (index < 0) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
  // A reader does not speak a changed name, and a command that changes the
  // rows (a paste, Undo, Fill Down) leaves the keyboard where it was: the
  // cell's new reading is told once the command is done, unless the
  // keyboard moved meanwhile and the cell was read with it.
  if (!telling_) {
    telling_ = true;
    QMetaObject::invokeMethod(
        this, [this] { TellRenamed(); }, Qt::QueuedConnection);
  }
}

void DialogGrid::TellRenamed() {
  telling_ = false;
  if (!QAccessible::isActive() || !hasFocus()) return;
  const QModelIndex current = currentIndex();
  const QString reading =
      GridAccessible::CellReading(this, current.row(), current.column());
  if (reading.isEmpty() || reading == told_) return;
  told_ = reading;
  AnnounceInWindow(window(), reading);
}

void DialogGrid::AnnounceSelection(const QItemSelection& cells,
                                   QAccessible::Event change) {
  if (!QAccessible::isActive() || cells.isEmpty()) return;
  const QModelIndexList indexes = cells.indexes();
  if (indexes.size() > kMostCellsTold) {
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
    return;
  }
  for (const QModelIndex& cell : indexes) {
    const int index = AccessibleIndex(cell.row(), cell.column());
    if (index < 0) continue;
    QAccessibleEvent event(this, change);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace corvane
