// The channel table's grid under the Qt backend as a keyboard user and a
// screen reader meet it: a cell edited with keys and read back through the
// grid's own accessible interface, a refused cell, Escape abandoning an
// edit, and queries with no current cell or after the dialog closed, none
// of which may crash or hang.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTableWidget>

#include "document/radio_doc.h"
#include "editors/channel_table_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/new_document.h"
#include "platform/qt/qt_dialog_context.h"
#include "qt_test_support.h"
#include "session/documents.h"
#include "session/session.h"

namespace corvane {
namespace {

QString Reading(QAccessibleInterface* iface) {
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Types `text` and presses Enter where the focus is, as the keyboard does.
void TypeIntoFocus(const QString& text, int end_key = Qt::Key_Return) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  for (QChar c : text) {
    TypeText(QApplication::focusWidget(), QString(c));
    Settle(1);
  }
  PressKey(QApplication::focusWidget(), end_key);
  Settle();
}

class ChannelTableGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestUi();
    ResetSession();
    InitRadioDoc(CurrentDoc());
  }
};

TEST_F(ChannelTableGridTest, ACellEditedWithKeysReadsBackThroughTheGrid) {
  DLGPROCCHANNELTABLE proc(Side::kLeft);
  QtDialogContext dlg(DlgChannelTable(), proc, nullptr);
  dlg.Init();
  ShowAndActivate(dlg.FormWidget());
  auto* grid = qobject_cast<QTableWidget*>(dlg.Control(kTableGrid));
  ASSERT_NE(grid, nullptr);
  grid->setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_TRUE(grid->hasFocus());

  Watchdog watchdog(20, "editing a grid cell");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(Reading(table), QStringLiteral("Left channels"));
  EXPECT_EQ(table->childCount(),
            ChannelCount(CurrentDoc()) * kTableColumnCount);
  EXPECT_EQ(Reading(table->focusChild()),
            QStringLiteral("Left channel 1, Receive, 145.000"));
  PressKey(grid, Qt::Key_Down);
  Settle();
  EXPECT_EQ(Reading(table->focusChild()), QStringLiteral("channel 2, free"));

  TypeIntoFocus(QStringLiteral("146.52"));
  EXPECT_EQ(grid->item(1, kColumnReceive)->text(), QStringLiteral("146.520"));
  QAccessibleInterface* cell = table->focusChild();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(Reading(cell), QStringLiteral("Left channel 2, Receive, 146.520"));
  EXPECT_EQ(cell->text(QAccessible::Value), QStringLiteral("146.520"));
  EXPECT_EQ(table->indexOfChild(cell), kTableColumnCount + kColumnReceive);
  EXPECT_EQ(cell->parent(), table);
  EXPECT_TRUE(IsChannelProgrammed(ScratchDoc(), Side::kLeft, 2));

  // A refused cell: the editor's message, and the old value back.
  {
    MessageBoxAnswerer answerer;
    PressKey(grid, Qt::Key_F2);
    Settle();
    PressKey(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    TypeIntoFocus(QStringLiteral("12.5"));
    EXPECT_EQ(answerer.texts, std::vector<std::string>{
                                  "A valid receive frequency is required"});
  }
  // The offscreen platform gives the activation back to no window when a
  // message box closes (a window manager gives it to the table); the focus
  // within the table is the grid's again.
  QApplication::setActiveWindow(dlg.FormWidget());
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(Reading(table->focusChild()),
            QStringLiteral("Left channel 2, Receive, 146.520"));

  // Escape abandons the cell and leaves the table open.
  PressKey(grid, Qt::Key_Right);
  Settle();
  TypeIntoFocus(QStringLiteral("minus"), Qt::Key_Escape);
  EXPECT_FALSE(dlg.ended());
  EXPECT_EQ(Reading(table->focusChild()),
            QStringLiteral("Left channel 2, Shift, simplex"));
  TypeIntoFocus(QStringLiteral("minus"));
  EXPECT_EQ(Reading(table->focusChild()),
            QStringLiteral("Left channel 2, Shift, minus"));
  EXPECT_EQ(ShiftMode(ChannelRecordAt(ScratchDoc(), Side::kLeft, 2)),
            kShiftMinus);
  dlg.End(-1);
}

TEST_F(ChannelTableGridTest, NoQueryCrashesWithoutACellOrAfterTheDialogClosed) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    QAccessible::Id kept_cell = 0;
    {
      DLGPROCCHANNELTABLE proc(Side::kLeft);
      QtDialogContext dlg(DlgChannelTable(), proc, nullptr);
      dlg.Init();
      ShowAndActivate(dlg.FormWidget());
      auto* grid = qobject_cast<QTableWidget*>(dlg.Control(kTableGrid));
      ASSERT_NE(grid, nullptr);
      grid->setFocus(Qt::TabFocusReason);
      Settle();

      Watchdog watchdog(10, "grid queries without a current cell");
      QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
      ASSERT_NE(table, nullptr);
      dlg.SetCurrentCell(kTableGrid, GridCell());
      EXPECT_EQ(dlg.CurrentCell(kTableGrid).row, -1);
      EXPECT_EQ(table->focusChild(), nullptr);
      EXPECT_EQ(table->child(-1), nullptr);
      EXPECT_EQ(table->child(table->childCount()), nullptr);
      EXPECT_EQ(table->indexOfChild(nullptr), -1);
      EXPECT_EQ(table->childAt(-10000, -10000), nullptr);
      QAccessibleInterface* cell = table->child(kColumnReceive);
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(cell->isValid());
      EXPECT_EQ(Reading(cell),
                QStringLiteral("Left channel 1, Receive, 145.000"));
      EXPECT_EQ(Reading(table->child(kTableColumnCount + kColumnReceive)),
                QStringLiteral("channel 2, free"));
      kept_cell = QAccessible::uniqueId(cell);
      dlg.End(-1);
    }
    Watchdog watchdog(10, "grid queries after the dialog closed");
    // The cell went with its grid: its id no longer names an interface.
    EXPECT_EQ(QAccessible::accessibleInterface(kept_cell), nullptr);
    Settle();
  }
}

}  // namespace
}  // namespace corvane
