// Region map of the CloneImage: the radio's 3869-byte memory as it travels
// over the clone cable. Image offsets; document offset = image offset + 1620.
#pragma once

#include <cstdint>

#include "document/radio_doc.h"
#include "model/channel_record.h"

namespace corvane {

inline constexpr int kImageLeadOffset = 0x000;  // 7 bytes, not interpreted
inline constexpr int kImageLeadSize = 7;

// Per-Side bitmaps: Left at the offsets below, Right 16 bytes further on.
inline constexpr int kUsedBitmapOffset = 0x007;  // bit set = slot free
inline constexpr int kSkipBitmapOffset = 0x00F;  // bit set = slot skipped
inline constexpr int kBitmapSize = 8;
inline constexpr int kSideBitmapStride = 0x010;

// Side blocks: Left 0x027-0x406, Right 0x407-0x7E6.
inline constexpr int kSideBlockOffset = 0x027;
inline constexpr int kSideBlockSize = 0x3E0;  // 992
inline constexpr int kSlotCount = 60;         // slots 0-59 (0 = call channel)
inline constexpr int kAlphaTagBlockOffset = 640;  // within a side block
inline constexpr int kAlphaTagSize = 8;
inline constexpr int kPageCodeBlockInSide = 960;  // within a side block
inline constexpr int kPageCodeBlockSize = 22;
inline constexpr int kSideTailInSide = 982;  // 10 bytes, not interpreted
inline constexpr int kSideTailSize = 10;

// GeneralSettings, first group 0x7E7-0x7EE and second group 0x9E2-0x9E4.
inline constexpr int kGeneral1Offset = 0x7E7;
inline constexpr int kGeneral1Size = 8;
inline constexpr int kGeneral2Offset = 0x9E2;
inline constexpr int kGeneral2Size = 3;
inline constexpr int kAlphaModeByte = 0x9E2;
inline constexpr std::uint8_t kAlphaModeMask = 0x20;

// Per-Side operating state.
inline constexpr int kOperatingChannelOffset = 0x7EF;  // + 24 x side
inline constexpr int kOperatingChannelStride = 24;
inline constexpr int kImage81FOffset = 0x81F;   // 6 bytes, not interpreted
inline constexpr int kVfoSelectOffset = 0x825;  // + side; bit 0 = VFO B
inline constexpr int kVfoEntryOffset = 0x827;   // A: + 48 x side, B: + 24
inline constexpr int kVfoEntrySize =
    kChannelRecordSize + kAlphaTagSize;  // record, then its tag
inline constexpr int kVfoSideStride = 48;
inline constexpr int kDisplayTextFieldsOffset = 0x887;  // 9 x 23 bytes
inline constexpr int kDisplayTextFieldSize = 23;
inline constexpr int kDisplayTextFieldCount = 9;
inline constexpr int kTxMessageOffset = 0x956;  // 10 x 13 bytes
inline constexpr int kTxMessageSize = 13;
inline constexpr int kTxMessageCount = 10;
inline constexpr int kImage9D8Offset = 0x9D8;  // 10 display codes
inline constexpr int kSideModeOffset = 0x9E5;  // + 2 x side
inline constexpr int kSideModeStride = 2;
inline constexpr int kCurrentMemorySlotOffset = 0x9EC;  // + side
inline constexpr int kAutodialOffset = 0x9F1;           // 10 x 25 bytes
inline constexpr int kAutodialEntrySize = 25;
inline constexpr int kAutodialCount = 10;
inline constexpr int kAudioLevelsOffset = 0xAEB;  // 2 levels + 2 saved copies
inline constexpr int kAudioLevelsSize = 4;

// Regions no editor interprets, carried as the radio or the file holds them.
inline constexpr int kImage9E9Offset = 0x9E9;  // 3 bytes
inline constexpr int kImage9EEOffset = 0x9EE;  // 2 bytes
inline constexpr int kImage9F0Offset = 0x9F0;  // 1 byte
inline constexpr int kImageAEFOffset = 0xAEF;  // 2 bytes
inline constexpr int kImageAF1Offset = 0xAF1;  // 14 bytes, then 0xAFF
inline constexpr int kImageAFFOffset = 0xAFF;  // 1 byte
inline constexpr int kImageB00Offset = 0xB00;  // 597 bytes to 0xD54
inline constexpr int kImageD4DOffset = 0xD4D;  // 5 display codes ("CLONE")
inline constexpr int kImageD55Offset = 0xD55;  // 5 bytes
inline constexpr int kImageD5AOffset = 0xD5A;  // 451 bytes to the end
inline constexpr int kImageE00Offset = 0xE00;
inline constexpr int kImageE04Offset = 0xE04;
inline constexpr int kImageEF0Offset = 0xEF0;  // 29 bytes to 0xF0C
inline constexpr int kImageF0DOffset = 0xF0D;  // 5 ASCII characters
inline constexpr int kImageF12Offset = 0xF12;  // 8 single-bit masks
inline constexpr int kImageF1AOffset = 0xF1A;  // 3 bytes, the last ones
inline constexpr int kImageEnd = 0xF1C;        // last image byte

// Bytes of an image inside a document.
inline std::uint8_t* ImageAt(RadioDoc& doc, int image_offset) {
  return doc.Image() + image_offset;
}
inline const std::uint8_t* ImageAt(const RadioDoc& doc, int image_offset) {
  return doc.Image() + image_offset;
}
inline std::uint8_t& ImageByte(RadioDoc& doc, int image_offset) {
  return doc.Image()[image_offset];
}
inline std::uint8_t ImageByte(const RadioDoc& doc, int image_offset) {
  return doc.Image()[image_offset];
}

}  // namespace corvane
