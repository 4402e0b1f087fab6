#include "platform/testing/test_failure.h"

#include <gtest/gtest.h>

namespace corvane {

void FailScripted(const std::string& what) {
  ADD_FAILURE() << "scripted ui: " << what;
}

std::string FirstChars(const std::string& text, int max_chars) {
  if (max_chars <= 0) return std::string();
  int chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every byte that is not a UTF-8 continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == max_chars) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

}  // namespace corvane
