// Copy and paste of memory channels inside the memory channel list, through
// a clipboard that lives for the whole run, and the range dialog
// DlgCopyMany of "Copy...".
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

// What "Copy..." asks for; channel numbers as typed, not range-checked.
struct CopyRequest {
  int start = 0;
  int end = 0;
  bool skip_free = true;
  bool cut = false;
};

class DLGPROCCOPYMANY : public DialogProc {
 public:
  explicit DLGPROCCOPYMANY(CopyRequest& request) : request_(request) {}
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

 private:
  CopyRequest& request_;
};

// Runs DlgCopyMany over `owner`: 0 when OK filled `request`, -1 otherwise.
int AskCopyRange(Window* owner, CopyRequest& request);

// "&Copy 1" (ask_range false) and "Copy..." (true) of the list `list`
// showing Side `side` of ScratchDoc.
void CopyListChannels(DialogContext& list, Side side, bool ask_range);
// "&Paste" at the list's selection.
void PasteListChannels(DialogContext& list, Side side);

}  // namespace corvane
