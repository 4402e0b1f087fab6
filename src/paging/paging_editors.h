// Entry points of the editors of the Paging and Autodial menus. Each runs
// its dialog on a working copy of CurrentDoc and returns true for OK.
#pragma once

#include "model/side.h"

namespace corvane {

// "&Left Code memories..." and "&Right Code memories...".
bool OpenPageCodes(Side side);
// "&TX Messages...".
bool OpenTxMessages();
// "&Options...".
bool OpenPagingOptions();
// "&View..." of the Autodial menu.
bool OpenAutodial();

}  // namespace corvane
