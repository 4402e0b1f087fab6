/*
 * Turns the raw bytes of a CSV file into UTF-8 text and notes which encoding they were in.
 * DecodeCsvBytes looks for a UTF-16 byte-order mark, then tests for well-formed UTF-8, and
 * otherwise takes the bytes as Windows-1252. Both converters build their output through AppendUtf8
 * and put U+FFFD where the input has no valid character, so decoding never fails.
 */
#include "model/csv_encoding.h"

#include <cstdint>

#include "document/visible_text.h"

namespace corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 at 0x80 to 0x9F, where it differs from Latin-1; 0 marks
// the bytes it leaves unassigned.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Expects a code point up to 0x10FFFF that is not a surrogate; callers replace those first. For
// example 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string FromWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    if (byte >= 0x80 && byte <= 0x9F) {
      code = kWindows1252High[byte - 0x80];
      if (code == 0) code = kReplacement;
    }
    AppendUtf8(text, code);
  }
  return text;
}

// `bytes` after the two of the byte-order mark.
std::string FromUtf16(std::string_view bytes, bool big_endian) {
  std::string text;
  text.reserve(bytes.size());
  // Reads two bytes, so i + 1 must be inside the input. The unsigned casts keep bytes from 0x80 up
  // from sign-extending into the other half.
  auto unit_at = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char16_t>(big_endian ? (first << 8) | second
                                            : (second << 8) | first);
  };
  std::size_t i = 0;
  while (i + 1 < bytes.size()) {
    const char16_t unit = unit_at(i);
    i += 2;
    // A high surrogate followed by a low one forms a single character: D83D DE00 gives 0x10000 +
    // 0xF400 + 0x200 = 0x1F600. If the second unit is not a low surrogate it is not consumed, and
    // the next pass decodes it by itself.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
      const char16_t low = unit_at(i);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        i += 2;
        AppendUtf8(text, 0x10000 +
                             ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                             (low - 0xDC00));
        continue;
      }
    }
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    AppendUtf8(text, surrogate ? kReplacement : unit);
  }
  if (i < bytes.size()) AppendUtf8(text, kReplacement);  // an odd last byte
  return text;
}

// substr stops at the end of the input, so input shorter than the mark simply compares unequal.
bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

}  // namespace

CsvDecodedText DecodeCsvBytes(std::string_view bytes) {
  CsvDecodedText decoded;
  if (StartsWith(bytes, "\xFF\xFE")) {
    decoded.encoding = CsvEncoding::kUtf16;
    decoded.text = FromUtf16(bytes.substr(2), false);
  } else if (StartsWith(bytes, "\xFE\xFF")) {
    decoded.encoding = CsvEncoding::kUtf16;
    decoded.text = FromUtf16(bytes.substr(2), true);
  } else if (IsWellFormedUtf8(std::string(bytes))) {
    decoded.text = std::string(bytes);
  } else {
    // This must stay the last choice, since every byte sequence decodes as Windows-1252 and an
    // earlier test would hide UTF-8.
    decoded.encoding = CsvEncoding::kWindows1252;
    decoded.text = FromWindows1252(bytes);
  }
  return decoded;
}

}  // namespace corvane
