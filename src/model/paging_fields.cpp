/*
 * Turns the raw bytes of page codes, transmit messages and autodial entries into the text an
 * editor shows. Each function takes a pointer to the start of its cell, field or entry and only
 * reads from it. Stored lengths are bounded before use, so a damaged count or a lacking terminator
 * cannot lead past the field.
 */
#include "model/paging_fields.h"

#include "document/bytes.h"
#include "model/display_text.h"

namespace corvane {
namespace {

constexpr char kTildeChar = '~';
// Numbers shown with dashes: 555-1234 and 1-800-555-1234.
constexpr std::size_t kLocalNumberDigits = 7;
constexpr std::size_t kLongNumberDigits = 11;

}  // namespace

bool IsBlankPageCode(const std::uint8_t* cell) {
  return GetField(cell[0], kPageCodeFirstDigitMask) == kBlankCodeDigit &&
         GetField(cell[1], kPageCodeSecondDigitMask) == kBlankCodeDigit &&
         GetField(cell[1], kPageCodeThirdDigitMask) == kBlankCodeDigit;
}

// Bytes 0x81 0x23 give "123", the Decode bit being masked out.
std::string PageCodeText(const std::uint8_t* cell) {
  if (IsBlankPageCode(cell)) return std::string();
  const int digits[] = {GetField(cell[0], kPageCodeFirstDigitMask),
                        GetField(cell[1], kPageCodeSecondDigitMask),
                        GetField(cell[1], kPageCodeThirdDigitMask)};
  std::string text;
  // Digits above 9 are not rejected: a cell with only its first digit at 0xF starts with "?",
  // which is '0' + 15.
  for (int digit : digits) text += static_cast<char>('0' + digit);
  return text;
}

int TxMessageLength(const std::uint8_t* field) {
  for (int i = 0; i < kTxMessageTextChars; ++i)
    if (field[i] == kTxMessageTerminator) return i;
  return kTxMessageTextChars;
}

std::string TxMessageText(const std::uint8_t* field) {
  return DecodeDisplayText(field, TxMessageLength(field));
}

int AutodialDigitCount(const std::uint8_t* entry) {
  const int count = entry[kAutodialCountByte];
  return count > kAutodialMaxDigits ? kAutodialMaxDigits : count;
}

std::string AutodialNumberText(const std::uint8_t* entry) {
  const int count = AutodialDigitCount(entry);
  std::string digits;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t value = entry[kAutodialDigitsByte + i];
    digits += value <= 0x0F ? HexDigitChar(value) : kTildeChar;
  }
  // Grouping goes by the count alone, so A-F and "~" places count as digits too.
  if (digits.size() == kLocalNumberDigits)
    return digits.substr(0, 3) + "-" + digits.substr(3);
  if (digits.size() == kLongNumberDigits)
    return digits.substr(0, 1) + "-" + digits.substr(1, 3) + "-" +
           digits.substr(4, 3) + "-" + digits.substr(7);
  return digits;
}

std::string WithStarHash(std::string text, bool on) {
  // The direction is fixed for the whole call, so a character changed by one test is not changed
  // back by a later one.
  for (char& c : text) {
    if (on && c == 'E') c = '*';
    if (on && c == 'F') c = '#';
    if (!on && c == '*') c = 'E';
    if (!on && c == '#') c = 'F';
  }
  return text;
}

std::string AutodialNameText(const std::uint8_t* entry) {
  return TrimTrailingSpaces(
      DecodeDisplayText(entry + kAutodialNameByte, kAutodialNameChars));
}

}  // namespace corvane
