// The paging options (DlgPageOptions): answer back, rings and ring types,
// message reception and the CTCSS bell, common to both Sides, on ScratchDoc.
#pragma once

#include "paging/paging_editor.h"

namespace corvane {

class DLGPROCPAGEOPTIONS : public PagingEditorProc {
 public:
  DLGPROCPAGEOPTIONS();

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;
};

}  // namespace corvane
