#include "model/merge_memories.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "document/bytes.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "model/entry_text.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// A comment is compared over at most this many bytes.
constexpr int kCommentKeyRoom = 80;
// Ham bands of the "Only ham frequencies" filter, 10 Hz units, inclusive.
constexpr std::int64_t kHamVhfLow = 14400000;
constexpr std::int64_t kHamVhfHigh = 14800000;
constexpr std::int64_t kHamUhfLow = 43000000;
constexpr std::int64_t kHamUhfHigh = 45000000;
// Repeater offsets a rebuilt simplex channel keeps: 600 kHz on VHF, 5 MHz
// on UHF.
constexpr std::int32_t kVhfDefaultOffset = 60000;
constexpr std::int32_t kUhfDefaultOffset = 500000;
// Entries of a source of this radio type: 1-60 the Left bank, 61-120 the
// Right bank, each from ChannelIndex 0.
constexpr int kEntriesPerSide = 60;

std::int64_t SummaryRx(const SourceEntry& summary) {
  return static_cast<std::int32_t>(ReadLe32(summary.bytes + kSummaryRxOffset));
}

std::int64_t SummaryTx(const SourceEntry& summary) {
  return static_cast<std::int32_t>(ReadLe32(summary.bytes + kSummaryTxOffset));
}

bool InRange(std::int64_t value, std::int64_t low, std::int64_t high) {
  return low <= value && value <= high;
}

bool InVhf(std::int64_t rx, const BandLimitSet& limits) {
  return InRange(rx, limits.vhf_low * 100LL, limits.vhf_high * 100LL);
}

bool InUhf(std::int64_t rx, const BandLimitSet& limits) {
  return InRange(rx, limits.uhf_low * 100LL, limits.uhf_high * 100LL);
}

bool FitsRecord(std::int64_t frequency) {
  return InRange(frequency, 0, kLargestRecordValue);
}

// The comment of an entry as merging compares it: up to its NUL, never
// past its entry nor past 80 bytes, upper-cased.
std::string UpperComment(const SourceEntry& comment) {
  const int room =
      static_cast<int>(std::min<std::size_t>(comment.size, kCommentKeyRoom));
  return UpperCaseKey(
      EntryText(reinterpret_cast<const char*>(comment.bytes), room));
}

// ShiftMode and OffsetOrTx of a rebuilt record. The summary keeps the
// transmit frequency itself; a record holds it only as 8 digits of 0 or
// more. A minus or plus shift that points the other way is stored as the
// opposite shift, so that the channel still transmits where the source
// said. A transmit frequency no record can hold (negative, or more than 8
// digits) leaves the channel simplex, as an entry without shift.
void RebuildShift(std::uint8_t* record, int mode, std::int64_t rx,
                  std::int64_t tx, const BandLimitSet& limits) {
  if (mode != kShiftSimplex && FitsRecord(tx)) {
    std::int64_t offset = tx;
    if (mode == kShiftMinus) offset = rx - tx;
    if (mode == kShiftPlus) offset = tx - rx;
    if (offset < 0) {
      mode = mode == kShiftMinus ? kShiftPlus : kShiftMinus;
      offset = -offset;
    }
    SetShiftMode(record, mode);
    SetOffsetOrTx(record, static_cast<std::int32_t>(offset));
    return;
  }
  SetShiftMode(record, kShiftSimplex);
  SetOffsetOrTx(record, rx <= limits.vhf_high * 100LL ? kVhfDefaultOffset
                                                      : kUhfDefaultOffset);
}

// A record of this radio rebuilt from the summary fields of another type.
void RebuildRecord(std::uint8_t* record, const SourceEntry& summary,
                   const BandLimitSet& limits) {
  const std::uint8_t flags = summary.bytes[kSummaryFlagsOffset];
  const std::int64_t rx = SummaryRx(summary);
  std::memset(record, 0, kChannelRecordSize);
  SetRxFrequency(record, static_cast<std::int32_t>(rx));
  RebuildShift(record, GetField(flags, kSummaryShiftMask), rx,
               SummaryTx(summary), limits);
  const bool splinter =
      RxFrequency(record) % 100 != 0 || OffsetOrTx(record) % 100 != 0;
  SetSplinterFlag(record, splinter ? kSplinterOffGrid : kSplinterWholeKhz);
  const int tone = ToneIndexOf(ReadLe16(summary.bytes + kSummaryToneOffset));
  if (tone >= 0) {
    SetToneIndex(record, tone);
    SetToneMode(record, ToneModeFor(GetBit(flags, kSummaryToneEncode),
                                    GetBit(flags, kSummaryToneDecode)));
  }
  SetSkipScan(record, GetBit(flags, kSummarySkip));
}

// The record of entry a in a source of this radio type, or null when the
// entry names no channel of the source.
const std::uint8_t* SameTypeRecord(const MergeSource& source, int a) {
  const RadioDoc* doc = source.Document();
  if (doc == nullptr) return nullptr;
  return a <= kEntriesPerSide
             ? ChannelRecordAt(*doc, Side::kLeft, a - 1)
             : ChannelRecordAt(*doc, Side::kRight, a - 1 - kEntriesPerSide);
}

// Copies `length` bytes of a source entry into a document entry of `room`
// bytes and ends them with a NUL; a length of 0 copies and ends nothing.
void CopyEntryText(char* target, int room, const SourceEntry& entry) {
  const std::size_t length =
      std::min({entry.size, static_cast<std::size_t>(room)});
  if (length == 0) return;
  std::memcpy(target, entry.bytes, length);
  target[length - 1] = '\0';
}

bool IsAvailableSummary(const SourceEntry& summary,
                        const BandLimitSet& limits) {
  if (!summary ||
      !GetBit(summary.bytes[kSummaryFlagsOffset], kSummaryProgrammed)) {
    return false;
  }
  const std::int64_t rx = SummaryRx(summary);
  return InVhf(rx, limits) || InUhf(rx, limits);
}

// The filters of an available entry a with its summary.
bool PassesFilter(const MergeSource& source, int a, const SourceEntry& summary,
                  const MergeFilter& filter, const BandLimitSet& limits) {
  const std::int64_t rx = SummaryRx(summary);
  if (filter.only_ham && !InRange(rx, kHamVhfLow, kHamVhfHigh) &&
      !InRange(rx, kHamUhfLow, kHamUhfHigh)) {
    return false;
  }
  if (!(rx <= limits.vhf_high * 100LL ? filter.vhf : filter.uhf)) return false;
  return !filter.use_key || filter.key_upper.empty() ||
         UpperComment(source.CommentAt(a)).find(filter.key_upper) !=
             std::string::npos;
}

}  // namespace

std::string UpperCaseKey(const std::string& key) {
  std::string upper = key;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(upper[i]);
    if (c >= 'a' && c <= 'z') {
      upper[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < upper.size()) {
      // U+00E0-U+00FE except the division sign: the capital is 0x20 lower.
      const unsigned char next = static_cast<unsigned char>(upper[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
        upper[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return upper;
}

bool IsEntryAvailable(const MergeSource& source, int a,
                      const BandLimitSet& limits) {
  return IsAvailableSummary(source.SummaryAt(a), limits);
}

bool IsEntrySelected(const MergeSource& source, int a,
                     const MergeFilter& filter, const BandLimitSet& limits) {
  const SourceEntry summary = source.SummaryAt(a);
  return IsAvailableSummary(summary, limits) &&
         PassesFilter(source, a, summary, filter, limits);
}

MergeCounts CountMergeEntries(const MergeSource& source,
                              const MergeFilter& filter,
                              const BandLimitSet& limits) {
  MergeCounts counts;
  for (int a = 1; a <= source.EntryCount(); ++a) {
    const SourceEntry summary = source.SummaryAt(a);
    if (!IsAvailableSummary(summary, limits)) continue;
    ++counts.available;
    if (PassesFilter(source, a, summary, filter, limits)) ++counts.selected;
  }
  return counts;
}

int FreeRun(const RadioDoc& doc, Side side, int start, bool with_top) {
  if (start < 1) return 0;
  const int last = with_top ? ChannelCount(doc) : LastRegularChannel(doc);
  int run = 0;
  for (int ch = start; ch <= last && !IsChannelProgrammed(doc, side, ch); ++ch)
    ++run;
  return run;
}

int DefaultStartChannel(const RadioDoc& doc, Side side) {
  const int last_regular = LastRegularChannel(doc);
  int best = 1;
  int best_run = 0;
  for (int ch = 1; ch <= last_regular; ++ch) {
    if (ch > 1 && !IsChannelProgrammed(doc, side, ch - 1)) continue;
    const int run = FreeRun(doc, side, ch, false);
    if (run > best_run) {
      best = ch;
      best_run = run;
    }
  }
  return best;
}

int MergeRoom(const RadioDoc& doc, const MergePlacement& placement) {
  if (placement.overwrite) return ChannelCount(doc) - placement.start + 1;
  return FreeRun(doc, placement.side, placement.start, true);
}

MergeCheck CheckMerge(const RadioDoc& doc, int selected,
                      const MergePlacement& placement) {
  if (placement.start < 1 || placement.start >= ChannelCount(doc))
    return MergeCheck::kIllegalStart;
  if (selected == 0) return MergeCheck::kNothingSelected;
  if (selected > MergeRoom(doc, placement)) return MergeCheck::kCannotFit;
  return MergeCheck::kOk;
}

std::string MergeCheckMessage(MergeCheck check, const RadioDoc& doc,
                              int selected, const MergePlacement& placement) {
  switch (check) {
    case MergeCheck::kIllegalStart:
      // Every channel but the last is a start.
      return std::string(Tr(kIllegalStartText)) + "\n" +
             TrFormat("The start channel must be from 1 to %d.",
                      ChannelCount(doc) - 1);
    case MergeCheck::kNothingSelected:
      return Tr(kNothingSelectedText);
    case MergeCheck::kCannotFit:
      return std::string(Tr(kCannotFitText)) + "\n" +
             (placement.overwrite
                  ? TrFormat("%d selected, %d fit from channel %d with "
                             "overwrite.",
                             selected, MergeRoom(doc, placement),
                             placement.start)
                  : TrFormat("%d selected, %d fit from channel %d without "
                             "overwrite.",
                             selected, MergeRoom(doc, placement),
                             placement.start));
    case MergeCheck::kOk:
      break;
  }
  return {};
}

int WriteMerge(const MergeSource& source, RadioDoc& doc,
               const MergeFilter& filter, const MergePlacement& placement,
               const BandLimitSet& limits) {
  const Side side = placement.side;
  const int count_on_side = ChannelCount(doc);
  const bool same_type = source.IsSameType();
  int written = 0;
  int j = std::max(placement.start, 1);
  for (int a = 1; a <= source.EntryCount() && j <= count_on_side; ++a) {
    if (!IsEntrySelected(source, a, filter, limits)) continue;
    std::uint8_t* target = ChannelRecordAt(doc, side, j);
    if (same_type) {
      const std::uint8_t* record = SameTypeRecord(source, a);
      if (record == nullptr) continue;  // j is not used up
      std::memcpy(target, record, kChannelRecordSize);
      SetHasAlphaTag(target, false);
    } else {
      RebuildRecord(target, source.SummaryAt(a), limits);
    }
    SetChannelProgrammed(doc, side, j, true);
    SetChannelSkipped(doc, side, j, SkipScan(target));

    const int index = ChannelIndex(side, j);
    CopyEntryText(AlphaTextAt(doc, index), kAlphaTextSize,
                  source.AlphaTextAt(a));
    CopyEntryText(ChannelCommentAt(doc, index), kChannelCommentSize,
                  source.CommentAt(a));
    if (IsAlphaMode(doc)) {
      const std::string alpha =
          EntryText(AlphaTextAt(doc, index), kAlphaTextSize);
      WriteAlphaTag(doc, side, j, alpha.c_str());
      SetHasAlphaTag(target, !alpha.empty());
    }
    ++written;
    ++j;
  }
  RefreshOperatingChannels(doc);
  return written;
}

MergeSource MergeSourceOfDocument(RadioDoc doc) {
  BuildChannelSummary(doc);
  MergeSource source;
  source.Load(doc.data(), kRadioDocSize, std::string());
  return source;
}

}  // namespace corvane
