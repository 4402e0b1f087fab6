// The per-channel document texts (names and comments) as the program reads
// and writes them: each entry has a fixed room and holds UTF-8 text.
#pragma once

#include <string>

namespace corvane {

// The text of a document entry of `room` bytes: up to its NUL, never past
// the room; empty for a null entry.
std::string EntryText(const char* entry, int room);

}  // namespace corvane
