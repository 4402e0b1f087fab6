/*
 * Matches typed cell text against a fixed list of words: WordIndex trims the text once, then
 * compares it with each word ignoring case, and the first match gives the position.
 */
#include "editors/channel_table_words.h"

#include <cctype>

namespace corvane {

std::string TrimmedWord(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  return std::string(
      text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int WordIndex(const std::vector<std::string>& words, std::string_view typed) {
  const std::string word = TrimmedWord(typed);
  // Settled before the search, so an empty cell gives 0 even where word 0 is "none".
  if (word.empty()) return 0;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (SameWord(words[i], word)) return static_cast<int>(i);
  return -1;
}

}  // namespace corvane
