/*
 * Lays list rows out as programmed channels of an otherwise empty document and remembers the line
 * each came from. Building fills the Left Side, then the Right, and adds one line number per
 * placed row; the lookup turns a table entry back into that position. Both directions share one
 * numbering, so a change to either needs the matching change in the other.
 */
#include "model/csv_source_document.h"

#include <algorithm>
#include <cstring>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/new_document.h"
#include "platform/translation.h"

namespace corvane {
namespace {

constexpr int kChannelsPerSide = kCsvSourceCapacity / 2;

// The list position of the channel in `side` at `channel`.
int PositionOf(Side side, int channel) {
  return SideIndex(side) * kChannelsPerSide + channel - 1;
}

}  // namespace

CsvSourceDocument BuildCsvSourceDocument(const CsvChannelList& list) {
  CsvSourceDocument source;
  RadioDoc& doc = source.doc;
  InitRadioDoc(doc);
  // Without A/N mode each Side has room for 59 channels.
  ImageByte(doc, kAlphaModeByte) &= static_cast<std::uint8_t>(~kAlphaModeMask);
  // The merge dialog names its source by the radio name of its header.
  std::uint8_t* name = doc.data() + kRdfRadioNameOffset;
  std::fill(name, name + kRdfRadioNameSize, 0);
  std::copy(kCsvSourceName, kCsvSourceName + std::strlen(kCsvSourceName), name);
  // Clears what a new document starts with, so that only list rows are left as programmed
  // channels. The A/N bit is switched off before this because the mode decides which slot a
  // channel number means.
  for (Side side : {Side::kLeft, Side::kRight})
    for (int channel = 1; channel <= kChannelsPerSide; ++channel)
      ClearChannel(doc, side, channel);

  for (std::size_t i = 0; i < list.channels.size(); ++i) {
    const CsvChannel& row = list.channels[i];
    if (i >= static_cast<std::size_t>(kCsvSourceCapacity)) {
      source.left_out.push_back({row.line, false,
                                 TrFormat("one import takes at most %d "
                                          "channels",
                                          kCsvSourceCapacity)});
      continue;
    }
    // Position 58 is Left 59, position 59 is Right 1 and position 117, the last, is Right 59.
    const int position = static_cast<int>(i);
    const Side side = position < kChannelsPerSide ? Side::kLeft : Side::kRight;
    const int channel = position % kChannelsPerSide + 1;
    std::uint8_t* record = ChannelRecordAt(doc, side, channel);
    std::copy(row.record.begin(), row.record.end(), record);
    SetChannelProgrammed(doc, side, channel, true);
    // Skip is held both in the record and in a bitmap; reading it from the record just copied
    // keeps the two alike.
    SetChannelSkipped(doc, side, channel, SkipScan(record));
    const int index = ChannelIndex(side, channel);
    SetAlphaText(doc, index, row.name);
    SetChannelComment(doc, index, row.comment);
    source.lines.push_back(row.line);
  }
  return source;
}

// Entry 2 has index 1, which is Left channel 1, position 0, and so the first row's line.
int CsvSourceLineOfEntry(const CsvSourceDocument& source, int a) {
  const int index = a - 1;
  const Side side = index < kChannelsPerSideIndex ? Side::kLeft : Side::kRight;
  const int channel = index - kChannelsPerSideIndex * SideIndex(side);
  if (channel < 1 || channel > kChannelsPerSide) return 0;
  const int position = PositionOf(side, channel);
  // A short list leaves channels unfilled: with 10 rows the positions end at 9, so Left channel 11
  // gives 0.
  if (position >= static_cast<int>(source.lines.size())) return 0;
  return source.lines[static_cast<std::size_t>(position)];
}

}  // namespace corvane
