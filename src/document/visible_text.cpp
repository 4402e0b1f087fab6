/*
 * Decodes UTF-8 to test whether a string is well formed and to build a copy fit for display. Both
 * public functions advance by the length Utf8Sequence returns; where that is 0 the test fails,
 * while the display copy takes a single byte as Latin-1 and goes on.
 */
#include "document/visible_text.h"

#include <cstddef>

namespace corvane {
namespace {

// Length of the well-formed UTF-8 sequence at `i` and its code point in
// `code`; 0 when the bytes there form none (overlong, surrogate, cut short).
std::size_t Utf8Sequence(const std::string& text, std::size_t i,
                         char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t continuations = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    continuations = 1;
    least = 0x80;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    continuations = 2;
    least = 0x800;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    continuations = 3;
    least = 0x10000;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // The lead byte is among those left, so a three-byte lead with two bytes left gives 2 <= 2 and
  // is refused before the loop could read past the end.
  if (text.size() - i <= continuations) return 0;
  for (std::size_t k = 1; k <= continuations; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if ((byte & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xC0 | 0x29 = 0xE9.
    code = (code << 6) | (byte & 0x3F);
  }
  // `least` catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return continuations + 1;
}

bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else {  // only Latin-1 characters are appended here
    // The reverse of the decoding: 0xE9 gives C3, then A9.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

bool IsWellFormedUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(text, i, code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string VisibleText(const std::string& text) {
  // Printable ASCII, what nearly every name and comment is, shows as it is.
  bool plain = true;
  // Bytes from 0x80 up leave the fast path whether char is signed (negative, so below 0x20) or
  // unsigned (above 0x7E).
  for (char c : text)
    if (c < 0x20 || c > 0x7E) {
      plain = false;
      break;
    }
  if (plain) return text;
  std::string shown;
  shown.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t code = 0;
    std::size_t length = Utf8Sequence(text, i, code);
    const bool well_formed = length > 0;
    if (!well_formed) {
      code = static_cast<unsigned char>(text[i]);
      length = 1;
    }
    // Tested before well-formedness, so a lone byte 0x85 is replaced just as the sequence C2 85
    // is.
    if (IsControl(code)) {
      shown += kReplacementCharacter;
    } else if (well_formed) {
      shown.append(text, i, length);
    } else {
      AppendUtf8(shown, code);
    }
    i += length;
  }
  return shown;
}

}  // namespace corvane
