// The room a text takes in a fixed-pitch font: one character cell for most
// characters, two for the wide characters of East Asian scripts (kana,
// kanji, hangul, full-width forms), as terminals and printouts place them.
#pragma once

#include <string>

namespace corvane {

// Whether the character takes two cells.
bool IsWideCharacter(char32_t c);

// The cells of UTF-8 `text`; a byte that starts no UTF-8 character takes
// one.
int TextColumns(const std::string& text);

// `text` cut to at most `columns` cells, never inside a character.
std::string CutToColumns(const std::string& text, int columns);

// `text` cut to `columns` cells and filled with spaces to that width.
std::string FitToColumns(const std::string& text, int columns);

}  // namespace corvane
