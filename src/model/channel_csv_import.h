// Reading a channel list in the common CSV format into channel records of
// the FT-51: the band rules, the 500 Hz grid, the radio's tones, steps and
// power choices. Every row the radio cannot hold as it stands is noted with
// its line and the reason. Plain code: the import command, the channel
// table's Paste and the terminal tool call it alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/channel_record.h"
#include "model/frequency.h"
#include "platform/translation.h"

namespace corvane {

// One row turned into a channel.
struct CsvChannel {
  int line = 0;
  // The record to store; SkipScan says whether the channel is skipped and
  // AmReceive whether the row asked for AM.
  std::array<std::uint8_t, kChannelRecordSize> record{};
  std::string name;     // for the AlphaText entry, upper-case
  std::string comment;  // for the ChannelComment entry
};

// A row that was refused, or imported with a change; or, at line 0, how
// the file as a whole was read.
struct CsvRowNote {
  int line = 0;
  bool imported = false;  // false: the row is not imported
  std::string reason;
};

enum class CsvReadFailure {
  kNone,
  kNoHeader,     // the first line names no Frequency column
  kNoUsableRow,  // a header, but no row the radio can hold
};

struct CsvChannelList {
  CsvReadFailure failure = CsvReadFailure::kNone;
  std::vector<CsvChannel> channels;  // in file order
  std::vector<CsvRowNote> notes;     // in line order
  // The line of every row read, refused or not, in file order; the header
  // and empty rows are no rows.
  std::vector<int> row_lines;
};

// Parses the bytes of a list file with the band limits in force. The file may
// be UTF-8, UTF-16 with its byte-order mark or Windows-1252 (csv_encoding.h);
// its fields may be separated by commas, semicolons or tabs, whichever makes
// the first line name the Frequency column. Where the comma separates no
// fields, it is also taken as the decimal mark.
CsvChannelList ParseChannelCsv(std::string_view bytes,
                               const BandLimitSet& limits);

// "Line 12: not imported: ..." or "Line 12: ..." for an imported row; the
// reason alone for the file as a whole. `refused` names what did not happen
// to a refused row ("not pasted").
std::string DescribeNote(const CsvRowNote& note,
                         std::string_view refused = TrLater("not imported"));

}  // namespace corvane
