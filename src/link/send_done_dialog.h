// DlgWriteFT51Done, shown after a completed send: how to read the radio's
// reaction, with OK and Help.
#pragma once

#include "platform/dialog.h"

namespace corvane {

const DialogResource& DlgWriteFT51Done();

// OK and the close box end it; Help opens the topic of a completed send.
class DLGPROCWRITEFT51DONE : public DialogProc {
 public:
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
};

}  // namespace corvane
