// The transmit message memories dialog (DlgTxMsg): the ID and messages 1-9,
// each up to 12 display characters, common to both Sides.
#pragma once

#include "platform/dialog_resource.h"

namespace corvane {

// Field k (0 the ID, 1-9 the messages) is edited in kEditFirstMessage + k.
inline constexpr int kEditFirstMessage = 201;

const DialogResource& DlgTxMsg();

// "&TX Messages...": the dialog on a working copy of CurrentDoc; true for
// OK.
bool OpenTxMessages();

}  // namespace corvane
