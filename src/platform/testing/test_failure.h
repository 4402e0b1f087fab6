// Reporting of misuse under the scripted backend: an action a real user could
// not take, or a dialog or message the test did not prepare for.
#pragma once

#include <string>

namespace corvane {

// Records a non-fatal failure of the running test.
void FailScripted(const std::string& what);

// The first `max_chars` characters of UTF-8 `text` (never splits a
// character).
std::string FirstChars(const std::string& text, int max_chars);

}  // namespace corvane
