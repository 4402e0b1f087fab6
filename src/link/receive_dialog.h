// Clone receive: DlgReadFT51 drives a CloneReceiver from the serial port
// and shows how far it got, asks Retry/Cancel and explains failures.
#pragma once

#include <cstdint>

#include "link/clone_receiver.h"
#include "link/link_dialog_proc.h"
#include "platform/message_box.h"
#include "platform/outcome.h"

namespace corvane {

const DialogResource& DlgReadFT51();

// The procedure of DlgReadFT51: receives one image and, when it arrived
// whole with a matching checksum, copies it to `target` (3869 bytes).
class DLGPROCREADFT51 : public LinkDialogProc {
 public:
  explicit DLGPROCREADFT51(std::uint8_t* target) : target_(target) {}

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
  void OnTimer(DialogContext& dlg, int timer_id) override;
  void OnCommNotify(DialogContext& dlg, int flags) override;

  const CloneReceiver& receiver() const { return receiver_; }

 private:
  // Reads what waits; true when it completed the image (or ended the
  // dialog), so that no event check follows. `hung_up`: the driver said the
  // port went away, which names the reason when nothing more can be read.
  bool ReceivePass(DialogContext& dlg, bool hung_up);
  // Presents what the receiver answered.
  void Show(DialogContext& dlg, const LinkStep& step);
  // Waits for the radio again from the start; false (and the dialog
  // ended) when the port cannot be armed.
  bool Listen(DialogContext& dlg);

  std::uint8_t* target_;
  CloneReceiver receiver_;
};

// Receives one image into `target` (3869 bytes) with DlgReadFT51 over
// `owner`; ok when a complete image with a matching checksum arrived.
// `target` is left as it was otherwise, and the outcome says why: the
// operator cancelled, the port failed (kPort) or the transfer did
// (kTransfer); the dialog has shown its message.
Outcome ReceiveImage(Window* owner, std::uint8_t* target);

}  // namespace corvane
