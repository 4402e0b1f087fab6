// Text taken from a file, as the program shows it: names, comments and the
// radio name of a data file may hold any bytes, but what reaches a field, a
// list line or a message is UTF-8 without control characters, so such a
// text can neither break a line nor hide what follows it.
#pragma once

#include <string>

namespace corvane {

// Shown in place of a control character.
inline constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// `text` with every control character (U+0000 to U+001F, U+007F and U+0080
// to U+009F) shown as U+FFFD. Well-formed UTF-8 is kept; a byte that starts
// no well-formed sequence is taken as the Latin-1 character of that value,
// as the window system shows it.
std::string VisibleText(const std::string& text);

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing cut short).
bool IsWellFormedUtf8(const std::string& text);

}  // namespace corvane
