// "&Copy 1", "Copy..." and "&Paste" of the memory channel list.
#include "editors/channel_clipboard.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editors/copy_many_dialog.h"
#include "editors/field_number.h"
#include "editors/memory_list_dialog.h"
#include "model/entry_text.h"
#include "platform/ui.h"
#include "session/documents.h"

namespace corvane {

// Works in two passes over the range: the first counts what would be copied, the second fills the
// clipboard. An empty result is thus known before the old clipboard contents are given up.
void CopyListChannels(DialogContext& list, Side side, bool ask_range) {
  RadioDoc& doc = ScratchDoc();
  const int count_on_side = ChannelCount(doc);
  const int sel = SelectionOrBeep(list, 0, count_on_side);
  if (sel < 0) return;
  CopyRequest request;
  // Rows count from 0 and channels from 1. Without a question the range is the selected channel
  // alone, and since free channels are skipped by default, copying a free one ends in the beep
  // below.
  request.start = request.end = sel + 1;
  request.skip_free = true;
  request.cut = false;
  if (ask_range && AskCopyRange(&list, request) != 0) return;

  // Only channels 1 to N are copied, whatever range was typed.
  const int first = std::max(request.start, 1);
  const int last = std::min(request.end, count_on_side);
  int count = 0;
  for (int k = first; k <= last; ++k)
    if (!request.skip_free || IsChannelProgrammed(doc, side, k)) ++count;
  if (count == 0) {
    TheUi().Beep();  // the clipboard keeps what it held
    return;
  }

  ChannelClipboardContents& clipboard = ChannelClipboard();
  // From here on the previous contents are gone; `count` now grows with each entry stored.
  clipboard.count = 0;
  list.SetRedraw(kListChannels, false);
  for (int k = first; k <= last && clipboard.count < count; ++k) {
    const bool programmed = IsChannelProgrammed(doc, side, k);
    if (request.skip_free && !programmed) continue;
    ChannelClipboardEntry& entry = clipboard.entries[clipboard.count++];
    const int index = ChannelIndex(side, k);
    entry.programmed = programmed;
    // Record, alpha text and comment are all saved before a cut clears the channel they come from.
    std::memcpy(entry.record.data(), ChannelRecordAt(doc, side, k),
                kChannelRecordSize);
    std::memcpy(entry.alpha.data(), AlphaTextAt(doc, index), kAlphaTextSize);
    std::memcpy(entry.comment.data(), ChannelCommentAt(doc, index),
                kChannelCommentSize);
    if (request.cut) {
      ClearChannel(doc, side, k);
      RefreshMemoryListLine(list, doc, side, k);
    }
  }
  // The cut refreshed lines of the list, so the selection is put back on the row it started from.
  if (request.cut) list.Select(kListChannels, sel);
  list.SetRedraw(kListChannels, true);
  list.Enable(kButtonPaste, true);
}

// Lays the entries on consecutive channels from the selection on, so gaps in the copied range are
// closed: channels 3 and 7 pasted at 10 become 10 and 11. The clipboard is not emptied, and the
// same entries can be pasted again.
void PasteListChannels(DialogContext& list, Side side) {
  RadioDoc& doc = ScratchDoc();
  const int count_on_side = ChannelCount(doc);
  const ChannelClipboardContents& clipboard = ChannelClipboard();
  if (clipboard.count == 0) {
    TheUi().Beep();
    return;
  }
  const int sel = SelectionOrBeep(list, 0, count_on_side);
  if (sel < 0) return;
  list.SetRedraw(kListChannels, false);
  // Entries that run past the last channel are dropped.
  for (int i = 0, k = sel + 1; i < clipboard.count && k <= count_on_side;
       ++i, ++k) {
    // With 50 channels on the side and row 48 selected, k starts at 49 and only two entries find a
    // place.
    const ChannelClipboardEntry& entry = clipboard.entries[i];
    SetChannelProgrammed(doc, side, k, entry.programmed);
    std::uint8_t* record = ChannelRecordAt(doc, side, k);
    std::memcpy(record, entry.record.data(), kChannelRecordSize);
    // The Right Side cannot receive AM.
    if (side == Side::kRight) SetAmReceive(record, false);
    // The skip mark is set apart from the record copy, from the flag inside the pasted record. A
    // free entry clears it whatever its record bytes say.
    SetChannelSkipped(doc, side, k, entry.programmed && SkipScan(record));
    const int index = ChannelIndex(side, k);
    std::memcpy(AlphaTextAt(doc, index), entry.alpha.data(), kAlphaTextSize);
    std::memcpy(ChannelCommentAt(doc, index), entry.comment.data(),
                kChannelCommentSize);
    // The stored text is copied in either mode; the tag is written in addition only while the
    // document is in alpha mode.
    if (IsAlphaMode(doc)) {
      // A text of all 8 characters has no NUL in its entry: pass it cut.
      const std::string alpha = EntryText(entry.alpha.data(), kAlphaTextSize);
      WriteAlphaTag(doc, side, k, alpha.c_str());
    }
    RefreshMemoryListLine(list, doc, side, k);
  }
  list.Select(kListChannels, sel);
  list.SetRedraw(kListChannels, true);
}

}  // namespace corvane
