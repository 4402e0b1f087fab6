// The ChannelSummary record of a radio data file: what a reader of the file
// needs of a channel without decoding its ChannelRecord. This radio's
// records are exactly these fields; a file of another radio type may space
// its records further apart, but each begins with them.
#pragma once

#include <cstdint>

namespace corvane {

inline constexpr int kChannelSummarySize = 12;

// Fields, as offsets inside a record.
inline constexpr int kSummaryFlagsOffset = 0;
inline constexpr int kSummaryRxOffset = 2;     // 32-bit, 10 Hz units
inline constexpr int kSummaryTxOffset = 6;     // signed 32-bit, 10 Hz units
inline constexpr int kSummaryToneOffset = 10;  // 16-bit, 0.1 Hz units

// Bits of the flags byte.
inline constexpr std::uint8_t kSummaryProgrammed = 0x01;
inline constexpr std::uint8_t kSummaryToneEncode = 0x02;
inline constexpr std::uint8_t kSummaryToneDecode = 0x04;
inline constexpr std::uint8_t kSummarySkip = 0x08;
inline constexpr std::uint8_t kSummaryShiftMask = 0x30;

}  // namespace corvane
