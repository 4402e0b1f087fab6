// The per-channel document texts (names and comments) as the editors read
// and write them: each entry has a fixed room and holds UTF-8 text.
#pragma once

#include <cstddef>
#include <string>

namespace corvane {

// The text of a document entry of `room` bytes: up to its NUL, never past
// the room; empty for a null entry.
std::string EntryText(const char* entry, int room);

// `text` cut to at most `max_bytes`, never inside a UTF-8 character, so
// that an entry never holds half a character.
std::string CutToBytes(const std::string& text, std::size_t max_bytes);

}  // namespace corvane
