// A grid's selection of rows and its keys under the Qt backend: rows
// selected by the procedure read back with the current cell kept, a hidden
// column, Ctrl+Enter committing a typed cell for every selected row (in a
// cell being edited and on a cell), and a push button's keys pressing it
// with a cell being edited committed first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <string>
#include <vector>

#include "platform/qt/qt_dialog_context.h"
#include "platform/resources/resource_builders.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

constexpr int kCells = 101;
constexpr int kFill = 102;

DialogResource GridResource() {
  DialogResource d;
  d.name = "DlgGridKeys";
  d.caption = "Grid Keys";
  d.controls = {
      Grid(kCells, "Cells", {0, 0}, {"Label", "Value", "Note"}),
      WithKeys(Button(kFill, "&Fill", {1, 0}), {"Ctrl+D"}),
      Button(kIdCancel, "Cancel", {1, 1}),
  };
  return d;
}

class GridSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestUi();
    proc.on_init = [](QtDialogContext& dlg) {
      dlg.SetGridRows(kCells, 6);
      for (int row = 0; row < 6; ++row)
        dlg.SetCellText(kCells, row, 1, "v" + std::to_string(row));
      dlg.SetCurrentCell(kCells, GridCell{1, 1});
    };
    proc.on_command = [this](QtDialogContext& dlg, int id, Notify code) {
      if (id == kCells &&
          (code == Notify::kCellChanged || code == Notify::kCellsChanged)) {
        const GridCell cell = dlg.CurrentCell(kCells);
        seen.push_back({code, cell.row, dlg.CellText(kCells, cell.row, 1),
                        dlg.SelectedRows(kCells)});
      }
    };
    dlg = std::make_unique<QtDialogContext>(resource, proc, nullptr);
    dlg->Init();
    ShowAndActivate(dlg->FormWidget());
    grid = qobject_cast<QTableWidget*>(dlg->Control(kCells));
    ASSERT_NE(grid, nullptr);
    grid->setFocus(Qt::TabFocusReason);
    Settle();
  }
  void TearDown() override {
    if (dlg != nullptr && !dlg->ended()) dlg->End(-1);
  }
  // Starts editing the current cell with F2 and types `text` over it.
  void TypeIntoCurrentCell(const QString& text) {
    PressKey(grid, Qt::Key_F2);
    Settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    PressKey(editor, Qt::Key_A, Qt::ControlModifier);
    TypeText(editor, text);
    Settle();
  }

  struct Seen {
    Notify code;
    int row;
    std::string text;
    std::vector<int> selected;
  };
  const DialogResource resource = GridResource();
  RecordingProc proc;
  std::unique_ptr<QtDialogContext> dlg;
  QTableWidget* grid = nullptr;
  std::vector<Seen> seen;
};

TEST_F(GridSelectionTest, SelectedRowsReadBackAndKeepTheCurrentCell) {
  Watchdog watchdog(20, "selecting grid rows");
  dlg->SetSelectedRows(kCells, {4, 1, 2, 9});
  EXPECT_EQ(dlg->SelectedRows(kCells), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(dlg->CurrentCell(kCells).row, 1);
  EXPECT_EQ(dlg->CurrentCell(kCells).col, 1);
  dlg->SetSelectedRows(kCells, {});
  EXPECT_TRUE(dlg->SelectedRows(kCells).empty());
  EXPECT_TRUE(seen.empty());  // the procedure's own calls notify nothing

  dlg->SetColumnHidden(kCells, 2, true);
  EXPECT_TRUE(grid->isColumnHidden(2));
  dlg->SetColumnHidden(kCells, 2, false);
  EXPECT_FALSE(grid->isColumnHidden(2));
}

TEST_F(GridSelectionTest, CtrlEnterInAnEditedCellIsMeantForEverySelectedRow) {
  Watchdog watchdog(20, "Ctrl+Enter in a cell editor");
  dlg->SetSelectedRows(kCells, {1, 2, 3});
  TypeIntoCurrentCell(QStringLiteral("new"));
  PressKey(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, Notify::kCellsChanged);
  EXPECT_EQ(seen[0].row, 1);
  EXPECT_EQ(seen[0].text, "new");
  EXPECT_EQ(seen[0].selected, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(QApplication::focusWidget(), grid);  // the editor is closed

  // On a cell no editor is open on: its own text, for the selected rows.
  PressKey(grid, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  Settle();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].code, Notify::kCellsChanged);
  EXPECT_EQ(seen[1].text, "new");
  EXPECT_EQ(seen[1].selected, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(dlg->ended());

  // Enter alone commits the one cell.
  TypeIntoCurrentCell(QStringLiteral("one"));
  PressKey(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].code, Notify::kCellChanged);
  EXPECT_EQ(seen[2].text, "one");
}

TEST_F(GridSelectionTest, AButtonsKeysCommitTheEditedCellAndPressIt) {
  Watchdog watchdog(20, "a button's keys over a cell editor");
  std::vector<std::string> order;
  proc.on_command = [&](QtDialogContext& d, int id, Notify code) {
    if (id == kCells && code == Notify::kCellChanged)
      order.push_back("cell " + d.CellText(kCells, 1, 1));
    if (id == kFill && code == Notify::kClicked) order.push_back("fill");
  };
  TypeIntoCurrentCell(QStringLiteral("typed"));
  PressShortcut(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"cell typed", "fill"}));
  PressShortcut(grid, Qt::Key_D, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"cell typed", "fill", "fill"}));
  // Enter on a cell stays in the grid: it presses no button of the dialog.
  PressKey(grid, Qt::Key_Return);
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"cell typed", "fill", "fill"}));
  EXPECT_FALSE(dlg->ended());
}

TEST_F(GridSelectionTest, MakingACellCurrentSelectsItAlone) {
  Watchdog watchdog(20, "making a cell current");
  dlg->SetSelectedRows(kCells, {1, 2, 3});
  dlg->SetCurrentCell(kCells, GridCell{1, 1});  // current already
  EXPECT_EQ(dlg->SelectedRows(kCells), std::vector<int>{1});
  dlg->SetCurrentCell(kCells, GridCell{4, 2});
  EXPECT_EQ(dlg->SelectedRows(kCells), std::vector<int>{4});
}

}  // namespace
}  // namespace corvane
