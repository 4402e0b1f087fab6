// The channel table driven as an operator would: rows and their names, a
// cell edit put to the channel editor's own rules (the same bytes as the
// editor on the same input, the editor's messages for a refused cell), the
// Side choice, and OK, Cancel and the close box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "channel_test_support.h"
#include "editors/channel_editor_dialog.h"
#include "editors/channel_table_dialog.h"
#include "editors/memory_list_dialog.h"
#include "session/band_limits.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

// Opens the channel table on a scripted user interface and checks its cells, titles, row names,
// messages and beeps, and the documents behind it. A test programs CurrentDoc through the channel
// editor, then RunTable registers a script and opens the table, and the script runs while the
// table is up. Opening copies CurrentDoc to ScratchDoc, edits go to ScratchDoc, and OK brings them
// back to CurrentDoc. So scripts look at ScratchDoc for a single edit, and the code after RunTable
// looks at CurrentDoc for the outcome.
constexpr const char* kTable = "DlgChannelTable";

class ChannelTableTest : public ChannelEditingTest {
 protected:
  // Opens the table with `script` answering it.
  void RunTable(const ScriptedUi::DialogScript& script) {
    ui.OnDialog(kTable, script);
    ShowChannelTable();
  }
  // Programs channel `ch` of the Left Side with the editor: `rx` typed.
  void Program(int ch, const char* rx) {
    ui.OnDialog(kEditMemory, [rx](TestDialog& d) {
      d.Type(105, rx);
      d.Leave(105);
      d.Click(1);
    });
    // The editor works on ScratchDoc, so the document goes in before and comes back after. Without
    // the second copy the table, which starts from CurrentDoc, would not have the channel.
    ScratchDoc() = CurrentDoc();
    EditMemoryChannel(kL, ch);
    CurrentDoc() = ScratchDoc();
  }
};

TEST_F(ChannelTableTest, OneRowPerChannelWithItsLabelAndName) {
  Program(1, "146.520");
  RunTable([](TestDialog& d) {
    // Rows count from 0 and channels from 1, so row 0 is channel 1. A failed ASSERT in a script
    // ends just the lambda; the test body goes on after RunTable.
    ASSERT_EQ(d.GridRows(kTableGrid), ChannelCount(CurrentDoc()));
    EXPECT_EQ(d.Title(), "Left Channel Table");
    EXPECT_TRUE(d.IsChecked(kTableSideLeft));
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnChannel), "1");
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnReceive), "146.520");
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnShift), "simplex");
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnOffset), "");
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnTone), "none");
    EXPECT_EQ(d.row_name(kTableGrid, 0), "Left channel 1");
    // A free row shows its label only.
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnChannel), "2");
    for (int col = 1; col < kTableColumnCount; ++col)
      EXPECT_EQ(d.CellText(kTableGrid, 1, col), "") << col;
    EXPECT_EQ(d.row_name(kTableGrid, 1), "channel 2, free");
    const int last = d.GridRows(kTableGrid) - 1;
    EXPECT_EQ(d.CellText(kTableGrid, last, kColumnChannel), "U2");
    d.Click(kTableSideRight);
    EXPECT_EQ(d.Title(), "Right Channel Table");
    // This test programs nothing on the Right Side, so 433.000 is what InitRadioDoc put into its
    // channel 1.
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnReceive), "433.000");
    EXPECT_EQ(d.row_name(kTableGrid, 0), "Right channel 1");
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnReceive), "");
    d.PressClose();
  });
}

// One edit, made once in the table and once in the editor.
struct SameAsEditorCase {
  const char* name;
  int channel;  // 2 is free, 3 holds 146.520
  int col;
  const char* typed;
  // The same edit made in the editor, up to but without the OK click, which the loop adds.
  std::function<void(TestDialog&)> editor;
  const char* shown;  // the cell afterwards
};

TEST_F(ChannelTableTest, ACellEditStoresTheSameBytesAsTheEditor) {
  // The shown text need not be the typed text: 147.33 comes back as 147.330, Minus as minus and
  // rptr as RPTR.
  const SameAsEditorCase cases[] = {
      {"receive into a free row", 2, kColumnReceive, "147.33",
       [](TestDialog& d) {
         d.Type(105, "147.33");
         d.Leave(105);
       },
       "147.330"},
      {"UHF receive into a free row", 2, kColumnReceive, "446.0125",
       [](TestDialog& d) {
         d.Type(105, "446.0125");
         d.Leave(105);
       },
       "446.0125"},
      {"new receive", 3, kColumnReceive, "145.2",
       [](TestDialog& d) {
         d.Type(105, "145.2");
         d.Leave(105);
       },
       "145.200"},
      {"empty receive frees", 3, kColumnReceive, "",
       [](TestDialog& d) {
         d.Type(105, "");
         d.Leave(105);
       },
       ""},
      {"minus shift", 3, kColumnShift, "Minus",
       [](TestDialog& d) { d.Click(108); }, "minus"},
      {"separate transmit", 3, kColumnShift, "separate transmit",
       [](TestDialog& d) { d.Click(110); }, "separate transmit"},
      {"power", 3, kColumnPower, "Economy",
       [](TestDialog& d) { d.Choose(124, 0); }, "Economy"},
      {"tone squelch", 3, kColumnTone, "tone squelch",
       [](TestDialog& d) {
         d.Click(113);
         d.Click(112);
       },
       "tone squelch"},
      {"skip", 3, kColumnSkip, "skip", [](TestDialog& d) { d.Click(119); },
       "skip"},
      {"page", 3, kColumnPage, "code", [](TestDialog& d) { d.Click(118); },
       "code"},
      {"name", 3, kColumnName, "rptr",
       [](TestDialog& d) { d.Type(103, "rptr"); }, "RPTR"},
      {"comment", 3, kColumnComment, "Club net",
       [](TestDialog& d) { d.Type(123, "Club net"); }, "Club net"},
  };
  for (const SameAsEditorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh session and document for each case, as an edit left over from the case before would
    // end up in both results and could hide a difference.
    ResetSession();
    InitRadioDoc(CurrentDoc());
    Program(3, "146.520");
    const RadioDoc start = CurrentDoc();

    ScratchDoc() = start;
    ui.OnDialog(kEditMemory, [&c](TestDialog& d) {
      c.editor(d);
      d.Click(1);
    });
    EditMemoryChannel(kL, c.channel);
    const RadioDoc by_editor = ScratchDoc();

    ResetSession();
    CurrentDoc() = start;
    RadioDoc by_table;
    RunTable([&](TestDialog& d) {
      d.EditCell(kTableGrid, {c.channel - 1, c.col}, c.typed);
      EXPECT_EQ(d.CellText(kTableGrid, c.channel - 1, c.col), c.shown);
      // Copied before PressClose, so that the comparison rests on the edit and not on what closing
      // leaves in ScratchDoc.
      by_table = ScratchDoc();
      d.PressClose();
    });
    // Compares whole documents, so a stray write outside the edited channel fails too.
    EXPECT_TRUE(by_table == by_editor);
    EXPECT_TRUE(ui.message_texts().empty());
    EXPECT_TRUE(CurrentDoc() == start);  // the close box discards
  }
}

struct RefusedCase {
  const char* name;
  int col;
  const char* typed;
  const char* message;  // empty: a beep
};

TEST_F(ChannelTableTest, ARefusedCellKeepsItsValueWithTheEditorsMessage) {
  // Empty text is not among the receive cases, as it is accepted and frees the channel.
  const RefusedCase cases[] = {
      {"receive out of band", kColumnReceive, "12.5",
       "A valid receive frequency is required"},
      {"receive no number", kColumnReceive, "abc",
       "A valid receive frequency is required"},
      {"shift not a choice", kColumnShift, "sideways", ""},
      {"power not a choice", kColumnPower, "loud", ""},
      {"the label", kColumnChannel, "9", ""},
  };
  Program(3, "146.520");
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Beeps and messages add up over the cases, so the checks below compare with the counts at the
    // start of this one.
    const int beeps = ui.beeps();
    const std::size_t messages = ui.message_texts().size();
    RunTable([&](TestDialog& d) {
      const std::string before = d.CellText(kTableGrid, 2, c.col);
      d.EditCell(kTableGrid, {2, c.col}, c.typed);
      EXPECT_EQ(d.CellText(kTableGrid, 2, c.col), before);
      EXPECT_TRUE(ScratchDoc() == CurrentDoc());
      d.Click(kIdOk);
    });
    if (*c.message != '\0') {
      ASSERT_EQ(ui.message_texts().size(), messages + 1);
      EXPECT_EQ(ui.message_texts().back(), c.message);
      EXPECT_EQ(ui.beeps(), beeps);
    } else {
      EXPECT_EQ(ui.message_texts().size(), messages);
      EXPECT_EQ(ui.beeps(), beeps + 1);
    }
  }
}

TEST_F(ChannelTableTest, ATransmitOutsideTheBandsIsRefusedAsInTheEditor) {
  Program(3, "146.520");
  RunTable([](TestDialog& d) {
    d.EditCell(kTableGrid, {2, kColumnShift}, "separate transmit");
    // Separate transmit turns the offset cell into the transmit frequency, which starts out as the
    // receive frequency.
    ASSERT_EQ(d.CellText(kTableGrid, 2, kColumnOffset), "146.520");
    // Taken after the accepted shift edit, so the refusal has to keep that edit and drop just the
    // frequency.
    const RadioDoc before = ScratchDoc();
    d.EditCell(kTableGrid, {2, kColumnOffset}, "999.000");
    EXPECT_EQ(d.CellText(kTableGrid, 2, kColumnOffset), "146.520");
    EXPECT_TRUE(ScratchDoc() == before);
    d.Click(kIdCancel);
  });
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"A valid transmit frequency is required"});
}

TEST_F(ChannelTableTest, OkCommitsEditsOfBothSidesAndCancelDiscards) {
  Program(1, "146.520");
  const RadioDoc start = CurrentDoc();
  RunTable([](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnReceive}, "147.000");
    d.PressEscape();
  });
  EXPECT_TRUE(CurrentDoc() == start);

  RunTable([](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnReceive}, "147.000");
    d.Click(kTableSideRight);
    d.EditCell(kTableGrid, {0, kColumnReceive}, "445.500");
    d.Click(kTableSideLeft);
    // Both Sides are edited in the one ScratchDoc, so the Left edit is still there after a visit
    // to the Right.
    EXPECT_EQ(d.CellText(kTableGrid, 1, kColumnReceive), "147.000");
    d.Click(kIdOk);
  });
  EXPECT_TRUE(IsChannelProgrammed(CurrentDoc(), kL, 2));
  // Frequencies are stored in 10 Hz units: 147.000 MHz is 14700000.
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 2)), 14700000);
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kR, 1)), 44550000);
}

TEST_F(ChannelTableTest, OkRefusesAFreeFirstChannelAndShowsItsSide) {
  Program(1, "146.520");
  RunTable([](TestDialog& d) {
    d.EditCell(kTableGrid, {0, kColumnReceive}, "");
    EXPECT_EQ(d.CellText(kTableGrid, 0, kColumnReceive), "");
    d.Click(kTableSideRight);
    // Leaves the Right Side showing, so that the jump back to the Left on the refused OK can be
    // seen.
    d.EditCell(kTableGrid, {0, kColumnReceive}, "445.500");
    d.Click(kIdOk);
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.IsChecked(kTableSideLeft));
    // Goes to the Left Side because the refusal switched there; on the Right it would leave Left
    // channel 1 free and the second OK refused.
    d.EditCell(kTableGrid, {0, kColumnReceive}, "146.550");
    d.Click(kIdOk);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{kFirstChannelRequired});
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, 1)), 14655000);
}

}  // namespace
}  // namespace corvane
