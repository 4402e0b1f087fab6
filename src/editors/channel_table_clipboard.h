// Copy and Paste of the channel table, for spreadsheets and channel lists:
// the selected rows go to the clipboard as tab-separated text with the
// channel list's header line (a spreadsheet pastes it as cells) and as the
// list's CSV; rows come back from tab- or comma-separated text, read with
// the CSV import's column names and rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/radio_doc.h"
#include "model/channel_csv_import.h"
#include "model/frequency.h"
#include "model/side.h"
#include "platform/dialog.h"

namespace corvane {

// The programmed channels among `channels` of `side`, in the order given,
// as the channel list writes them: `tab_separated` for spreadsheets and
// plain text, `csv` as the list's own file holds them.
struct TableCopy {
  std::string tab_separated;
  std::string csv;
};
TableCopy TableRowsText(const RadioDoc& doc, Side side,
                        const std::vector<int>& channels);

struct TablePaste {
  int rows = 0;               // rows of the text, the header left out
  std::vector<int> channels;  // the channels written, in order
  // Refused rows and rows taken with a change, by line of the text.
  std::vector<CsvRowNote> notes;
};

// Reads `text` into the channels of `side` from `first` on, one channel per
// row. A first line that names the list's Frequency column is its header;
// without one the columns are read in the grid's order (Channel, Receive,
// Shift, ...) as the grid shows them. A refused row leaves its channel as it
// was; rows past the last channel are refused.
TablePaste PasteTableRows(RadioDoc& doc, Side side, int first,
                          std::string_view text, const BandLimitSet& limits);

// The message after a paste that refused or changed a row: how many rows
// were pasted, then each note by line.
std::string PasteReport(const TablePaste& paste);

// The table's Copy: `channels` of `side` of ScratchDoc on the clipboard.
void CopyTableRows(Side side, const std::vector<int>& channels);
// The table's Paste: the clipboard's text into ScratchDoc from `first` on,
// a message over `dlg` when a row was refused or changed. Returns the
// channels written.
std::vector<int> PasteIntoTable(DialogContext& dlg, Side side, int first);

}  // namespace corvane
