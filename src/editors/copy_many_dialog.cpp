// DlgCopyMany: the range of channels that "Copy..." copies; its procedure
// opens on the selected channel and reads the range back.
#include "editors/copy_many_dialog.h"

#include <string>

#include "editors/field_number.h"
#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "platform/ui.h"
#include "session/channel_clipboard_contents.h"

namespace corvane {
namespace {

// A range field holds a channel number of up to five digits.
constexpr int kChannelFieldChars = 5;

DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgCopyMany";
  dlg.caption = "Copy Memory Channels";
  dlg.centred = true;
  dlg.controls = {
      Edit(kEditCopyStart, "Start", {0, 0}, kChannelFieldChars),
      Edit(kEditCopyEnd, "To", {1, 0}, kChannelFieldChars),
      CheckBox(kCheckSkipUnused, "Skip unused channels", {2, 0}),
      CheckBox(kCheckCut, "Cut (clear channels after copy)", {3, 0}),
      DefaultButton(kIdOk, "OK", {0, 1}),
      Button(kIdCancel, "Cancel", {1, 1}),
      Button(kIdHelp, "Help", {2, 1}),
  };
  return dlg;
}

// Writes straight into the caller's CopyRequest through a reference, so the request must outlive
// the dialog run.
class DLGPROCCOPYMANY : public DialogProc {
 public:
  explicit DLGPROCCOPYMANY(CopyRequest& request) : request_(request) {}
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

 private:
  CopyRequest& request_;
};

}  // namespace

const DialogResource& DlgCopyMany() {
  static const DialogResource resource = Build();
  return resource;
}

void DLGPROCCOPYMANY::OnInit(DialogContext& dlg) {
  dlg.SetChecked(kCheckSkipUnused, RememberedSkipUnused());
  const std::string start = std::to_string(request_.start);
  dlg.SetItemText(kEditCopyStart, start);
  // Both fields open on the start channel whatever request_.end holds, so OK pressed at once asks
  // for one channel: start 12 gives 12 to 12.
  dlg.SetItemText(kEditCopyEnd, start);
  // Cut opens unchecked whatever request_.cut holds, so a clearing copy has to be chosen each
  // time.
  dlg.SetChecked(kCheckCut, false);
  dlg.Focus(kEditCopyEnd);
}

void DLGPROCCOPYMANY::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code != Notify::kClicked) return;
  switch (id) {
    case kIdOk:
      // Only OK keeps the box for the next opening, where OnInit reads it back; Cancel leaves the
      // remembered choice as it was.
      RememberedSkipUnused() = dlg.IsChecked(kCheckSkipUnused);
      request_.skip_free = RememberedSkipUnused();
      request_.cut = dlg.IsChecked(kCheckCut);
      // A field that is no number gives 0 and start may exceed end, so the caller has to check the
      // range before using it.
      request_.start = UnsignedFieldNumber(dlg.ItemText(kEditCopyStart));
      request_.end = UnsignedFieldNumber(dlg.ItemText(kEditCopyEnd));
      dlg.End(0);
      break;
    case kIdCancel:
      dlg.End(-1);
      break;
    case kIdHelp:
      TheUi().Help({HelpKind::kContext, kHelpCopyChannels});
      break;
    default:
      break;
  }
}

// Folds every result but 0 into -1; on Cancel the request keeps the values it came with.
int AskCopyRange(Window* owner, CopyRequest& request) {
  DLGPROCCOPYMANY proc(request);
  return TheUi().RunDialog(owner, DlgCopyMany(), proc) == 0 ? 0 : -1;
}

}  // namespace corvane
