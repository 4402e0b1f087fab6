// The accessible interface of the dialogs' grids (QTableWidget) and of their
// cells. A cell reads as its row's name, its column heading and its text
// ("Left channel 12, Receive, 146.520"); a row with no text after its first
// column, which names the row, reads as its row's name alone ("channel 12,
// free"). Every query checks that the
// grid still exists and the cell is still inside it, so a screen reader
// asking with no current cell, or after the dialog closed, gets nothing
// instead of a dangling pointer.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <utility>

class QTableWidget;

namespace corvane {

// The property that marks a QTableWidget as a dialog grid.
inline constexpr const char* kGridProperty = "corvaneGrid";

class GridAccessible : public QAccessibleWidget {
 public:
  explicit GridAccessible(QTableWidget* grid);
  ~GridAccessible() override;

  // Installs the interface for every dialog grid of the program.
  static void Install();

  // What a screen reader says for cell (row, col) of `grid`; empty outside.
  static QString CellReading(const QTableWidget* grid, int row, int col);

  // --- QAccessibleInterface ---
  QAccessible::Role role() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // The interface of cell (row, col), null outside the grid.
  QAccessibleInterface* Cell(int row, int col) const;

 private:
  QTableWidget* grid() const;
  // Cell interfaces made so far, registered with Qt and removed with the
  // grid's interface.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

class GridCellAccessible : public QAccessibleInterface {
 public:
  GridCellAccessible(QTableWidget* grid, int row, int col);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text type, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;

 private:
  QPointer<QTableWidget> grid_;
  int row_;
  int col_;
};

}  // namespace corvane
