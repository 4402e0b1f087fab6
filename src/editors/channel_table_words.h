// The words with which the channel table shows the channel editor's
// choices, in the order of the editor's radio buttons and check boxes, and
// how a typed word is found among them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline const std::vector<std::string> kTableShiftWords = {
    "simplex", "minus", "plus", "separate transmit"};
inline const std::vector<std::string> kTableToneWords = {"none", "encode",
                                                         "tone squelch"};
inline const std::vector<std::string> kTablePageWords = {
    "none", "page", "trigger page", "code", "CTCSS bell"};
inline const std::vector<std::string> kTableSkipWords = {"", "skip"};

// `text` without the blanks and tabs around it.
std::string TrimmedWord(std::string_view text);
// The same word, whatever the case of its letters.
bool SameWord(std::string_view a, std::string_view b);
// The position of `typed` among `words`, blanks around it and case not
// counting; an empty cell is the first word; -1 when it is none of them.
int WordIndex(const std::vector<std::string>& words, std::string_view typed);

}  // namespace corvane
