/*
 * Reads a field in one pass over spaces, digits and spaces again; anything else, such as the
 * letter in "12a", makes the result 0.
 */
#include "editors/field_number.h"

#include <algorithm>
#include <cctype>

namespace corvane {

int UnsignedFieldNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
    return 0;
  long value = 0;
  // Clamping at each digit keeps the product at 655359 or less, so long input cannot overflow:
  // "70000" ends at 65535.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
       ++i)
    value = std::min<long>(kLargestFieldNumber, value * 10 + (text[i] - '0'));
  while (i < text.size() && text[i] == ' ') ++i;
  return i == text.size() ? static_cast<int>(value) : 0;
}

}  // namespace corvane
