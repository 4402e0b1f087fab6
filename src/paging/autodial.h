// The autodial memories (DlgAutoDial): ten DTMF numbers of up to 16 digits,
// each with an 8-character name, common to both Sides, on ScratchDoc.
#pragma once

#include "paging/paging_editor.h"
#include "session/autodial_choice.h"

namespace corvane {

class DLGPROCAUTODIAL : public PagingEditorProc {
 public:
  DLGPROCAUTODIAL();

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;
  void OnControl(DialogContext& dlg, int id, Notify code) override;
};

}  // namespace corvane
