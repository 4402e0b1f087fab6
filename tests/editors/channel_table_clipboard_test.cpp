// Copy and Paste of the channel table: rows from a spreadsheet read with the
// channel list's rules into the rows from the current one on, a refused row
// listed by its line with its channel left as it was, the selected rows on
// the clipboard as tab-separated text and as the list's CSV, and copy then
// paste giving the same channels back.
#include "editors/channel_table_clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channel_test_support.h"
#include "editors/channel_table_dialog.h"
#include "model/channel_csv_export.h"
#include "model/channel_csv_import.h"
#include "model/csv_placement.h"
#include "session/band_limits.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

constexpr const char* kTable = "DlgChannelTable";

// Rows as LibreOffice Calc puts them on the clipboard: tab-separated, the
// list's header first; the second row asks for a frequency of no band of
// the radio.
constexpr const char* kSpreadsheetRows =
    "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\t"
    "TStep\tSkip\tComment\tPower\n"
    "1\t\t146.940000\t-\t0.600000\tTone\t100.0\t88.5\t12.50\t\tCounty "
    "repeater\tLow 2\n"
    "2\t\t223.500000\t\t0.000000\t\t88.5\t88.5\t5.00\t\tNot for this "
    "radio\tHigh\n"
    "3\t\t446.006250\t\t5.000000\tTSQL\t88.5\t123.0\t25.00\tS\tPMR\tEconomy\n";

// What an import of the list row `row` alone (with the header above) writes
// at `channel` of the Left Side of `doc`.
RadioDoc ImportedAt(RadioDoc doc, const std::string& header,
                    const std::string& row, int channel) {
  const CsvChannelList list = ParseChannelCsv(header + row, BandLimits());
  MergePlacement placement;
  placement.side = kL;
  placement.start = channel;
  placement.overwrite = true;
  const CsvPlacement placed =
      PlaceCsvChannels(list, doc, placement, BandLimits());
  EXPECT_EQ(placed.written, 1);
  return doc;
}

// Every channel of both Sides but `changed` of the Left is as in `before`.
void ExpectOthersUnchanged(const RadioDoc& before, const RadioDoc& after,
                           const std::vector<int>& changed) {
  for (Side side : {kL, kR}) {
    for (int ch = 1; ch <= ChannelCount(before); ++ch) {
      if (side == kL &&
          std::find(changed.begin(), changed.end(), ch) != changed.end())
        continue;
      SCOPED_TRACE(std::string(SideName(side)) + " channel " +
                   std::to_string(ch));
      EXPECT_EQ(IsChannelProgrammed(after, side, ch),
                IsChannelProgrammed(before, side, ch));
      EXPECT_EQ(RecordOf(after, side, ch), RecordOf(before, side, ch));
      EXPECT_EQ(AlphaTextOf(after, side, ch), AlphaTextOf(before, side, ch));
      EXPECT_EQ(CommentOf(after, side, ch), CommentOf(before, side, ch));
    }
  }
}

class ChannelTableClipboardTest : public ChannelEditingTest {
 protected:
  void SetUp() override {
    ChannelEditingTest::SetUp();
    // A few channels of the Left Side, programmed as the operator does.
    RunTable([](TestDialog& d) {
      d.EditCell(kTableGrid, {0, kColumnReceive}, "146.520");
      d.EditCell(kTableGrid, {0, kColumnComment}, "Calling");
      d.EditCell(kTableGrid, {1, kColumnReceive}, "145.340");
      d.EditCell(kTableGrid, {5, kColumnReceive}, "147.000");
      d.EditCell(kTableGrid, {5, kColumnComment}, "Old entry");
      d.Click(kIdOk);
    });
    ASSERT_TRUE(ui.message_texts().empty()) << ui.message_texts()[0];
  }
  void RunTable(const ScriptedUi::DialogScript& script) {
    ui.OnDialog(kTable, script);
    ShowChannelTable();
  }
  // The cells of grid row `row` after the Channel column.
  static std::vector<std::string> RowText(TestDialog& d, int row) {
    std::vector<std::string> cells;
    for (int col = kColumnReceive; col < kTableColumnCount; ++col)
      cells.push_back(d.CellText(kTableGrid, row, col));
    return cells;
  }
};

TEST_F(ChannelTableClipboardTest,
       ASpreadsheetPasteProgramsTheGoodRowsAndListsTheBadOneByLine) {
  const RadioDoc before = CurrentDoc();
  const std::string text = kSpreadsheetRows;
  const std::string header = text.substr(0, text.find('\n') + 1);
  std::vector<std::string> rows;
  for (std::size_t at = header.size(); at < text.size();) {
    const std::size_t end = text.find('\n', at);
    rows.push_back(text.substr(at, end + 1 - at));
    at = end + 1;
  }
  ASSERT_EQ(rows.size(), 3u);
  // Pasted on channel 5: rows 1 and 3 go to channels 5 and 7, the refused
  // row 2 leaves channel 6 as it was.
  const RadioDoc expected =
      ImportedAt(ImportedAt(before, header, rows[0], 5), header, rows[2], 7);

  ui.SetClipboardText(kSpreadsheetRows);
  RadioDoc pasted;
  RunTable([&](TestDialog& d) {
    d.SelectRows(kTableGrid, {4});
    d.PressKeys("Ctrl+V");
    pasted = ScratchDoc();
    EXPECT_EQ(d.CellText(kTableGrid, 4, kColumnReceive), "146.940");
    EXPECT_EQ(d.CellText(kTableGrid, 4, kColumnShift), "minus");
    EXPECT_EQ(d.CellText(kTableGrid, 4, kColumnComment), "County repeater");
    EXPECT_EQ(d.CellText(kTableGrid, 5, kColumnReceive), "147.000");
    EXPECT_EQ(d.CellText(kTableGrid, 5, kColumnComment), "Old entry");
    EXPECT_EQ(d.CellText(kTableGrid, 6, kColumnReceive), "446.0065");
    EXPECT_EQ(d.CellText(kTableGrid, 6, kColumnTone), "tone squelch");
    EXPECT_EQ(d.CellText(kTableGrid, 6, kColumnSkip), "skip");
    EXPECT_EQ(d.row_name(kTableGrid, 6), "Left channel 7");
    // The keyboard goes on where the paste began.
    EXPECT_EQ(d.CurrentCell(kTableGrid).row, 4);
    EXPECT_EQ(d.focus(), kTableGrid);
    d.Click(kIdOk);
  });
  for (int ch : {5, 7}) {
    SCOPED_TRACE(ch);
    EXPECT_TRUE(IsChannelProgrammed(pasted, kL, ch));
    EXPECT_EQ(RecordOf(pasted, kL, ch), RecordOf(expected, kL, ch));
    EXPECT_EQ(CommentOf(pasted, kL, ch), CommentOf(expected, kL, ch));
  }
  ExpectOthersUnchanged(before, pasted, {5, 7});
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "2 of 3 rows pasted.\n\n"
            "Line 3: not pasted: receive frequency 223.500000 MHz is outside "
            "the bands of the FT-51\n"
            "Line 4: receive frequency 446.006250 MHz taken as 446.0065 MHz "
            "(500 Hz steps)");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kWarning);
  EXPECT_TRUE(CurrentDoc() == pasted);  // OK keeps the paste
}

TEST_F(ChannelTableClipboardTest, CopyPutsTheRowsAsTabsAndAsTheListsCsv) {
  RunTable([&](TestDialog& d) {
    d.SelectRows(kTableGrid,
                 {0, 1, 2, 3, 4, 5});  // channels 1 to 6, three of them free
    d.PressKeys("Ctrl+C");
    d.PressClose();
  });
  ASSERT_EQ(ui.copied().size(), 1u);
  const ClipboardText& copied = ui.clipboard();
  // The CSV is the export's, of the programmed channels selected.
  ASSERT_EQ(copied.formats.count("text/csv"), 1u);
  EXPECT_EQ(copied.formats.at("text/csv"), ExportSideCsv(CurrentDoc(), kL));
  std::string tabs = copied.formats.at("text/csv");
  for (char& c : tabs)
    if (c == ',') c = '\t';
  EXPECT_EQ(copied.plain, tabs);  // no field here holds a comma
  EXPECT_EQ(copied.plain.substr(0, copied.plain.find('\r')),
            "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\t"
            "cToneFreq\tDtcsCode\tDtcsPolarity\tMode\tTStep\tSkip\tComment\t"
            "URCALL\tRPT1CALL\tRPT2CALL\tDVCODE\tPower");
}

TEST_F(ChannelTableClipboardTest, CopyThenPasteGivesTheSameChannels) {
  // The channels made different from one another through the table itself.
  RunTable([&](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnShift}, "plus");
    d.EditCell(kTableGrid, {1, kColumnTone}, "tone squelch");
    d.EditCell(kTableGrid, {1, kColumnPower}, "Low 1");
    d.EditCell(kTableGrid, {1, kColumnSkip}, "skip");
    d.EditCell(kTableGrid, {1, kColumnComment}, "Club, \"net\"");
    d.EditCell(kTableGrid, {2, kColumnReceive}, "439.9875");
    d.EditCell(kTableGrid, {2, kColumnShift}, "separate transmit");
    d.EditCell(kTableGrid, {2, kColumnOffset}, "434.000");
    d.Click(kIdOk);
  });
  ASSERT_TRUE(ui.message_texts().empty()) << ui.message_texts()[0];
  const RadioDoc before = CurrentDoc();

  std::vector<std::vector<std::string>> shown;
  RadioDoc pasted;
  RunTable([&](TestDialog& d) {
    d.SelectRows(kTableGrid, {0, 1, 2});
    d.PressKeys("Ctrl+C");
    for (int row = 0; row < 3; ++row) shown.push_back(RowText(d, row));
    d.SelectRows(kTableGrid, {20});
    d.PressKeys("Ctrl+V");
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(RowText(d, 20 + row), shown[static_cast<std::size_t>(row)])
          << row;
    pasted = ScratchDoc();
    d.Click(kIdOk);
  });
  EXPECT_TRUE(ui.message_texts().empty());
  for (int ch = 1; ch <= 3; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(RecordOf(pasted, kL, 20 + ch), RecordOf(before, kL, ch));
    EXPECT_EQ(CommentOf(pasted, kL, 20 + ch), CommentOf(before, kL, ch));
    EXPECT_EQ(IsChannelSkipped(pasted, kL, 20 + ch),
              IsChannelSkipped(before, kL, ch));
  }
  ExpectOthersUnchanged(before, pasted, {21, 22, 23});
}

TEST_F(ChannelTableClipboardTest, RowsWithoutAHeaderAreReadInTheGridsOrder) {
  // The grid's own cells, copied as a spreadsheet would hand them back:
  // one row of cells per line, in the grid's columns.
  RunTable([&](TestDialog& d) {
    d.EditCell(kTableGrid, {1, kColumnShift}, "minus");
    d.EditCell(kTableGrid, {1, kColumnTone}, "encode");
    d.EditCell(kTableGrid, {1, kColumnStep}, "25 kHz");
    d.EditCell(kTableGrid, {1, kColumnSkip}, "skip");
    d.Click(kIdOk);
  });
  const RadioDoc before = CurrentDoc();
  for (const char separator : {'\t', ','}) {
    SCOPED_TRACE(separator == '\t' ? "tabs" : "commas");
    CurrentDoc() = before;
    ui.OnDialog(kTable, [&](TestDialog& d) {
      std::string text;
      for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < kTableColumnCount; ++col) {
          if (col > 0) text += separator;
          text += d.CellText(kTableGrid, row, col);
        }
        text += "\n";
      }
      ui.SetClipboardText(text);
      const int at = d.GridRows(kTableGrid) - 8;
      d.SelectRows(kTableGrid, {at});
      d.Click(kTablePaste);
      for (int row = 0; row < 2; ++row)
        EXPECT_EQ(RowText(d, at + row), RowText(d, row)) << row;
      d.PressClose();
    });
    ShowChannelTable();
  }
  EXPECT_TRUE(ui.message_texts().empty());
}

TEST_F(ChannelTableClipboardTest, RowsPastTheLastChannelAreRefused) {
  const std::string rows =
      "1\t146.000\tsimplex\n"
      "2\t146.010\tsimplex\n"
      "3\t146.020\tsimplex\n";
  ui.SetClipboardText(rows);
  RunTable([&](TestDialog& d) {
    const int last = d.GridRows(kTableGrid) - 1;
    d.SelectRows(kTableGrid, {last - 1});
    d.PressKeys("Ctrl+V");
    EXPECT_EQ(d.CellText(kTableGrid, last - 1, kColumnReceive), "146.000");
    EXPECT_EQ(d.CellText(kTableGrid, last, kColumnReceive), "146.010");
    d.PressClose();
  });
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "2 of 3 rows pasted.\n\nLine 3: not pasted: past the last "
            "channel, U2");
}

TEST_F(ChannelTableClipboardTest, AnEmptyClipboardChangesNothing) {
  const RadioDoc before = CurrentDoc();
  ui.SetClipboardText("\n\n");
  RunTable([&](TestDialog& d) {
    d.PressKeys("Ctrl+V");
    EXPECT_TRUE(ScratchDoc() == before);
    d.Click(kIdOk);
  });
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"The clipboard holds no rows to paste."});
  EXPECT_TRUE(CurrentDoc() == before);
}

}  // namespace
}  // namespace corvane
