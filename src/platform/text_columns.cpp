#include "platform/text_columns.h"

#include <cstddef>

namespace corvane {
namespace {

// The character at `text[at]` and its bytes; a byte that starts no UTF-8
// character stands for itself.
char32_t Decode(const std::string& text, std::size_t at, std::size_t& bytes) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  int follow = 0;
  char32_t c = lead;
  if (lead >= 0xF0 && lead < 0xF8) {
    follow = 3;
    c = lead & 0x07;
  } else if (lead >= 0xE0) {
    follow = 2;
    c = lead & 0x0F;
  } else if (lead >= 0xC0) {
    follow = 1;
    c = lead & 0x1F;
  }
  if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) follow = 0;
  std::size_t n = 1;
  for (int i = 0; i < follow; ++i, ++n) {
    if (at + n >= text.size()) break;
    const unsigned char next = static_cast<unsigned char>(text[at + n]);
    if ((next & 0xC0) != 0x80) break;
    c = (c << 6) | (next & 0x3F);
  }
  if (n != static_cast<std::size_t>(follow) + 1) {
    bytes = 1;
    return lead;
  }
  bytes = n;
  return c;
}

}  // namespace

bool IsWideCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||  // hangul leading consonants
         (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, punctuation
         (c >= 0x3041 && c <= 0x33FF) ||  // kana, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK ideographs
         (c >= 0xA000 && c <= 0xA4CF) ||  // Yi
         (c >= 0xAC00 && c <= 0xD7A3) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD);  // CJK extensions B and on
}

int TextColumns(const std::string& text) {
  int columns = 0;
  for (std::size_t at = 0, bytes = 0; at < text.size(); at += bytes)
    columns += IsWideCharacter(Decode(text, at, bytes)) ? 2 : 1;
  return columns;
}

std::string CutToColumns(const std::string& text, int columns) {
  int used = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t bytes = 0;
    const int width = IsWideCharacter(Decode(text, at, bytes)) ? 2 : 1;
    if (used + width > columns) break;
    used += width;
    at += bytes;
  }
  return text.substr(0, at);
}

std::string FitToColumns(const std::string& text, int columns) {
  std::string fitted = CutToColumns(text, columns);
  const int used = TextColumns(fitted);
  if (used < columns)
    fitted.append(static_cast<std::size_t>(columns - used), ' ');
  return fitted;
}

}  // namespace corvane
