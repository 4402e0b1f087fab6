// The DTMF page codes of one Side (DlgPageCodes): the Personal ID and nine
// three-digit code memories with their Decode flags, on ScratchDoc.
#pragma once

#include "model/side.h"
#include "paging/paging_editor.h"

namespace corvane {

class DLGPROCPAGECODES : public PagingEditorProc {
 public:
  explicit DLGPROCPAGECODES(Side side);

  void OnInit(DialogContext& dlg) override;

 protected:
  void OnOk(DialogContext& dlg) override;

 private:
  Side side_;
};

}  // namespace corvane
