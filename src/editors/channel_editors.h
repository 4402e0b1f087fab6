// Entry points of the channel editors opened from the Memory menu.
#pragma once

#include "model/record_selector.h"
#include "model/side.h"

namespace corvane {

// Memory channel list of one Side on a working copy ("&Left bank...").
void ShowMemoryList(Side side);
// VFO or call channel editor; -1 for a selector that names neither.
int EditVfoOrCall(Side side, RecordSelector selector);
// One memory channel of ScratchDoc: 1 changed, 0 unchanged, -1 cancelled.
int EditMemoryChannel(Side side, int channel);

}  // namespace corvane
