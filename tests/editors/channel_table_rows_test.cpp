// The channel table's own undo and its bulk edits, driven as an operator
// would: a value for every selected row, Fill Down, Clear, Delete, Insert
// Blank, Move Up and Down (the same bytes as the memory list's own
// commands), Sort of a range, Find Duplicates, and the Name column shown
// in A/N mode only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_test_support.h"
#include "editors/channel_editor_dialog.h"
#include "editors/channel_table_dialog.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/tone_mode.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

// Drives the channel table through scripted key presses, clicks and cell edits, then compares
// documents, cells, selections, beeps and messages. Edits gather in a scratch document, and OK
// carries them to the current one, so checks inside a script look at the scratch copy and checks
// after it at the result. A bulk edit acts on the selected rows in the column of the current cell,
// which is why tests edit one cell before they select rows. Grid rows count from 0 and channels
// from 1: row 4 is channel 5.
constexpr const char* kTable = "DlgChannelTable";

class ChannelTableRowsTest : public ChannelEditingTest {
 protected:
  // A/N mode off: 59 channels a Side.
  void SetUp() override {
    ChannelEditingTest::SetUp();
    // Comes after the base set-up, which prepares the current document. The mode fixes the number
    // of rows, and tests rely on 56 to 59 being L1, U1, L2 and U2.
    SetAlphaMode(CurrentDoc(), false);
  }
  void RunTable(const ScriptedUi::DialogScript& script) {
    // The script has to be registered before the table opens, since opening the table is what runs
    // it.
    ui.OnDialog(kTable, script);
    ShowChannelTable();
  }
  // Channels 1..`count` of the Left Side programmed, each with a frequency,
  // name and comment of its own; every third skipped.
  void ProgramLeft(int count) {
    for (int ch = 1; ch <= count; ++ch) {
      Record base = CarriedBitsRecord();
      // Set for every channel, not only the skipped ones, so that the flag never depends on what
      // the base record carries.
      SetSkipScan(base.data(), ch % 3 == 0);
      Program(CurrentDoc(), kL, ch, RxOf(ch), base, "CH" + std::to_string(ch),
              "Comment " + std::to_string(ch));
    }
  }
  // Both ends are included and both are grid rows: Rows(1, 4) covers channels 2 to 5.
  static std::vector<int> Rows(int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    return rows;
  }
};

TEST_F(ChannelTableRowsTest, UndoAndRedoStepThroughTheTablesOwnEdits) {
  ProgramLeft(3);
  const RadioDoc start = CurrentDoc();
  RadioDoc first, second;
  RunTable([&](TestDialog& d) {
    d.EditCell(kTableGrid, {0, kColumnReceive}, "146.520");
    first = ScratchDoc();
    d.Click(kTableSideRight);
    d.EditCell(kTableGrid, {1, kColumnReceive}, "445.500");
    second = ScratchDoc();
    // Leaves the Right Side on purpose, so that the undo below has to bring it back into view by
    // itself.
    d.Click(kTableSideLeft);

    d.PressKeys("Ctrl+Z");  // the Right Side's edit: the table shows it
    EXPECT_TRUE(ScratchDoc() == first);
    EXPECT_TRUE(d.IsChecked(kTableSideRight));
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnReceive), "");
    d.PressKeys("Ctrl+Z");
    EXPECT_TRUE(ScratchDoc() == start);
    EXPECT_TRUE(d.IsChecked(kTableSideLeft));
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnReceive), "144.025");
    // Beeps are compared with a count taken here, so earlier ones do not matter.
    const int beeps = ui.beeps();
    d.PressKeys("Ctrl+Z");  // nothing left to undo
    EXPECT_EQ(ui.beeps(), beeps + 1);
    EXPECT_TRUE(ScratchDoc() == start);

    d.PressKeys("Ctrl+Y");
    EXPECT_TRUE(ScratchDoc() == first);
    d.PressKeys("Ctrl+Y");
    EXPECT_TRUE(ScratchDoc() == second);
    // A new edit after an undo drops what could be redone.
    d.PressKeys("Ctrl+Z");
    // The undo just made has switched the table to the Right Side; without this click the power
    // would go into a channel there.
    d.Click(kTableSideLeft);
    d.EditCell(kTableGrid, {2, kColumnPower}, "Low 1");
    d.PressKeys("Ctrl+Y");
    // One beep from the undo with nothing left and one from this redo, whose step the power edit
    // dropped.
    EXPECT_EQ(ui.beeps(), beeps + 2);
    d.Click(kIdOk);
  });
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 1)), 14652000);
  // The Right Side's edit was undone and never redone, while the 146.520 and the later power edit
  // both stay.
  EXPECT_FALSE(IsChannelProgrammed(CurrentDoc(), kR, 2));
  EXPECT_EQ(PowerChoice(ChannelRecordAt(CurrentDoc(), kL, 3)), 1);
}

TEST_F(ChannelTableRowsTest, ARefusedOrUnchangedCellLeavesNoUndoStep) {
  ProgramLeft(3);
  const RadioDoc start = CurrentDoc();
  RunTable([&](TestDialog& d) {
    d.EditCell(kTableGrid, {4, kColumnReceive}, "146.000");
    d.EditCell(kTableGrid, {4, kColumnReceive}, "146.000");  // unchanged
    d.EditCell(kTableGrid, {0, kColumnReceive}, "12.5");     // refused
    d.PressKeys("Ctrl+Z");
    // One undo is enough to reach the start, which shows that only the first of the three edits
    // left a step.
    EXPECT_TRUE(ScratchDoc() == start);
    const int beeps = ui.beeps();
    d.PressKeys("Ctrl+Z");
    EXPECT_EQ(ui.beeps(), beeps + 1);
    d.Click(kIdCancel);
  });
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"A valid receive frequency is required"});
}

TEST_F(ChannelTableRowsTest, APowerSetInTwentyRowsIsTheEditorsPowerInEach) {
  ProgramLeft(22);
  const RadioDoc start = CurrentDoc();
  // The editor, once per channel.
  ScratchDoc() = start;
  for (int ch = 2; ch <= 21; ++ch) {
    ui.OnDialog(kEditMemory, [](TestDialog& d) {
      d.Choose(kListPower, 3);
      d.Click(kIdOk);
    });
    EditMemoryChannel(kL, ch);
  }
  const RadioDoc by_editor = ScratchDoc();

  // The table must begin from the same bytes as the editor did, so the session is reset and the
  // starting document put back before the second run.
  ResetSession();
  CurrentDoc() = start;
  RunTable([](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnPower}, "Low 2");  // the current cell
    d.SelectRows(kTableGrid, Rows(1, 20));
    // Typed in small letters, yet the cells show "Low 3": the choice is matched without regard to
    // case.
    d.EditSelectedCells(kTableGrid, "low 3");
    for (int row = 1; row <= 20; ++row)
      EXPECT_EQ(d.CellText(kTableGrid, row, kColumnPower), "Low 3") << row;
    EXPECT_NE(d.CellText(kTableGrid, 0, kColumnPower), "Low 3");
    EXPECT_EQ(d.SelectedRows(kTableGrid), Rows(1, 20));
    d.Click(kIdOk);
  });
  // Compares the whole document, so channels 1 and 22, on either side of the selection, must be
  // untouched as well.
  EXPECT_TRUE(CurrentDoc() == by_editor);
  EXPECT_TRUE(ui.message_texts().empty());
}

TEST_F(ChannelTableRowsTest, RowsThatRefuseAValueAreListedByChannel) {
  ProgramLeft(4);
  // Channel 3 sends 30 MHz above what it receives.
  std::uint8_t* r = ChannelRecordAt(CurrentDoc(), kL, 3);
  SetShiftMode(r, kShiftPlus);
  SetOffsetOrTx(r, 3000000);
  RunTable([](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnReceive}, "144.050");
    d.SelectRows(kTableGrid, {1, 2, 3});
    // Channel 3 would then send on 445.000 + 30.000 = 475.000 MHz, which is refused. The refusal
    // holds back that row alone; the rows before and after it take the value.
    d.EditSelectedCells(kTableGrid, "445.000");
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnReceive), "445.000");
    EXPECT_EQ(d.CellText(kTableGrid, 2, kColumnReceive), "144.075");
    EXPECT_EQ(d.CellText(kTableGrid, 3, kColumnReceive), "445.000");
    d.Click(kIdOk);
  });
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{
                std::string(kRowsRefused) +
                "\nChannel 3: A valid transmit frequency is required"});
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 2)), 44500000);
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 3)), RxOf(3));
}

TEST_F(ChannelTableRowsTest, AWordNoRowKnowsBeepsOnceAndChangesNothing) {
  ProgramLeft(4);
  RunTable([&](TestDialog& d) {
    // Puts the current cell in the shift column, and the copy for comparison is taken only after
    // this edit.
    d.EditCell(kTableGrid, {0, kColumnShift}, "simplex");
    const RadioDoc before = ScratchDoc();
    d.SelectRows(kTableGrid, {0, 1, 2});
    const int beeps = ui.beeps();
    d.EditSelectedCells(kTableGrid, "sideways");
    // Three rows are selected but one beep is expected: the word is turned down once for the whole
    // edit, not once for each row.
    EXPECT_EQ(ui.beeps(), beeps + 1);
    EXPECT_TRUE(ScratchDoc() == before);
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnShift), "simplex");
    d.Click(kIdCancel);
  });
}

TEST_F(ChannelTableRowsTest, FillDownCopiesAToneIntoTheRowsBelow) {
  ProgramLeft(6);
  RunTable([](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnTone}, "tone squelch");
    d.EditCell(kTableGrid, {1, kColumnCtcss}, "100.0");
    d.SelectRows(kTableGrid, Rows(1, 4));
    d.PressKeys("Ctrl+D");  // the CTCSS column
    // The value is already there; entering it again moves the current cell to the tone mode
    // column, so the next fill copies the mode and not the CTCSS tone.
    d.EditCell(kTableGrid, {1, kColumnTone}, "tone squelch");
    d.SelectRows(kTableGrid, Rows(1, 4));
    d.Click(kTableFillDown);
    // One row takes the value above it.
    d.SelectRows(kTableGrid, {5});
    // With a single row there is no source inside the selection, so row 5 takes its mode from row
    // 4. The current column is still the tone mode.
    d.PressKeys("Ctrl+D");
    d.Click(kIdOk);
  });
  const RadioDoc& doc = CurrentDoc();
  const int tone = ToneIndex(ChannelRecordAt(doc, kL, 2));
  EXPECT_EQ(ToneText(tone), "100.0");
  for (int ch = 2; ch <= 6; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(ToneModeOf(ChannelRecordAt(doc, kL, ch)),
              ToneMode::kEncodeDecode);
    // Channel 6 was reached only by the one-row fill of the tone mode, so it has the mode but
    // keeps its own CTCSS tone.
    if (ch <= 5) {
      EXPECT_EQ(ToneIndex(ChannelRecordAt(doc, kL, ch)), tone);
    }
  }
  EXPECT_NE(ToneIndex(ChannelRecordAt(doc, kL, 6)), tone);
  EXPECT_EQ(ToneModeOf(ChannelRecordAt(doc, kL, 1)), ToneMode::kNone);
}

// One list command and the table's, from the same document.
struct SameAsListCase {
  const char* name;
  int channel;
  int list_button;   // the memory list's
  int table_button;  // the table's
  bool asks;         // Insert Blank asks before a channel falls off
};

TEST_F(ChannelTableRowsTest, RowCommandsMatchTheMemoryListsOwnByteForByte) {
  // Besides ordinary rows, the cases take in the edges: channel 59 is U2, the last row, and 55 is
  // the last regular channel, with L1 just below it.
  const SameAsListCase cases[] = {
      {"move up", 5, kMoveUp, kTableMoveUp, false},
      {"move down", 5, kMoveDown, kTableMoveDown, false},
      {"move U2 up", 59, kMoveUp, kTableMoveUp, false},
      {"move the last regular channel down", 55, kMoveDown, kTableMoveDown,
       false},
      {"delete", 3, kDelete, kTableDelete, false},
      {"insert blank", 3, kInsertBlank, kTableInsertBlank, true},
      {"clear", 4, kClear, kTableClear, false},
  };
  for (const SameAsListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSession();
    InitRadioDoc(CurrentDoc());
    SetAlphaMode(CurrentDoc(), false);
    // All 59 are filled so that Insert Blank has a channel to push off the end and therefore asks
    // its question.
    ProgramLeft(59);
    const RadioDoc start = CurrentDoc();

    if (c.asks) ui.Answer(Answer::kYes);
    RunList(kL, [&](TestDialog& d) {
      d.Choose(kLines, c.channel - 1);
      d.Click(c.list_button);
      d.Click(kOk);
    });
    const RadioDoc by_list = CurrentDoc();
    // Without this check, a command that did nothing in either dialog would pass the comparison
    // below.
    ASSERT_FALSE(by_list == start);

    CurrentDoc() = start;
    // The table puts the question itself, so it needs an answer of its own besides the one given
    // for the list.
    if (c.asks) ui.Answer(Answer::kYes);
    RunTable([&](TestDialog& d) {
      d.SelectRows(kTableGrid, {c.channel - 1});
      d.Click(c.table_button);
      d.Click(kIdOk);
    });
    EXPECT_TRUE(CurrentDoc() == by_list);
  }
}

TEST_F(ChannelTableRowsTest, MovesTakeTheSelectedRowsWholeWithTheirKeys) {
  ProgramLeft(8);
  const RadioDoc start = CurrentDoc();
  RunTable([](TestDialog& d) {
    d.SelectRows(kTableGrid, {2, 3});
    d.PressKeys("Alt+Up");
    // The selection travels with the block, so repeated key presses go on moving the same
    // channels.
    EXPECT_EQ(d.SelectedRows(kTableGrid), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnName), "CH3");
    d.PressKeys("Alt+Down");
    d.PressKeys("Alt+Down");
    EXPECT_EQ(d.SelectedRows(kTableGrid), (std::vector<int>{3, 4}));
    d.Click(kIdOk);
  });
  const RadioDoc& doc = CurrentDoc();
  // 1 2 5 3 4 6: channel 5 moved above the block, the rest in place.
  const int order[] = {1, 2, 5, 3, 4, 6, 7, 8};
  for (int pos = 1; pos <= 8; ++pos) {
    SCOPED_TRACE(pos);
    const int from = order[pos - 1];
    // Record, name, comment and skip flag must all arrive together. Channel 3, the skipped one in
    // the block, ends at position 4 and must still be skipped there.
    EXPECT_EQ(RecordOf(doc, kL, pos), RecordOf(start, kL, from));
    EXPECT_EQ(AlphaTextOf(doc, kL, pos), AlphaTextOf(start, kL, from));
    EXPECT_EQ(CommentOf(doc, kL, pos), CommentOf(start, kL, from));
    EXPECT_EQ(IsChannelSkipped(doc, kL, pos),
              IsChannelSkipped(start, kL, from));
  }
}

TEST_F(ChannelTableRowsTest, DeleteOfSeveralRowsMovesTheRestUpAndSparesL1ToU2) {
  ProgramLeft(59);
  RadioDoc by_list = CurrentDoc();
  // From the highest down, because each deletion moves the later channels up: with 2 deleted
  // first, the old channel 4 would already be 3.
  for (int ch : {7, 4, 2}) DeleteChannel(by_list, kL, ch);
  RunTable([&](TestDialog& d) {
    d.SelectRows(kTableGrid, {1, 3, 6, 57});  // 57: L2
    const int beeps = ui.beeps();
    d.Click(kTableDelete);
    EXPECT_EQ(ui.beeps(), beeps + 1);  // for L2, which stays
    d.Click(kIdOk);
  });
  EXPECT_TRUE(CurrentDoc() == by_list);
}

TEST_F(ChannelTableRowsTest, SortOrdersOnlyTheRangeAndNeverTheScanLimits) {
  ProgramLeft(59);
  // Channels 50..59 receive in falling order; 56..59 are L1..U2.
  for (int ch = 50; ch <= 59; ++ch)
    SetRxFrequency(ChannelRecordAt(CurrentDoc(), kL, ch), RxOf(100 - ch));
  ClearChannel(CurrentDoc(), kL, 52);
  const RadioDoc start = CurrentDoc();
  RunTable([](TestDialog& d) {
    d.Choose(kTableSortKey, 0);  // Receive
    // The selection runs on to row 58, so it takes in L1 to U2 as well; the sort has to leave
    // these four out by itself.
    d.SelectRows(kTableGrid, Rows(49, 58));
    d.Click(kTableSort);
    d.Click(kIdOk);
  });
  const RadioDoc& doc = CurrentDoc();
  // 50, 51, 53, 54, 55 hold the highest first: now 55, 54, 53, 51, 50 and
  // the free channel 52 last.
  const int order[] = {55, 54, 53, 51, 50, 52};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(50 + i);
    EXPECT_EQ(RecordOf(doc, kL, 50 + i), RecordOf(start, kL, order[i]));
    EXPECT_EQ(AlphaTextOf(doc, kL, 50 + i), AlphaTextOf(start, kL, order[i]));
    EXPECT_EQ(IsChannelProgrammed(doc, kL, 50 + i),
              IsChannelProgrammed(start, kL, order[i]));
  }
  // Covers 56 to 59 too, which were selected and in falling order, so any sorting of them would
  // show here.
  for (int ch = 1; ch <= 59; ++ch) {
    if (ch >= 50 && ch <= 55) continue;
    SCOPED_TRACE(ch);
    EXPECT_EQ(RecordOf(doc, kL, ch), RecordOf(start, kL, ch));
    EXPECT_EQ(AlphaTextOf(doc, kL, ch), AlphaTextOf(start, kL, ch));
    EXPECT_EQ(CommentOf(doc, kL, ch), CommentOf(start, kL, ch));
  }
}

TEST_F(ChannelTableRowsTest, SortByNameAndByComment) {
  ProgramLeft(4);
  SetAlphaText(CurrentDoc(), ChannelIndex(kL, 1), "ZULU");
  // Channel 2 has no name and channel 4 no comment, so each sort meets one empty key, which
  // belongs at the end and not at the front.
  SetAlphaText(CurrentDoc(), ChannelIndex(kL, 2), "");
  SetAlphaText(CurrentDoc(), ChannelIndex(kL, 3), "alpha");
  SetChannelComment(CurrentDoc(), ChannelIndex(kL, 1), "b");
  SetChannelComment(CurrentDoc(), ChannelIndex(kL, 2), "A");
  SetChannelComment(CurrentDoc(), ChannelIndex(kL, 3), "c");
  SetChannelComment(CurrentDoc(), ChannelIndex(kL, 4), "");
  RunTable([](TestDialog& d) {
    d.Choose(kTableSortKey, 1);  // Name
    d.SelectRows(kTableGrid, Rows(0, 3));
    d.Click(kTableSort);
    // alpha, CH4, ZULU, then the one without a name.
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnComment), "c");
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnComment), "");
    EXPECT_EQ(d.CellText(kTableGrid, 2, kColumnComment), "b");
    EXPECT_EQ(d.CellText(kTableGrid, 3, kColumnComment), "A");
    d.Choose(kTableSortKey, 2);  // Comment
    d.SelectRows(kTableGrid, Rows(0, 3));
    d.Click(kTableSort);
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnComment), "A");
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnComment), "b");
    EXPECT_EQ(d.CellText(kTableGrid, 2, kColumnComment), "c");
    EXPECT_EQ(d.CellText(kTableGrid, 3, kColumnComment), "");
    d.Click(kIdCancel);
  });
}

TEST_F(ChannelTableRowsTest, FindDuplicatesSelectsTheChannelsAlike) {
  ProgramLeft(6);
  // 2 and 5 alike; 4 receives as 2 does but sends a tone.
  for (int ch : {2, 4, 5})
    SetRxFrequency(ChannelRecordAt(CurrentDoc(), kL, ch), 14652000);
  for (int ch : {2, 5})
    SetToneMode(ChannelRecordAt(CurrentDoc(), kL, ch), ToneMode::kNone);
  SetToneMode(ChannelRecordAt(CurrentDoc(), kL, 4), ToneMode::kEncode);
  // The names differ already, CH2 and CH5; with the comments different too, the match must rest on
  // neither.
  SetChannelComment(CurrentDoc(), ChannelIndex(kL, 5), "other text");
  RunTable([](TestDialog& d) {
    d.Click(kTableFindDuplicates);
    EXPECT_EQ(d.SelectedRows(kTableGrid), (std::vector<int>{1, 4}));
    EXPECT_EQ(d.CurrentCell(kTableGrid).row, 1);
    d.Click(kTableSideRight);
    // Nothing is programmed on the Right Side, so its free channels must not count as alike. The
    // single message expected at the end comes from this search.
    d.Click(kTableFindDuplicates);
    d.Click(kIdCancel);
  });
  EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kNoDuplicates});
}

TEST_F(ChannelTableRowsTest, TheNameColumnIsShownInAnModeOnly) {
  RunTable([](TestDialog& d) {
    EXPECT_TRUE(d.column_hidden(kTableGrid, kColumnName));
    EXPECT_FALSE(d.column_hidden(kTableGrid, kColumnComment));
    EXPECT_EQ(d.GridRows(kTableGrid), kChannelCountPlain);
    d.Click(kIdCancel);
  });
  // Changed between two openings of the table, so that the second one has to take both its columns
  // and its number of rows from the new mode.
  SetAlphaMode(CurrentDoc(), true);
  RunTable([](TestDialog& d) {
    EXPECT_FALSE(d.column_hidden(kTableGrid, kColumnName));
    EXPECT_EQ(d.GridRows(kTableGrid), kChannelCountAlpha);
    d.Click(kIdCancel);
  });
}

}  // namespace
}  // namespace corvane
