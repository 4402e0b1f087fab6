#include "model/utf8_text.h"

namespace corvane {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Continuation bytes a lead byte announces; 0 for a byte that is no lead.
int ContinuationsOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

}  // namespace

int Utf8CharLength(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  if (bytes[0] == '\0') return 0;
  const int continuations = ContinuationsOf(bytes[0]);
  int length = 1;
  // A NUL is no continuation byte, so this stops at the end of the text.
  while (length <= continuations && IsContinuation(bytes[length])) ++length;
  return length;
}

int Utf8CharCount(const std::string& text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    const int length = Utf8CharLength(text.c_str() + at);
    at += static_cast<std::size_t>(length > 0 ? length : 1);
  }
  return count;
}

std::string CutToBytes(const std::string& text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t end = 0;
  while (end < text.size()) {
    // An embedded NUL counts as one character.
    const int length = Utf8CharLength(text.c_str() + end);
    const std::size_t next =
        end + static_cast<std::size_t>(length > 0 ? length : 1);
    if (next > max_bytes) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace corvane
