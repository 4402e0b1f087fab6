/*
 * Places list rows by building a source document from them and letting the merge write that into
 * the target. The whole-list path counts the entries, checks the placement, writes, then corrects
 * AM receive; the single-row path overwrites without a check. The AM step edits records the merge
 * has just written, so it must run afterwards and with the same source, filter, placement and
 * limits. Notes gathered on the way are sorted by line and can be joined into message text.
 */
#include "model/csv_placement.h"

#include <algorithm>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "platform/translation.h"

namespace corvane {

std::vector<CsvRowNote> KeepAmOnTheLeftOnly(const CsvSourceDocument& source,
                                            const MergeSource& merge_source,
                                            RadioDoc& doc,
                                            const MergeFilter& filter,
                                            const MergePlacement& placement,
                                            const BandLimitSet& limits) {
  std::vector<CsvRowNote> notes;
  if (placement.side == Side::kLeft) return notes;
  // The merge writes the selected entries, in entry order, to consecutive
  // channels from the start.
  int channel = placement.start;
  const int count = ChannelCount(doc);
  // The walk works out again where the merge put each entry. With start 10 and entries 2, 3 and 5
  // selected, they are on channels 10, 11 and 12; a filter or limits other than the merge's would
  // clear AM on the wrong channels.
  for (int a = 1; a <= kChannelTableEntries && channel <= count; ++a) {
    if (!IsEntrySelected(merge_source, a, filter, limits)) continue;
    const int line = CsvSourceLineOfEntry(source, a);
    std::uint8_t* record = ChannelRecordAt(doc, placement.side, channel);
    if (line != 0 && record != nullptr && AmReceive(record)) {
      SetAmReceive(record, false);
      notes.push_back({line, true,
                       TrFormat("AM receive is available on the Left Side "
                                "only: imported as FM on Right channel %s",
                                ChannelLabel(doc, placement.side, channel))});
    }
    // Counts every selected entry, FM ones too, or the entries after it would be matched with the
    // wrong record.
    ++channel;
  }
  // The image keeps a copy of each Side's operating channel, which may stem from a record changed
  // above.
  if (!notes.empty()) RefreshOperatingChannels(doc);
  return notes;
}

CsvPlacement PlaceCsvChannels(const CsvChannelList& list, RadioDoc& doc,
                              const MergePlacement& placement,
                              const BandLimitSet& limits) {
  CsvPlacement result;
  const CsvSourceDocument source = BuildCsvSourceDocument(list);
  const MergeSource merge_source = MergeSourceOfDocument(source.doc);
  const MergeFilter filter;
  std::vector<CsvRowNote> notes = list.notes;
  notes.insert(notes.end(), source.left_out.begin(), source.left_out.end());
  result.selected = CountMergeEntries(merge_source, filter, limits).selected;
  result.check = CheckMerge(doc, result.selected, placement);
  // When the check fails, `written` stays 0, yet the notes of the reading and of the rows left out
  // are still returned.
  if (result.check == MergeCheck::kOk) {
    result.written = WriteMerge(merge_source, doc, filter, placement, limits);
    const std::vector<CsvRowNote> am = KeepAmOnTheLeftOnly(
        source, merge_source, doc, filter, placement, limits);
    notes.insert(notes.end(), am.begin(), am.end());
  }
  result.notes = SortedNotes(std::move(notes));
  return result;
}

std::vector<CsvRowNote> PlaceCsvChannelAt(const CsvChannel& row, RadioDoc& doc,
                                          Side side, int channel,
                                          const BandLimitSet& limits) {
  CsvChannelList one;
  one.channels.push_back(row);
  const CsvSourceDocument source = BuildCsvSourceDocument(one);
  const MergeSource merge_source = MergeSourceOfDocument(source.doc);
  const MergeFilter filter;
  MergePlacement placement;
  placement.side = side;
  placement.start = channel;
  // The lone row is Left channel 1 of the source, so it is written to `channel` itself. CheckMerge
  // is not asked on this path, and no refusal is reported.
  placement.overwrite = true;
  WriteMerge(merge_source, doc, filter, placement, limits);
  return KeepAmOnTheLeftOnly(source, merge_source, doc, filter, placement,
                             limits);
}

std::vector<CsvRowNote> SortedNotes(std::vector<CsvRowNote> notes) {
  std::stable_sort(
      notes.begin(), notes.end(),
      [](const CsvRowNote& a, const CsvRowNote& b) { return a.line < b.line; });
  return notes;
}

std::string NoteLines(const std::vector<CsvRowNote>& notes,
                      std::size_t max_lines, std::string_view refused) {
  std::string text;
  const std::size_t shown = std::min(notes.size(), max_lines);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += '\n';
    text += DescribeNote(notes[i], refused);
  }
  if (notes.size() > shown) {
    // With 12 notes and a limit of 10, `more` is 2. It is passed on twice, once to choose the
    // plural form and once for the %d.
    const std::size_t more = notes.size() - shown;
    text += "\n" + TrFormatPlural(
                       static_cast<unsigned long>(more), "... and %d more note",
                       "... and %d more notes", static_cast<int>(more));
  }
  return text;
}

}  // namespace corvane
