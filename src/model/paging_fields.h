// The paging and autodial fields of the CloneImage: the page code cells of
// each Side, the transmit message fields, the paging option bits and the
// autodial entries, and each field's text as its editor shows it. Image
// offsets.
#pragma once

#include <cstdint>
#include <string>

#include "model/clone_image_layout.h"
#include "model/general_settings.h"
#include "model/side.h"

namespace corvane {

// PageCodeBlock: eleven 2-byte cells per Side, Left at 0x3E7, Right at 0x7C7.
inline constexpr int kPageCodeBlockOffset =
    kSideBlockOffset + kPageCodeBlockInSide;  // 0x3E7
inline constexpr int kPageCodeCellSize = 2;
inline constexpr int kPersonalIdCell = 1;       // cell 0 is never shown
inline constexpr int kFirstCodeMemoryCell = 2;  // code memory i in cell i + 1
inline constexpr int kCodeMemoryCount = 9;
// Byte 0: bit 7 Decode, bits 4-6 zero, bits 0-3 the first digit. Byte 1:
// the second digit in bits 4-7, the third in bits 0-3.
inline constexpr std::uint8_t kPageCodeDecodeFlag = 0x80;
inline constexpr std::uint8_t kPageCodeFirstDigitMask = 0x0F;
inline constexpr std::uint8_t kPageCodeSecondDigitMask = 0xF0;
inline constexpr std::uint8_t kPageCodeThirdDigitMask = 0x0F;
// A code memory left blank: all three digit places hold 0xF, a value no
// entered code has, and Decode is clear.
inline constexpr std::uint8_t kBlankCodeByte0 = 0x0F;
inline constexpr std::uint8_t kBlankCodeByte1 = 0xFF;
inline constexpr int kBlankCodeDigit = 0xF;

inline constexpr int PageCodeCellOffset(Side side, int cell) {
  return kPageCodeBlockOffset + kSideBlockSize * static_cast<int>(side) +
         kPageCodeCellSize * cell;
}

bool IsBlankPageCode(const std::uint8_t* cell);
// The three digits of a cell as characters '0' + digit; empty for a blank
// code memory.
std::string PageCodeText(const std::uint8_t* cell);

// TxMessageField: up to 12 display codes, then the terminator.
inline constexpr int kTxMessageTextChars = 12;
inline constexpr std::uint8_t kTxMessageTerminator = 0x3D;

inline constexpr int TxMessageFieldOffset(int field) {
  return kTxMessageOffset + kTxMessageSize * field;
}

// The text ends at the first terminator among its 12 places; a field
// without one holds 12 characters.
int TxMessageLength(const std::uint8_t* field);
// The text as its edit shows it (codes above 59 as "?").
std::string TxMessageText(const std::uint8_t* field);

// Paging options, common to both Sides.
inline constexpr ImageBits kLongTxDelayBit{0x7E7, 0x01};
inline constexpr ImageBits kOneTouchBit{0x7E7, 0x02};
// Stored inverted: 0 means a new message overwrites the oldest.
inline constexpr ImageBits kKeepOldestMessageBit{0x7E8, 0x10};
inline constexpr ImageBits kCwPlayBit{0x7E8, 0x20};
inline constexpr ImageBits kAnswerBackBits{0x7E9, 0x03};
inline constexpr ImageBits kPageRingsBits{0x7EB, 0x03};
inline constexpr ImageBits kBellRingsBits{0x7EB, 0x0C};
inline constexpr ImageBits kPageRingTypeBits{0x7EB, 0x30};
inline constexpr ImageBits kBellRingTypeBits{0x7EB, 0xC0};
inline constexpr ImageBits kMessageModeBits{0x9E3, 0x18};

// AutodialEntry: a digit count, 16 digit bytes and an 8-code name.
inline constexpr int kAutodialCountByte = 0;
inline constexpr int kAutodialDigitsByte = 1;
inline constexpr int kAutodialMaxDigits = 16;
inline constexpr int kAutodialNameByte = 17;
inline constexpr int kAutodialNameChars = 8;
// The byte written for the "~" character; any value above 15 shows as "~".
inline constexpr std::uint8_t kAutodialTildeByte = 0xFF;

inline constexpr int AutodialEntryOffset(int entry) {
  return kAutodialOffset + kAutodialEntrySize * entry;
}

// The digits in use: the stored count, read as at most 16.
int AutodialDigitCount(const std::uint8_t* entry);
// The stored digits as the number edit shows them: seven digits as
// 555-1234, eleven as 1-800-555-1234, any other count as they are; a digit
// byte above 15 as "~".
std::string AutodialNumberText(const std::uint8_t* entry);
// E and F as the "*" and "#" keys they stand for (`on`), or back.
std::string WithStarHash(std::string text, bool on);
// The name without its trailing spaces.
std::string AutodialNameText(const std::uint8_t* entry);

}  // namespace corvane
