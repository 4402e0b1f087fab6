// The document's texts (names, comments) are UTF-8: where one character
// ends, and how a text is cut to the room of its entry without splitting one.
#pragma once

#include <cstddef>
#include <string>

namespace corvane {

// Bytes of the character that starts at `text`: a lead byte with the
// continuation bytes it announces (fewer where the text breaks off early),
// 1 for an ASCII byte, a stray continuation byte or a byte that starts no
// UTF-8 sequence, 0 at the NUL. Never reads past a NUL.
int Utf8CharLength(const char* text);

// Characters of `text`, each counted as Utf8CharLength delimits it: the
// places the text takes on the radio's display. An embedded NUL counts as one.
int Utf8CharCount(const std::string& text);

// `text` cut to at most `max_bytes`, never inside a character, so that an
// entry never holds half a character.
std::string CutToBytes(const std::string& text, std::size_t max_bytes);

}  // namespace corvane
