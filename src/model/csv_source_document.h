// The channels read from a list, held as a document of this radio type, so
// that they are placed by the merge's own rules: the merge dialog takes the
// document as its source as it would take a radio data file.
#pragma once

#include <vector>

#include "document/radio_doc.h"
#include "model/channel_csv_import.h"
#include "platform/translation.h"

namespace corvane {

// Channels a source document holds: 59 per Side (A/N mode off), the Left
// first, then the Right.
inline constexpr int kCsvSourceCapacity = 2 * 59;
// The radio name of the source's header; the merge dialog shows it as the
// source's type, in the operator's language.
inline constexpr const char* kCsvSourceName = TrLater("CSV channel list");

struct CsvSourceDocument {
  RadioDoc doc{};
  // For each channel placed in `doc`, in merge entry order: the line of the
  // list it came from.
  std::vector<int> lines;
  // Rows past the capacity, not placed.
  std::vector<CsvRowNote> left_out;
};

CsvSourceDocument BuildCsvSourceDocument(const CsvChannelList& list);

// The line of the list behind entry `a` of the source's tables (entry a is
// the channel of ChannelIndex a - 1); 0 for an entry that holds none.
int CsvSourceLineOfEntry(const CsvSourceDocument& source, int a);

}  // namespace corvane
