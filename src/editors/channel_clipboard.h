// Copy and paste of memory channels inside the memory channel list, through
// a clipboard that lives for the whole run; "Copy..." asks for the range
// with DlgCopyMany.
#pragma once

#include <array>
#include <cstdint>

#include "document/radio_doc.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/side.h"
#include "platform/dialog.h"
#include "session/channel_clipboard_contents.h"

namespace corvane {

// "&Copy 1" (ask_range false) and "Copy..." (true) of the list `list`
// showing Side `side` of ScratchDoc.
void CopyListChannels(DialogContext& list, Side side, bool ask_range);
// "&Paste" at the list's selection.
void PasteListChannels(DialogContext& list, Side side);

}  // namespace corvane
