// File > Import CSV... over a channel list of arbitrary bytes: the reading
// of the rows with either set of band limits, the source document made of
// them, and their placement with the merge's rules on either Side of a
// target with arbitrary free channels. The options come from the first
// bytes of the input, the list from the bytes after them, so that a CSV
// file behind a few bytes is a seed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "document/visible_text.h"
#include "model/channel_csv_import.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/csv_placement.h"
#include "model/csv_source_document.h"
#include "model/frequency.h"
#include "model/new_document.h"
#include "session/band_limits.h"

namespace {

// Bytes of options taken from the start of an input.
constexpr std::size_t kOptionBytes = 24;

// A property of the import that must hold whatever the list says.
// Stops the run with the line of the check that failed.
void Expect(bool holds, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: check failed\n", __FILE__, line);
  std::abort();
}

bool InBands(std::int32_t value) {
  return corvane::IsVhf(value) || corvane::IsUhf(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace corvane;
  const std::size_t option_size = size < kOptionBytes ? size : kOptionBytes;
  FuzzedDataProvider options(data, option_size);
  const std::string_view text(reinterpret_cast<const char*>(data + option_size),
                              size - option_size);

  const BandLimitSet limits =
      options.ConsumeBool() ? kAnyFrequencyBandLimits : kDefaultBandLimits;
  BandLimits() = limits;
  MergePlacement placement;
  placement.side = options.ConsumeBool() ? Side::kRight : Side::kLeft;
  placement.overwrite = options.ConsumeBool();
  placement.start = options.ConsumeIntegralInRange<int>(1, 59);
  std::uint8_t used[2][kBitmapSize];
  for (auto& side : used)
    for (std::uint8_t& byte : side)
      byte = options.ConsumeIntegral<std::uint8_t>();

  const CsvChannelList list = ParseChannelCsv(text, BandLimits());
  // Lines end with LF, CR LF or CR alone.
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    lines += text[i] == '\n' ||
             (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
  int previous_line = 1;
  for (const CsvChannel& channel : list.channels) {
    // Rows come in file order, after the header, each a channel the radio
    // can hold on the grid and in a band.
    Expect(previous_line < channel.line && channel.line <= lines);
    previous_line = channel.line;
    const std::int32_t rx = RxFrequency(channel.record.data());
    Expect(InBands(rx));
    Expect(rx == RoundToGrid(rx));
    Expect(InBands(TransmitFrequency(channel.record.data())));
    // Receive frequency and offset are eight packed decimal digits each.
    for (int i = 0; i < 8; ++i)
      Expect((channel.record[i] >> 4) <= 9 && (channel.record[i] & 15) <= 9);
    Expect(channel.name.size() < static_cast<std::size_t>(kAlphaTextSize));
    Expect(channel.comment.size() <
           static_cast<std::size_t>(kChannelCommentSize));
    // Whatever the file's encoding, what is stored is UTF-8.
    Expect(IsWellFormedUtf8(channel.name));
    Expect(IsWellFormedUtf8(channel.comment));
  }
  for (const CsvRowNote& note : list.notes) {
    // Line 0 is the file as a whole (how it was decoded), never a refusal.
    Expect(0 <= note.line && note.line <= lines);
    Expect(note.line != 0 || note.imported);
    Expect(!note.reason.empty());
    (void)DescribeNote(note);
  }
  if (list.failure != CsvReadFailure::kNone) {
    Expect(list.channels.empty());
    return 0;
  }
  Expect(!list.channels.empty());

  const CsvSourceDocument source = BuildCsvSourceDocument(list);
  Expect(source.lines.size() + source.left_out.size() == list.channels.size());
  // The rows fill the Left Side's channels, then the Right's; the entry of
  // each channel leads back to its line.
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const int position = static_cast<int>(i);
    const Side side =
        position < kCsvSourceCapacity / 2 ? Side::kLeft : Side::kRight;
    const int channel = position % (kCsvSourceCapacity / 2) + 1;
    Expect(CsvSourceLineOfEntry(source, ChannelIndex(side, channel) + 1) ==
           source.lines[i]);
    Expect(source.lines[i] == list.channels[i].line);
  }

  RadioDoc doc;
  InitRadioDoc(doc);
  for (int side = 0; side < 2; ++side)
    std::memcpy(doc.Image() + kUsedBitmapOffset + side * kSideBitmapStride,
                used[side], kBitmapSize);
  const RadioDoc before = doc;
  const CsvPlacement placed = PlaceCsvChannels(list, doc, placement, limits);
  if (placed.check != MergeCheck::kOk) {
    Expect(doc == before);
    Expect(placed.written == 0);
  } else {
    Expect(0 <= placed.written &&
           placed.written <= static_cast<int>(source.lines.size()));
  }
  // The other Side's channels are never touched.
  const Side other = placement.side == Side::kLeft ? Side::kRight : Side::kLeft;
  for (int ch = 1; ch <= ChannelCount(before); ++ch) {
    const std::uint8_t* was = ChannelRecordAt(before, other, ch);
    const std::uint8_t* is = ChannelRecordAt(doc, other, ch);
    Expect((was == nullptr) == (is == nullptr));
    if (was != nullptr) Expect(std::memcmp(was, is, kChannelRecordSize) == 0);
  }
  int previous = 0;
  for (const CsvRowNote& note : placed.notes) {
    Expect(previous <= note.line);
    previous = note.line;
  }
  (void)NoteLines(placed.notes, 20);
  return 0;
}
