/*
 * Presents a marked QTableWidget to a screen reader as a table whose children are its cells.
 * GridFactory makes the GridAccessible; its Cell() makes one GridCellAccessible per place on first
 * demand, and child(), focusChild() and childAt() go through it. A cell interface holds a place,
 * not an item, and checks that place again when queried. Install() has to run before Qt is first
 * asked for a grid's interface, since Qt keeps the one it made.
 */
#include "platform/qt/grid_accessible.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVariant>

namespace corvane {
namespace {

// Qt tries an object's class name and then those of its bases, so a subclass of QTableWidget gets
// here too. A table without the property gives an invalid QVariant, which reads as false; null
// leaves the table to Qt's other factories.
QAccessibleInterface* GridFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QTableWidget") || object == nullptr ||
      !object->property(kGridProperty).toBool())
    return nullptr;
  auto* grid = qobject_cast<QTableWidget*>(object);
  return grid != nullptr ? new GridAccessible(grid) : nullptr;
}

bool Inside(const QTableWidget* grid, int row, int col) {
  return grid != nullptr && row >= 0 && row < grid->rowCount() && col >= 0 &&
         col < grid->columnCount();
}

QString ItemText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item != nullptr ? item->text() : QString();
}

}  // namespace

GridAccessible::GridAccessible(QTableWidget* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible() {
  // Qt owns the registered interfaces and the map holds just their ids, so without this they would
  // outlive the grid's interface.
  for (const auto& [cell, id] : cells_)
    QAccessible::deleteAccessibleInterface(id);
}

void GridAccessible::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&GridFactory);
}

QString GridAccessible::CellReading(const QTableWidget* grid, int row,
                                    int col) {
  if (!Inside(grid, row, col)) return QString();
  const QTableWidgetItem* header = grid->verticalHeaderItem(row);
  // A row without a header item goes by its number from 1, row 0 as "1". A header item without
  // accessible text gives an empty name, which is left out below.
  const QString row_name = header != nullptr
                               ? header->data(Qt::AccessibleTextRole).toString()
                               : QString::number(row + 1);
  // The first column names the row; a row with nothing after it is free.
  bool free = true;
  // Stops at the first column with text. A grid of one column has nothing to look at here, so its
  // rows read as their names.
  for (int c = 1; c < grid->columnCount() && free; ++c)
    free = ItemText(grid, row, c).isEmpty();
  if (free) return row_name;
  const QTableWidgetItem* heading = grid->horizontalHeaderItem(col);
  QStringList parts;
  if (!row_name.isEmpty()) parts << row_name;
  if (heading != nullptr) parts << heading->text();
  // An empty cell of a programmed row is read by its place alone.
  const QString text = ItemText(grid, row, col);
  if (!text.isEmpty()) parts << text;
  return parts.join(QStringLiteral(", "));
}

QTableWidget* GridAccessible::grid() const {
  return static_cast<QTableWidget*>(widget());
}

QAccessible::Role GridAccessible::role() const { return QAccessible::Table; }

int GridAccessible::childCount() const {
  const QTableWidget* table = grid();
  return table != nullptr ? table->rowCount() * table->columnCount() : 0;
}

QAccessibleInterface* GridAccessible::Cell(int row, int col) const {
  QTableWidget* table = grid();
  // Checked before the map is: an interface made for row 9 stays in the map when the grid shrinks
  // to 5 rows, but is not handed out until row 9 exists again.
  if (!Inside(table, row, col)) return nullptr;
  const auto key = std::make_pair(row, col);
  auto it = cells_.find(key);
  if (it == cells_.end()) {
    auto* cell = new GridCellAccessible(table, row, col);
    it = cells_.emplace(key, QAccessible::registerAccessibleInterface(cell))
             .first;
  }
  return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface* GridAccessible::child(int index) const {
  const QTableWidget* table = grid();
  if (table == nullptr || table->columnCount() == 0 || index < 0 ||
      index >= childCount())
    return nullptr;
  // The reverse of row * columns + column: with 4 columns, index 9 is row 2, column 1.
  return Cell(index / table->columnCount(), index % table->columnCount());
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QTableWidget* table = grid();
  if (table == nullptr || child == nullptr) return -1;
  // Searching the cells made so far is enough, because a cell's interface comes from Cell(). The
  // number follows the present column count, so it changes when columns are added.
  for (const auto& [cell, id] : cells_) {
    if (QAccessible::accessibleInterface(id) == child &&
        Inside(table, cell.first, cell.second))
      return cell.first * table->columnCount() + cell.second;
  }
  return -1;
}

QAccessibleInterface* GridAccessible::focusChild() const {
  const QTableWidget* table = grid();
  if (table == nullptr || !table->hasFocus()) return nullptr;
  const QModelIndex current = table->currentIndex();
  if (!current.isValid()) return nullptr;
  return Cell(current.row(), current.column());
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  const QTableWidget* table = grid();
  if (table == nullptr) return nullptr;
  const QPoint local = table->viewport()->mapFromGlobal(QPoint(x, y));
  const QModelIndex index = table->indexAt(local);
  return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
}

GridCellAccessible::GridCellAccessible(QTableWidget* grid, int row, int col)
    : grid_(grid), row_(row), col_(col) {}

// False once the grid is deleted, when the QPointer reads null, or while the place lies outside
// the grid.
bool GridCellAccessible::isValid() const {
  return Inside(grid_.data(), row_, col_);
}

QWindow* GridCellAccessible::window() const {
  if (grid_.isNull()) return nullptr;
  const QWidget* top = grid_->window();
  return top != nullptr ? top->windowHandle() : nullptr;
}

QAccessibleInterface* GridCellAccessible::parent() const {
  return grid_.isNull() ? nullptr
                        : QAccessible::queryAccessibleInterface(grid_.data());
}

QString GridCellAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return QString();
  if (type == QAccessible::Name)
    return GridAccessible::CellReading(grid_.data(), row_, col_);
  if (type == QAccessible::Value) return ItemText(grid_.data(), row_, col_);
  return QString();
}

void GridCellAccessible::setText(QAccessible::Text type, const QString& text) {
  if (!isValid() || type != QAccessible::Value) return;
  QTableWidgetItem* item = grid_->item(row_, col_);
  // A cell never filled has no item; the table takes ownership of the new one.
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid_->setItem(row_, col_, item);
  }
  // Made current before the text changes, so that DialogGrid::CurrentRenamed, which passes over
  // changes outside the current row, reports this one.
  grid_->setCurrentCell(row_, col_);
  item->setText(text);
}

QRect GridCellAccessible::rect() const {
  if (!isValid()) return QRect();
  const QRect local = grid_->visualRect(grid_->model()->index(row_, col_));
  return QRect(grid_->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  state.selectable = true;
  const QTableWidgetItem* item = grid_->item(row_, col_);
  // A cell without an item counts as editable, since setText() makes the item.
  state.editable = item == nullptr || (item->flags() & Qt::ItemIsEditable);
  const QModelIndex index = grid_->model()->index(row_, col_);
  state.focused = grid_->hasFocus() && grid_->currentIndex() == index;
  state.selected = grid_->selectionModel() != nullptr &&
                   grid_->selectionModel()->isSelected(index);
  return state;
}

}  // namespace corvane
