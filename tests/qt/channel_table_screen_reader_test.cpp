// The channel table's grid as a screen reader follows it: each move of the
// keyboard (arrows, Home and End, Page Up and Page Down), each selection
// and each committed cell tells the reader of the very cell it is about,
// by the grid's own accessible interface; Copy and Paste and the row
// commands (Ctrl+Enter, Ctrl+D, Alt+Down, Ctrl+Z) by their keys, read back;
// and the dialog opened and closed again and again with a reader's queries
// in between, none of which may crash or hang.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "editors/channel_table_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/new_document.h"
#include "platform/qt/grid_accessible.h"
#include "platform/qt/qt_dialog_context.h"
#include "qt_test_support.h"
#include "session/documents.h"
#include "session/session.h"

namespace corvane {
namespace {

QString Reading(QAccessibleInterface* iface) {
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

class ChannelTableScreenReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestUi();
    ResetSession();
    InitRadioDoc(CurrentDoc());
  }

  // Opens the table and puts the keyboard in its grid.
  void Open() {
    dlg_ = std::make_unique<QtDialogContext>(DlgChannelTable(), proc_, nullptr);
    dlg_->Init();
    ShowAndActivate(dlg_->FormWidget());
    grid_ = qobject_cast<QTableWidget*>(dlg_->Control(kTableGrid));
    ASSERT_NE(grid_, nullptr);
    grid_->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(grid_->hasFocus());
  }
  void TearDown() override {
    if (dlg_ != nullptr) dlg_->End(-1);
    dlg_.reset();
  }

  // The reading of the grid's current cell.
  QString CurrentReading() const {
    const QModelIndex current = grid_->currentIndex();
    return GridAccessible::CellReading(grid_, current.row(), current.column());
  }
  // What the last focus event of the grid named.
  static QString LastFocus(const AccessibleEventLog& log, QObject* grid) {
    const auto focus = log.Of(QAccessible::Focus, grid);
    return focus.empty() ? QString() : focus.back().name;
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressKey(QApplication::focusWidget(), key, modifiers);
    Settle();
  }

  DLGPROCCHANNELTABLE proc_{Side::kLeft};
  std::unique_ptr<QtDialogContext> dlg_;
  QTableWidget* grid_ = nullptr;
};

struct MoveCase {
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* reading;  // empty: the current cell's, away from the start
};

TEST_F(ChannelTableScreenReaderTest, EveryMoveTellsTheReaderOfItsCell) {
  AccessibleEventLog log;
  Open();
  Watchdog watchdog(20, "moving in the grid");
  // Arriving in the grid names its current cell.
  EXPECT_EQ(LastFocus(log, grid_),
            QStringLiteral("Left channel 1, Receive, 145.000"));
  const MoveCase moves[] = {
      {Qt::Key_Down, Qt::NoModifier, "channel 2, free"},
      {Qt::Key_Up, Qt::NoModifier, "Left channel 1, Receive, 145.000"},
      {Qt::Key_Right, Qt::NoModifier, "Left channel 1, Shift, simplex"},
      {Qt::Key_Home, Qt::NoModifier, "Left channel 1, Channel, 1"},
      {Qt::Key_End, Qt::NoModifier, "Left channel 1, Comment"},
      {Qt::Key_Left, Qt::NoModifier, "Left channel 1, Name"},
      {Qt::Key_PageDown, Qt::NoModifier, ""},
      {Qt::Key_PageUp, Qt::NoModifier, "Left channel 1, Name"},
      {Qt::Key_End, Qt::ControlModifier, "channel U2, free"},
      {Qt::Key_Home, Qt::ControlModifier, "Left channel 1, Channel, 1"},
  };
  for (const MoveCase& move : moves) {
    SCOPED_TRACE(move.key);
    const int row = grid_->currentIndex().row();
    log.Clear();
    Key(move.key, move.modifiers);
    if (*move.reading != '\0') {
      EXPECT_EQ(CurrentReading(), QString::fromUtf8(move.reading));
    } else {
      EXPECT_GT(grid_->currentIndex().row(), row + 1);
    }
    // The event is about the cell the keyboard is on, and only that one.
    EXPECT_EQ(LastFocus(log, grid_), CurrentReading());
    EXPECT_EQ(log.Of(QAccessible::Focus, grid_).size(), 1u);
  }
}

TEST_F(ChannelTableScreenReaderTest, SelectionAndCommittedCellsNameTheirCells) {
  AccessibleEventLog log;
  Open();
  Watchdog watchdog(20, "selecting and editing in the grid");
  MessageBoxAnswerer answerer;
  log.Clear();
  Key(Qt::Key_Down, Qt::ShiftModifier);
  // Rows 1 and 2 are selected in the Receive column; the event of the new
  // one names it.
  std::vector<QString> added;
  for (const auto& entry : log.Of(QAccessible::SelectionAdd, grid_))
    added.push_back(entry.name);
  EXPECT_EQ(added, std::vector<QString>{QStringLiteral("channel 2, free")});
  log.Clear();
  Key(Qt::Key_Up);
  std::vector<QString> removed;
  for (const auto& entry : log.Of(QAccessible::SelectionRemove, grid_))
    removed.push_back(entry.name);
  EXPECT_EQ(removed, std::vector<QString>{QStringLiteral("channel 2, free")});

  // A receive typed into a free row: the reader hears the cell it became.
  Key(Qt::Key_Down);
  log.Clear();
  for (QChar c : QStringLiteral("146.52")) {
    TypeText(QApplication::focusWidget(), QString(c));
    Settle(1);
  }
  Key(Qt::Key_Return);
  EXPECT_TRUE(answerer.texts.empty()) << answerer.texts.front();
  QApplication::setActiveWindow(dlg_->FormWidget());
  Settle();
  ASSERT_EQ(QApplication::focusWidget(), grid_);
  const auto renamed = log.Of(QAccessible::NameChanged, grid_);
  ASSERT_FALSE(renamed.empty());
  EXPECT_EQ(renamed.back().name,
            QStringLiteral("Left channel 2, Receive, 146.520"));
  // The keyboard came back to the cell and read it: nothing more is told.
  EXPECT_EQ(LastFocus(log, grid_),
            QStringLiteral("Left channel 2, Receive, 146.520"));
  EXPECT_TRUE(log.Announcements().empty());
  for (const auto& entry : log.entries()) {
    if (entry.object == grid_ && entry.child >= 0) {
      EXPECT_FALSE(entry.name.isEmpty()) << entry.type;
    }
  }
}

TEST_F(ChannelTableScreenReaderTest, CopyAndPasteByTheirKeys) {
  AccessibleEventLog log;
  Open();
  Watchdog watchdog(20, "copy and paste in the grid");
  PressShortcut(grid_, Qt::Key_C, Qt::ControlModifier);
  Settle();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->text().startsWith(QStringLiteral("Location\tName\t")));
  EXPECT_TRUE(data->text().contains(QStringLiteral("\t145.000000\t")));
  EXPECT_TRUE(data->hasFormat(QStringLiteral("text/csv")));
  EXPECT_TRUE(QString::fromUtf8(data->data(QStringLiteral("text/csv")))
                  .startsWith(QStringLiteral("Location,Name,")));

  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  log.Clear();
  PressShortcut(grid_, Qt::Key_V, Qt::ControlModifier);
  Settle();
  // The keyboard stayed on the cell; the reader hears what it holds now.
  EXPECT_EQ(
      log.Announcements(),
      std::vector<QString>{QStringLiteral("Left channel 3, Receive, 145.000")});
  EXPECT_EQ(grid_->item(2, kColumnReceive)->text(), QStringLiteral("145.000"));
  EXPECT_TRUE(IsChannelProgrammed(ScratchDoc(), Side::kLeft, 3));
  EXPECT_EQ(QApplication::focusWidget(), grid_);
  EXPECT_EQ(CurrentReading(),
            QStringLiteral("Left channel 3, Receive, 145.000"));

  // In a cell being edited the keys are the field's own: no rows pasted.
  Key(Qt::Key_Down);
  Key(Qt::Key_F2);
  ASSERT_NE(QApplication::focusWidget(), grid_);
  PressShortcut(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  Settle();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(IsChannelProgrammed(ScratchDoc(), Side::kLeft, 4));
  EXPECT_EQ(CurrentReading(), QStringLiteral("channel 4, free"));
}

TEST_F(ChannelTableScreenReaderTest,
       RowCommandsByTheirKeysReadBackByTheReader) {
  // Channels 1 to 4 programmed; 5 is free.
  RadioDoc& doc = CurrentDoc();
  for (int ch = 2; ch <= 4; ++ch) {
    std::copy_n(ChannelRecordAt(doc, Side::kLeft, 1), kChannelRecordSize,
                ChannelRecordAt(doc, Side::kLeft, ch));
    SetRxFrequency(ChannelRecordAt(doc, Side::kLeft, ch), 14500000 + 1000 * ch);
    SetChannelProgrammed(doc, Side::kLeft, ch, true);
  }
  RefreshOperatingChannels(doc);
  AccessibleEventLog log;
  Open();
  Watchdog watchdog(20, "the row commands by their keys");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid_);
  ASSERT_NE(table, nullptr);
  for (int i = 0; i < kColumnPower - kColumnReceive; ++i) Key(Qt::Key_Right);
  EXPECT_EQ(Reading(table->focusChild()),
            QStringLiteral("Left channel 1, Power, High"));

  // Ctrl+Enter: a value typed once for the three selected rows.
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  for (QChar c : QStringLiteral("Economy")) {
    TypeText(QApplication::focusWidget(), QString(c));
    Settle(1);
  }
  Key(Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(QApplication::focusWidget(), grid_);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(Reading(table->child(row * kTableColumnCount + kColumnPower)),
              QStringLiteral("Left channel %1, Power, Economy").arg(row + 1));
  EXPECT_EQ(Reading(table->child(3 * kTableColumnCount + kColumnPower)),
            QStringLiteral("Left channel 4, Power, High"));

  // Ctrl+D on channel 4: the value of the row above.
  Key(Qt::Key_Down);
  PressShortcut(grid_, Qt::Key_D, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Reading(table->focusChild()),
            QStringLiteral("Left channel 4, Power, Economy"));

  // Alt+Down: channel 4 moves to the free channel 5, the keyboard with it.
  log.Clear();
  PressShortcut(grid_, Qt::Key_Down, Qt::AltModifier);
  Settle();
  EXPECT_EQ(CurrentReading(), QStringLiteral("Left channel 5, Power, Economy"));
  EXPECT_EQ(Reading(table->focusChild()), CurrentReading());
  EXPECT_EQ(Reading(table->child(3 * kTableColumnCount + kColumnPower)),
            QStringLiteral("channel 4, free"));
  EXPECT_FALSE(IsChannelProgrammed(ScratchDoc(), Side::kLeft, 4));
  EXPECT_TRUE(IsChannelProgrammed(ScratchDoc(), Side::kLeft, 5));

  // Ctrl+Z takes the move back.
  PressShortcut(grid_, Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(IsChannelProgrammed(ScratchDoc(), Side::kLeft, 4));
  EXPECT_FALSE(IsChannelProgrammed(ScratchDoc(), Side::kLeft, 5));
  EXPECT_EQ(Reading(table->child(3 * kTableColumnCount + kColumnPower)),
            QStringLiteral("Left channel 4, Power, Economy"));
  EXPECT_EQ(QApplication::focusWidget(), grid_);
  EXPECT_FALSE(dlg_->ended());
}

TEST_F(ChannelTableScreenReaderTest, OpenedAndClosedAgainWithQueriesBetween) {
  AccessibleEventLog log;
  std::vector<QAccessible::Id> cells;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    {
      Watchdog watchdog(20, "a reader's queries while the table is open");
      Open();
      QAccessibleInterface* table =
          QAccessible::queryAccessibleInterface(grid_);
      ASSERT_NE(table, nullptr);
      // What a reader asks for as it walks the table.
      for (int i = 0; i < table->childCount(); i += 7) {
        QAccessibleInterface* cell = table->child(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(table->indexOfChild(cell), i);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_FALSE(Reading(cell).isEmpty());
        cell->state();
        cell->rect();
        cells.push_back(QAccessible::uniqueId(cell));
      }
      Key(Qt::Key_Down);
      EXPECT_EQ(Reading(table->focusChild()), CurrentReading());
      const QRect where = table->focusChild()->rect();
      EXPECT_EQ(Reading(table->childAt(where.center().x(), where.center().y())),
                CurrentReading());
      // Queries while a cell is being edited: the field is named after it.
      Key(Qt::Key_F2);
      ASSERT_NE(QApplication::focusWidget(), grid_);
      EXPECT_EQ(QApplication::focusWidget()->accessibleName(),
                QStringLiteral("channel 2, free, Receive"));
      Reading(table->focusChild());
      table->state();
      Key(Qt::Key_Escape);
      EXPECT_EQ(QApplication::focusWidget(), grid_);
      dlg_->End(-1);
      dlg_.reset();
      Settle();
    }
    Watchdog watchdog(10, "a reader's queries after the table closed");
    // Every cell a reader was handed went with its grid.
    for (QAccessible::Id id : cells)
      EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
  }
}

}  // namespace
}  // namespace corvane
