// The RadioDoc: the 10429 bytes that hold everything Corvane knows about one
// radio. The same bytes are, unchanged, the content of a radio data file.
#pragma once

#include <array>
#include <cstdint>

#include "document/channel_summary_layout.h"

namespace corvane {

// Layout of a RadioDoc (document offsets, decimal).
inline constexpr int kRadioDocSize = 10429;
inline constexpr int kRdfHeaderOffset = 0;
inline constexpr int kRdfHeaderSize = 180;
inline constexpr int kChannelSummaryOffset =
    180;  // records of kChannelSummarySize
inline constexpr int kChannelTableEntries = 120;
inline constexpr int kCloneImageOffset = 1620;
inline constexpr int kCloneImageSize = 3869;
inline constexpr int kDocReservedOffset = 5489;
inline constexpr int kDocReservedSize = 20;
inline constexpr int kAlphaTextOffset = 5509;
inline constexpr int kAlphaTextSize = 9;
inline constexpr int kChannelCommentOffset = 6589;
inline constexpr int kChannelCommentSize = 32;

// RdfHeader fields (offsets from the start of the document).
inline constexpr int kRdfSignatureOffset = 0;   // 'R' 'D' 'F' 0
inline constexpr int kRdfRadioTypeOffset = 4;   // 'F' 'T' '5' '1'
inline constexpr int kRdfVersionOffset = 8;     // u32, 1
inline constexpr int kRdfDocSizeOffset = 12;    // u32, 10429
inline constexpr int kRdfRadioNameOffset = 16;  // 40 characters
inline constexpr int kRdfRadioNameSize = 40;
inline constexpr int kRdfEntryCountOffset = 56;    // u16, 120
inline constexpr int kRdfSummarySizeOffset = 58;   // u16, 12
inline constexpr int kRdfAlphaSizeOffset = 60;     // u16, 9
inline constexpr int kRdfCommentSizeOffset = 62;   // u16, 32
inline constexpr int kRdfSummaryTableOffset = 64;  // u32, 180
inline constexpr int kRdfAlphaTableOffset = 68;    // u32, 5509
inline constexpr int kRdfCommentTableOffset = 72;  // u32, 6589
inline constexpr int kRdfImageOffsetOffset = 76;   // u32, 1620
inline constexpr int kRdfReservedOffset = 80;      // 20 bytes
inline constexpr int kRdfReservedSize = 20;
inline constexpr int kDocCommentOffset = 100;  // 80 bytes, NUL-terminated
inline constexpr int kDocCommentSize = 80;
inline constexpr int kDocCommentMaxChars = 79;

struct RadioDoc {
  std::array<std::uint8_t, kRadioDocSize> bytes{};

  std::uint8_t* data() { return bytes.data(); }
  const std::uint8_t* data() const { return bytes.data(); }
  // The CloneImage inside the document: image offset 0 is document 1620.
  std::uint8_t* Image() { return bytes.data() + kCloneImageOffset; }
  const std::uint8_t* Image() const { return bytes.data() + kCloneImageOffset; }

  bool operator==(const RadioDoc& other) const { return bytes == other.bytes; }
  bool operator!=(const RadioDoc& other) const { return bytes != other.bytes; }
};

}  // namespace corvane
