// DlgPrinting, the progress dialog of a print job: the document's name, the
// page and the copy being printed, and Cancel.
#pragma once

#include <string>

#include "platform/dialog.h"

namespace corvane {

inline constexpr int kPrintingFileText = 101;  // "Printing %s"
inline constexpr int kPrintingPageText = 102;  // "Page %d"
inline constexpr int kPrintingCopyText = 103;  // "Copy %d of %d"
// Cancel is the shared command 2.

const DialogResource& DlgPrinting();

// The progress dialog's procedure: any command it gets (Cancel, Enter,
// Escape) cancels the job; focus changes are no commands. Its close box
// does nothing, as its Close item is disabled.
class DLGPROCPRINTING : public DialogProc {
 public:
  DLGPROCPRINTING(bool& cancelled, std::string document_name);

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
  void OnClose(DialogContext& dlg) override;

 private:
  bool& cancelled_;
  std::string document_name_;
};

}  // namespace corvane
