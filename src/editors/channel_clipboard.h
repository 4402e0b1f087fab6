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

namespace corvane {

struct ChannelClipboardEntry {
  bool programmed = false;
  std::array<std::uint8_t, kChannelRecordSize> record{};
  std::array<char, kAlphaTextSize> alpha{};         // AlphaText entry
  std::array<char, kChannelCommentSize> comment{};  // ChannelComment entry
};

struct ChannelClipboardContents {
  int count = 0;  // 0: empty
  std::array<ChannelClipboardEntry, kMaxChannelCount> entries{};
};

// The clipboard of the run: survives list dialogs, Side switches and
// document changes; only a copy that finds a channel replaces it.
ChannelClipboardContents& ChannelClipboard();

// "&Copy 1" (ask_range false) and "Copy..." (true) of the list `list`
// showing Side `side` of ScratchDoc.
void CopyListChannels(DialogContext& list, Side side, bool ask_range);
// "&Paste" at the list's selection.
void PasteListChannels(DialogContext& list, Side side);

}  // namespace corvane
