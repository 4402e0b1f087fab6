// The radio's display character set: decoding and encoding of display codes
// and the small text helpers the editors share.
#include "model/display_text.h"

#include <cstring>

#include "model/utf8_text.h"

namespace corvane {
namespace {

// Display code of `c`, or -1 when the radio cannot show it.
int DisplayCodeOf(char c) {
  for (int code = 0; code < kDisplayAlphabetSize; ++code) {
    if (kDisplayAlphabet[code] == c) return code;
  }
  return -1;
}

// Character shown for a display code; codes above 59 have none.
char DisplayCharOf(std::uint8_t code) {
  return code < kDisplayAlphabetSize ? kDisplayAlphabet[code] : '?';
}

char FoldToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void DecodeDisplayText(char* out, const std::uint8_t* codes, int count) {
  int written = 0;
  for (; written < count; ++written) {
    out[written] = DisplayCharOf(codes[written]);
  }
  out[written] = '\0';
}

void EncodeDisplayText(std::uint8_t* out, const char* text, int count) {
  const char* next = text;
  for (int position = 0; position < count; ++position) {
    // One character is one UTF-8 sequence: a letter such as "Ü" takes one
    // place on the display, as a space, and the rest of the name stays put.
    int code = kDisplaySpace;
    const int length = Utf8CharLength(next);
    if (length == 1) code = DisplayCodeOf(FoldToUpper(*next));
    next += length;
    out[position] = static_cast<std::uint8_t>(code < 0 ? kDisplaySpace : code);
  }
}

bool IsDisplayChar(char c) { return DisplayCodeOf(c) >= 0; }

bool IsBlankText(const char* text) {
  for (; *text != '\0'; ++text) {
    if (*text != ' ') return false;
  }
  return true;
}

void TrimTrailingSpaces(char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

char HexDigitChar(int value) { return "0123456789ABCDEF"[value & 0x0F]; }

std::string DecodeDisplayText(const std::uint8_t* codes, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += DisplayCharOf(codes[i]);
  return text;
}

bool IsBlankText(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string TrimTrailingSpaces(std::string text) {
  const std::size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

}  // namespace corvane
