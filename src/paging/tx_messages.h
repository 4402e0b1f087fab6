// The transmit message memories (DlgTxMsg): the ID and messages 1-9, each up
// to 12 display characters, common to both Sides, on ScratchDoc.
#pragma once

#include "paging/paging_editor.h"

namespace corvane {

class DLGPROCTXMSG : public PagingEditorProc {
 public:
  DLGPROCTXMSG();

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;
};

}  // namespace corvane
