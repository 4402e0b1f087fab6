// Entry points of the channel editors opened from the Memory menu.
#pragma once

#include "model/side.h"

namespace corvane {

// Memory channel list of one Side on a working copy ("&Left bank...").
void ShowMemoryList(Side side);
// VFO or call channel editor: selector 0 call channel, -1 VFO A, -2 VFO B.
int EditVfoOrCall(Side side, int selector);
// One memory channel of ScratchDoc: 1 changed, 0 unchanged, -1 cancelled.
int EditMemoryChannel(Side side, int channel);

}  // namespace corvane
