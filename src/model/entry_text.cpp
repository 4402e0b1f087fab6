/*
 * Copies a bounded, possibly unterminated character field into a std::string.
 */
#include "model/entry_text.h"

#include <cstring>

namespace corvane {

std::string EntryText(const char* entry, int room) {
  // A negative room would become a huge size_t below.
  if (entry == nullptr || room <= 0) return std::string();
  const void* end = std::memchr(entry, '\0', static_cast<std::size_t>(room));
  // Without a NUL the entry is full: room 8 gives length 8.
  const std::size_t length = end != nullptr
                                 ? static_cast<const char*>(end) - entry
                                 : static_cast<std::size_t>(room);
  return std::string(entry, length);
}

}  // namespace corvane
