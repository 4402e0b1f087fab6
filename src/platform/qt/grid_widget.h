// The dialogs' grid widget: a QTableWidget that tells a screen reader of
// its current cell, its selection and its changed cells by the numbers of
// its own accessible interface (GridAccessible: row * columns + column).
// QTableView numbers the cells of its events as if its header row and
// header column were cells; the grid's interface has no such cells, so a
// reader would be pointed at the wrong cell, or past the last one.
#pragma once

#include <QAccessible>
#include <QString>
#include <QTableWidget>

namespace corvane {

class DialogGrid : public QTableWidget {
 public:
  DialogGrid(int rows, int columns, QWidget* parent);

  // The number GridAccessible gives cell (row, col); -1 outside the grid.
  int AccessibleIndex(int row, int col) const;

 protected:
  void currentChanged(const QModelIndex& current,
                      const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected,
                        const QItemSelection& deselected) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Tells the reader that the current cell has the focus.
  void AnnounceCurrent();
  // Tells the reader that the current cell reads otherwise (its text or
  // its row's name changed) when it lies in rows `first` to `last`.
  void CurrentRenamed(int first, int last);
  // Tells the current cell's reading when it changed since it was last
  // told (the rows changed under the keyboard).
  void TellRenamed();
  // Names the field a cell is edited in after the current cell.
  void NameEditor(QWidget* editor) const;
  void AnnounceSelection(const QItemSelection& cells,
                         QAccessible::Event change);

  QString told_;  // the reading the reader last heard of the current cell
  bool telling_ = false;
};

}  // namespace corvane
