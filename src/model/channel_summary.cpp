// The ChannelSummary table of a radio data file: one 12-byte record per
// programmed channel, rebuilt from the clone image before every save so
// that other readers of the file need not decode channel records.
#include <cstring>

#include "document/bytes.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"

namespace corvane {
namespace {

// ChannelSummary record fields.
inline constexpr int kSummaryFlagsByte = 0;
inline constexpr int kSummaryRxByte = 2;
inline constexpr int kSummaryTxByte = 6;
inline constexpr int kSummaryToneByte = 10;

inline constexpr std::uint8_t kSummaryProgrammed = 0x01;
inline constexpr std::uint8_t kSummaryToneEncode = 0x02;
inline constexpr std::uint8_t kSummaryToneDecode = 0x04;
inline constexpr std::uint8_t kSummarySkip = 0x08;
inline constexpr std::uint8_t kSummaryShiftMask = 0x30;

inline constexpr int kToneModeEncode = 1;
inline constexpr int kToneModeEncodeDecode = 2;
// Stored for a tone index outside the CTCSS table.
inline constexpr std::uint16_t kInvalidToneTenths = 1000;

void FillSummary(std::uint8_t* summary, const std::uint8_t* record) {
  std::uint8_t flags = kSummaryProgrammed;
  const int tone_mode = ToneMode(record);
  if (tone_mode == kToneModeEncode || tone_mode == kToneModeEncodeDecode) {
    flags |= kSummaryToneEncode;
  }
  if (tone_mode == kToneModeEncodeDecode) flags |= kSummaryToneDecode;
  SetBit(flags, kSummarySkip, SkipScan(record));
  SetField(flags, kSummaryShiftMask, ShiftMode(record));
  summary[kSummaryFlagsByte] = flags;

  WriteLe32(summary + kSummaryRxByte,
            static_cast<std::uint32_t>(RxFrequency(record)));
  WriteLe32(summary + kSummaryTxByte,
            static_cast<std::uint32_t>(TransmitFrequency(record)));
  const int tone_index = ToneIndex(record);
  WriteLe16(summary + kSummaryToneByte, tone_index < kCtcssToneCount
                                            ? CtcssToneTable[tone_index]
                                            : kInvalidToneTenths);
}

}  // namespace

void BuildChannelSummary(RadioDoc& doc) {
  WriteLe16(doc.data() + kRdfEntryCountOffset, kChannelTableEntries);
  std::uint8_t* table = doc.data() + kChannelSummaryOffset;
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
