// Placing an imported channel list on a Side with the merge's rules, and
// the notes the operator reads afterwards. Plain functions: the import
// command runs the merge dialog between them, the terminal tool places
// with the settings it was given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/merge_source.h"
#include "model/channel_csv_import.h"
#include "model/csv_source_document.h"
#include "model/merge_memories.h"
#include "platform/translation.h"

namespace corvane {

// After the merge of `merge_source` (made from `source`) into `doc` with
// `filter` and `placement`: AM receive is kept on the Left Side only, as
// the channel editor lets it be switched on there only. Returns a note for
// every channel that lost it.
std::vector<CsvRowNote> KeepAmOnTheLeftOnly(const CsvSourceDocument& source,
                                            const MergeSource& merge_source,
                                            RadioDoc& doc,
                                            const MergeFilter& filter,
                                            const MergePlacement& placement,
                                            const BandLimitSet& limits);

struct CsvPlacement {
  MergeCheck check = MergeCheck::kOk;
  int selected = 0;  // channels of the list that take part
  int written = 0;
  std::vector<CsvRowNote> notes;  // every note of the import, by line
};

// Places every channel of `list` at `placement` (no filter) as a merge
// would, when the merge's checks pass; `doc` is unchanged otherwise.
CsvPlacement PlaceCsvChannels(const CsvChannelList& list, RadioDoc& doc,
                              const MergePlacement& placement,
                              const BandLimitSet& limits);

// Writes `row` into `channel` of `side` over whatever the channel holds, as
// a merge of that row alone to that channel writes it; returns the notes of
// the writing (AM receive dropped on the Right Side).
std::vector<CsvRowNote> PlaceCsvChannelAt(const CsvChannel& row, RadioDoc& doc,
                                          Side side, int channel,
                                          const BandLimitSet& limits);

// The notes of the reading, the rows left out and the placement, by line.
std::vector<CsvRowNote> SortedNotes(std::vector<CsvRowNote> notes);

// The notes as lines of a message, at most `max_lines` of them and then a
// line that tells how many more there are; `refused` as DescribeNote
// takes it.
std::string NoteLines(const std::vector<CsvRowNote>& notes,
                      std::size_t max_lines,
                      std::string_view refused = TrLater("not imported"));

}  // namespace corvane
