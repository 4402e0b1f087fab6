// The memory channel clipboard of the run and the copy choice it remembers.
#pragma once

#include <array>
#include <cstdint>

#include "document/radio_doc.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"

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

// "Skip unused channels" of DlgCopyMany as the operator last left it, for
// the whole run; unchecked at start.
bool& RememberedSkipUnused();

}  // namespace corvane
