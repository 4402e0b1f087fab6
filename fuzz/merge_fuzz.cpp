// The merge over a source of arbitrary bytes: the loader, the counts with
// every filter, the default start, the checks and the write into a target
// of either A/N mode with arbitrary free and programmed channels. The
// options come from the last bytes of the input, the file from the bytes
// before them, so that a radio data file with a few bytes behind it is a
// seed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/merge_source.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/frequency.h"
#include "model/merge_memories.h"
#include "model/new_document.h"

namespace {

// Bytes of options taken from the end of an input.
constexpr std::size_t kOptionBytes = 32;

// A property of the merge that must hold whatever the source says.
void Expect(bool holds) {
  if (!holds) std::abort();
}

// Marks `count` bytes from `at` inside `doc` as bytes the merge may write.
void Allow(std::vector<bool>& allowed, const corvane::RadioDoc& doc,
           const void* at, std::size_t count) {
  if (at == nullptr) return;
  const std::size_t from = static_cast<const std::uint8_t*>(at) - doc.data();
  for (std::size_t i = 0; i < count; ++i) allowed[from + i] = true;
}

// The bytes a merge into `side` from `start` may change: the records,
// names, comments and tags of the channels from the start, the Side's
// bitmaps, and what the refresh of the operating channels rebuilds.
std::vector<bool> WritableBytes(const corvane::RadioDoc& doc,
                                corvane::Side side, int start) {
  using namespace corvane;
  std::vector<bool> allowed(kRadioDocSize, false);
  const int s = static_cast<int>(side);
  for (int ch = start; ch <= ChannelCount(doc); ++ch) {
    const int index = ChannelIndex(side, ch);
    Allow(allowed, doc, ChannelRecordAt(doc, side, ch), kChannelRecordSize);
    Allow(allowed, doc, AlphaTextAt(doc, index), kAlphaTextSize);
    Allow(allowed, doc, ChannelCommentAt(doc, index), kChannelCommentSize);
    Allow(allowed, doc, AlphaTagAt(doc, side, ch), kAlphaTagSize);
  }
  const std::uint8_t* image = doc.Image();
  Allow(allowed, doc, image + kUsedBitmapOffset + s * kSideBitmapStride,
        kBitmapSize);
  Allow(allowed, doc, image + kSkipBitmapOffset + s * kSideBitmapStride,
        kBitmapSize);
  for (int other = 0; other < 2; ++other) {
    Allow(allowed, doc,
          image + kOperatingChannelOffset + other * kOperatingChannelStride,
          kOperatingChannelStride);
    Allow(allowed, doc, image + kSideModeOffset + other * kSideModeStride, 1);
    Allow(allowed, doc, image + kCurrentMemorySlotOffset + other, 1);
  }
  return allowed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace corvane;
  const std::size_t file_size = size > kOptionBytes ? size - kOptionBytes : 0;
  FuzzedDataProvider options(data + file_size, size - file_size);

  MergeFilter filter;
  filter.use_key = options.ConsumeBool();
  filter.only_ham = options.ConsumeBool();
  filter.vhf = options.ConsumeBool();
  filter.uhf = options.ConsumeBool();
  MergePlacement placement;
  placement.side = options.ConsumeBool() ? Side::kRight : Side::kLeft;
  placement.overwrite = options.ConsumeBool();
  placement.start = options.ConsumeIntegralInRange<int>(-2, 62);
  const bool alpha_mode = options.ConsumeBool();
  const BandLimitSet limits =
      options.ConsumeBool() ? kAnyFrequencyBandLimits : kDefaultBandLimits;
  // The target's used bitmaps: which channels are free.
  std::uint8_t used[2][kBitmapSize];
  for (auto& side : used)
    for (std::uint8_t& byte : side)
      byte = options.ConsumeIntegral<std::uint8_t>();
  std::string key(options.ConsumeIntegralInRange<std::size_t>(0, 3), ' ');
  for (char& c : key) c = options.ConsumeIntegral<char>();
  filter.key_upper = UpperCaseKey(key);

  MergeSource source;
  if (!source.Load(data, file_size, "fuzz").ok()) {
    Expect(!source.loaded());
    return 0;
  }
  Expect(source.bytes().size() <= file_size);
  (void)source.RadioName();

  RadioDoc doc;
  InitRadioDoc(doc);
  std::uint8_t& mode = doc.Image()[kAlphaModeByte];
  mode = static_cast<std::uint8_t>(alpha_mode ? (mode | kAlphaModeMask)
                                              : (mode & ~kAlphaModeMask));
  for (int side = 0; side < 2; ++side)
    std::memcpy(doc.Image() + kUsedBitmapOffset + side * kSideBitmapStride,
                used[side], kBitmapSize);
  // Names and comments without a NUL, so that a stray terminator shows.
  std::memset(doc.data() + kAlphaTextOffset, 'n',
              kRadioDocSize - kAlphaTextOffset);

  const MergeCounts counts = CountMergeEntries(source, filter, limits);
  Expect(0 <= counts.selected && counts.selected <= counts.available);
  Expect(counts.available <= source.EntryCount());
  const int start = DefaultStartChannel(doc, placement.side);
  Expect(1 <= start && start <= ChannelCount(doc));

  const RadioDoc before = doc;
  if (CheckMerge(doc, counts.selected, placement) != MergeCheck::kOk) return 0;
  const int written = WriteMerge(source, doc, filter, placement, limits);
  Expect(written <= counts.selected);
  Expect(written <= MergeRoom(before, placement));
  // Nothing outside the target channels of the Side is written, not even
  // the byte before a name or comment entry.
  const std::vector<bool> allowed =
      WritableBytes(before, placement.side, placement.start);
  for (int i = 0; i < kRadioDocSize; ++i)
    Expect(allowed[i] || doc.bytes[i] == before.bytes[i]);
  return 0;
}
