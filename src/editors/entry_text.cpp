#include "editors/entry_text.h"

#include <cstring>

namespace corvane {

std::string EntryText(const char* entry, int room) {
  if (entry == nullptr || room <= 0) return std::string();
  const void* end = std::memchr(entry, '\0', static_cast<std::size_t>(room));
  const std::size_t length = end != nullptr
                                 ? static_cast<const char*>(end) - entry
                                 : static_cast<std::size_t>(room);
  return std::string(entry, length);
}

std::string CutToBytes(const std::string& text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t end = max_bytes;
  // Step back over continuation bytes to the start of the character that
  // does not fit.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  return text.substr(0, end);
}

}  // namespace corvane
