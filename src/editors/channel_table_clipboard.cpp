#include "editors/channel_table_clipboard.h"

#include <algorithm>
#include <map>
#include <optional>

#include "editors/channel_table_dialog.h"
#include "editors/channel_table_words.h"
#include "model/channel_csv_export.h"
#include "model/channel_csv_format.h"
#include "model/channel_slots.h"
#include "model/csv_placement.h"
#include "model/csv_text.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/band_limits.h"
#include "session/documents.h"

namespace corvane {
namespace {

constexpr const char* kCsvMimeType = "text/csv";
constexpr std::size_t kMostNotesShown = 20;

// The list's columns that a row without a header is read into, by the
// grid's column; a grid column without one (Page) is not read. The CTCSS
// tone goes to both tone columns: the list reads the one the Tone column
// asks for.
const std::map<int, std::vector<const char*>>& ListColumnsOfGrid() {
  static const std::map<int, std::vector<const char*>> columns = {
      {kColumnChannel, {"Location"}},
      {kColumnReceive, {"Frequency"}},
      {kColumnShift, {"Duplex"}},
      {kColumnOffset, {"Offset"}},
      {kColumnTone, {"Tone"}},
      {kColumnCtcss, {"rToneFreq", "cToneFreq"}},
      {kColumnStep, {"TStep"}},
      {kColumnPower, {"Power"}},
      {kColumnSkip, {"Skip"}},
      {kColumnName, {"Name"}},
      {kColumnComment, {"Comment"}},
  };
  return columns;
}

// `text` without a trailing unit ("88.5 Hz", "12.5 kHz").
std::string WithoutUnit(const std::string& text, std::string_view unit) {
  const std::string word = TrimmedWord(text);
  if (word.size() >= unit.size() &&
      SameWord(std::string_view(word).substr(word.size() - unit.size()), unit))
    return TrimmedWord(
        std::string_view(word).substr(0, word.size() - unit.size()));
  return word;
}

// A shift as the grid shows it ("600 kHz", "5 MHz") or a transmit
// frequency, in megahertz as the list writes them; as typed when it is
// neither.
std::string ListMegahertz(const std::string& cell) {
  const std::string khz = WithoutUnit(cell, "kHz");
  const bool in_khz = khz != TrimmedWord(cell);
  const std::string number = in_khz ? khz : WithoutUnit(cell, "MHz");
  const std::optional<CsvNumber> value =
      ParseCsvDecimal(number, in_khz ? 2 : 5);
  if (!value || !value->exact || value->scaled > kLargestRecordValue)
    return TrimmedWord(cell);
  return CsvMegahertz(static_cast<std::int32_t>(value->scaled));
}

// A grid word in the list's terms; a word the grid does not use is left as
// typed, for the list's rules to take or refuse.
std::string ListWord(const std::vector<std::string>& grid_words,
                     const std::vector<const char*>& list_words,
                     const std::string& typed) {
  const int index = WordIndex(grid_words, typed);
  if (index < 0 || index >= static_cast<int>(list_words.size()))
    return TrimmedWord(typed);
  return list_words[static_cast<std::size_t>(index)];
}

// A cell of a row without a header as the list writes it.
std::string ListField(int grid_column, const std::string& cell) {
  switch (grid_column) {
    case kColumnShift:
      return ListWord(kTableShiftWords, {"", "-", "+", "split"}, cell);
    case kColumnTone:
      return ListWord(kTableToneWords, {"", "Tone", "TSQL"}, cell);
    case kColumnSkip:
      return ListWord(kTableSkipWords, {"", "S"}, cell);
    case kColumnOffset:
      return ListMegahertz(cell);
    case kColumnCtcss:
      return WithoutUnit(cell, "Hz");
    case kColumnStep:
      return WithoutUnit(cell, "kHz");
    default:
      return cell;
  }
}

// A line break inside a field joins the line; every record is then one
// line, so that the lines of the list made from it are known.
std::string OneLine(std::string field) {
  for (char& c : field)
    if (c == '\r' || c == '\n') c = ' ';
  return field;
}

// Rows in the grid's column order as a tab-separated channel list with its
// header, which the list's reader then reads as any other. `lines` gets,
// for each line of that list, the line of `text` it came from.
std::string ListOfGridRows(std::string_view text, std::vector<int>& lines) {
  const char separator =
      text.substr(0, text.find('\n')).find('\t') != std::string_view::npos
          ? '\t'
          : ',';
  std::vector<std::string> header;
  std::vector<int> sources;  // the grid column of each list column
  for (const auto& [grid_column, names] : ListColumnsOfGrid()) {
    for (const char* name : names) {
      header.push_back(name);
      sources.push_back(grid_column);
    }
  }
  std::string list = CsvLine(header, '\t');
  lines = {0, 0};  // no line 0; line 1 is the header made here
  for (const CsvRecord& record : ReadCsvRecords(text, separator)) {
    std::vector<std::string> fields;
    for (int grid_column : sources) {
      const auto column = static_cast<std::size_t>(grid_column);
      fields.push_back(
          column < record.fields.size()
              ? ListField(grid_column, OneLine(record.fields[column]))
              : std::string());
    }
    list += CsvLine(fields, '\t');
    lines.push_back(record.line);
  }
  return list;
}

// The line of a note of the list made by ListOfGridRows, in the pasted text.
int PastedLine(const std::vector<int>& lines, int line) {
  if (line <= 0 || line >= static_cast<int>(lines.size())) return line;
  return lines[static_cast<std::size_t>(line)];
}

}  // namespace

TableCopy TableRowsText(const RadioDoc& doc, Side side,
                        const std::vector<int>& channels) {
  return {ExportChannelsCsv(doc, side, channels, '\t'),
          ExportChannelsCsv(doc, side, channels, ',')};
}

TablePaste PasteTableRows(RadioDoc& doc, Side side, int first,
                          std::string_view text, const BandLimitSet& limits) {
  TablePaste paste;
  CsvChannelList list = ParseChannelCsv(text, limits);
  if (list.failure == CsvReadFailure::kNoHeader) {
    std::vector<int> lines;
    list = ParseChannelCsv(ListOfGridRows(text, lines), limits);
    for (CsvRowNote& note : list.notes)
      note.line = PastedLine(lines, note.line);
    for (int& line : list.row_lines) line = PastedLine(lines, line);
    for (CsvChannel& channel : list.channels)
      channel.line = PastedLine(lines, channel.line);
  }
  paste.rows = static_cast<int>(list.row_lines.size());
  paste.notes = list.notes;
  const int count = ChannelCount(doc);
  // Row k of the text goes to channel first + k, whichever rows before it
  // were refused.
  std::map<int, int> channel_of_line;
  for (std::size_t k = 0; k < list.row_lines.size(); ++k)
    channel_of_line[list.row_lines[k]] = first + static_cast<int>(k);
  for (const CsvChannel& row : list.channels) {
    const int channel = channel_of_line[row.line];
    if (channel < 1 || channel > count) {
      paste.notes.push_back({row.line, false,
                             TrFormat("past the last channel, %s",
                                      ChannelLabel(doc, side, count))});
      continue;
    }
    const std::vector<CsvRowNote> notes =
        PlaceCsvChannelAt(row, doc, side, channel, limits);
    paste.notes.insert(paste.notes.end(), notes.begin(), notes.end());
    paste.channels.push_back(channel);
  }
  paste.notes = SortedNotes(std::move(paste.notes));
  return paste;
}

std::string PasteReport(const TablePaste& paste) {
  const int pasted = static_cast<int>(paste.channels.size());
  std::string text =
      paste.rows == 1 ? TrFormat("%d of %d row pasted.", pasted, paste.rows)
                      : TrFormat("%d of %d rows pasted.", pasted, paste.rows);
  if (!paste.notes.empty())
    text += "\n\n" + NoteLines(paste.notes, kMostNotesShown, Tr("not pasted"));
  return text;
}

void CopyTableRows(Side side, const std::vector<int>& channels) {
  const TableCopy copy = TableRowsText(ScratchDoc(), side, channels);
  ClipboardText content;
  content.plain = copy.tab_separated;
  content.formats[kCsvMimeType] = copy.csv;
  TheUi().CopyFormats(content);
}

std::vector<int> PasteIntoTable(DialogContext& dlg, Side side, int first) {
  const std::string text = TheUi().ClipboardPlainText();
  const TablePaste paste =
      PasteTableRows(ScratchDoc(), side, first, text, BandLimits());
  if (paste.rows == 0) {
    TheUi().MessageBox(&dlg, Tr("The clipboard holds no rows to paste."),
                       kProductName, Icon::kInformation, Buttons::kOk);
  } else if (!paste.notes.empty()) {
    const bool refused =
        std::any_of(paste.notes.begin(), paste.notes.end(),
                    [](const CsvRowNote& note) { return !note.imported; });
    TheUi().MessageBox(&dlg, PasteReport(paste), kProductName,
                       refused ? Icon::kWarning : Icon::kInformation,
                       Buttons::kOk);
  }
  return paste.channels;
}

}  // namespace corvane
