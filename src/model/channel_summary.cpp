/*
 * Condenses the programmed channels of the document's image into its ChannelSummary table.
 * BuildChannelSummary clears the table and walks both Sides; FillSummary packs one record into
 * flags, two frequencies and a tone. Entries are placed by ChannelIndex, so gaps between
 * programmed channels stay in the table.
 */
#include "model/channel_summary.h"

#include <cstring>

#include "document/bytes.h"
#include "document/channel_summary_layout.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"

namespace corvane {
namespace {

// Stored for a tone index outside the CTCSS table.
inline constexpr std::uint16_t kInvalidToneTenths = 1000;

void FillSummary(std::uint8_t* summary, const std::uint8_t* record) {
  std::uint8_t flags = kSummaryProgrammed;
  const ToneMode tone_mode = ToneModeOf(record);
  if (EncodesTone(tone_mode)) flags |= kSummaryToneEncode;
  if (DecodesTone(tone_mode)) flags |= kSummaryToneDecode;
  SetBit(flags, kSummarySkip, SkipScan(record));
  SetField(flags, kSummaryShiftMask, ShiftMode(record));
  summary[kSummaryFlagsOffset] = flags;

  WriteLe32(summary + kSummaryRxOffset,
            static_cast<std::uint32_t>(RxFrequency(record)));
  WriteLe32(summary + kSummaryTxOffset,
            static_cast<std::uint32_t>(TransmitFrequency(record)));
  // The index is compared with the table size before the lookup, so a record with a larger index
  // stores 1000 instead of reading past the table.
  const int tone_index = ToneIndex(record);
  WriteLe16(summary + kSummaryToneOffset, tone_index < kCtcssToneCount
                                              ? CtcssToneTable[tone_index]
                                              : kInvalidToneTenths);
}

}  // namespace

void BuildChannelSummary(RadioDoc& doc) {
  WriteLe16(doc.data() + kRdfEntryCountOffset, kChannelTableEntries);
  std::uint8_t* table = doc.data() + kChannelSummaryOffset;
  // Clearing comes first because the loop writes programmed channels only; freed channels, and
  // channels 40-59 in A/N mode, would otherwise keep old entries.
  std::memset(table, 0, kChannelSummarySize * kChannelTableEntries);

  const int count = ChannelCount(doc);
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int channel = 1; channel <= count; ++channel) {
      if (!IsChannelProgrammed(doc, side, channel)) continue;
      FillSummary(table + kChannelSummarySize * ChannelIndex(side, channel),
                  ChannelRecordAt(doc, side, channel));
    }
  }
}

}  // namespace corvane
