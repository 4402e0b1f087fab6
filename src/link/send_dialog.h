// Clone send: DlgWriteFT51 combines the outgoing image with the template
// and drives a CloneSender out to the radio in its clone "In" mode, one
// write per tick, showing how far it got and why it stopped.
#pragma once

#include <cstdint>
#include <optional>

#include "link/clone_sender.h"
#include "link/link_dialog_proc.h"
#include "platform/message_box.h"
#include "platform/outcome.h"
#include "platform/translation.h"

namespace corvane {

// The template choice; the progress bar is the transfer dialogs' shared one.
inline constexpr int kUseTemplateCheck = 102;
inline constexpr int kBrowseTemplateButton = 103;
inline constexpr int kTemplateLabel = 104;

const DialogResource& DlgWriteFT51();

inline constexpr const char* kNoTemplateMessage = TrLater(
    "No template file specified.\nUse Browse Template to select one\nor Help "
    "for create instructions.\n");
inline constexpr const char* kOutOfMemoryMessage = TrLater("Out of memory");
inline constexpr const char* kTemplateChooserTitle =
    TrLater("Select Radio Template File");

// The procedure of DlgWriteFT51, sending `image` (3869 bytes, combined in
// place with the template when it is used).
class DLGPROCWRITEFT51 : public LinkDialogProc {
 public:
  explicit DLGPROCWRITEFT51(std::uint8_t* image) : image_(image) {}

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
  void OnTimer(DialogContext& dlg, int timer_id) override;
  void OnCommNotify(DialogContext& dlg, int flags) override;

 private:
  void OnOk(DialogContext& dlg);
  void OnBrowse(DialogContext& dlg);
  void SendTick(DialogContext& dlg);
  void Show(DialogContext& dlg, const LinkStep& step);

  std::uint8_t* image_;

  // What the settings file holds for "UseTemplate": the value at opening,
  // then what each OK wrote back, so that a second OK after a template
  // problem never leaves the file saying otherwise than the check box.
  bool use_template_stored_ = true;
  // Made at OK, once the template is applied.
  std::optional<CloneSender> sender_;
};

// Sends `image` (3869 bytes, combined in place with the template when it is
// used) with DlgWriteFT51 over `owner`, then shows DlgWriteFT51Done. Ok
// when every byte and the checksum were handed to the port; otherwise the
// outcome says why nothing or not all was sent: the operator cancelled, the
// port failed (kPort), there was no memory for the template (kOutOfMemory),
// or the operator gave up after the template was refused (kNoTemplate,
// kFile). The dialog has shown its message.
Outcome SendImage(Window* owner, std::uint8_t* image);

}  // namespace corvane
