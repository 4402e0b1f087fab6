// The "Setup Port" dialog: the operator picks "None" or one of COM1-COM9;
// beside the list it shows the device the selected port stands for.
#pragma once

#include "platform/dialog.h"

namespace corvane {

inline constexpr int kPortListId = 101;
inline constexpr int kPortDeviceId = 102;

const DialogResource& DlgSetupPort();
// The name scripts know the dialog by.
inline constexpr const char* kSetupPortDialog = "DlgSetupPort";

// Ends with the chosen list index (0 "None", 1-9 COM1-COM9) or -1 for
// Cancel and the close box. Opening it brings a port number outside 0-9
// back to 0 (in memory only).
class DLGPROCSETUPPORT : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

 private:
  void ShowDevice(DialogContext& dlg);
};

}  // namespace corvane
