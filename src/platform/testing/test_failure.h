// Reporting of misuse under the scripted backend: an action a real user could
// not take, or a dialog or message the test did not prepare for.
#pragma once

#include <string>

#include "platform/headless_dialog.h"  // FirstChars

namespace corvane {

// Records a non-fatal failure of the running test.
void FailScripted(const std::string& what);

}  // namespace corvane
