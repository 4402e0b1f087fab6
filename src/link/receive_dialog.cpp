// DlgReadFT51: the clone receive dialog, with the radio's "Out" mode steps;
// its procedure drives a CloneReceiver from the serial port.
#include "link/receive_dialog.h"

#include <algorithm>

#include "link/serial_port.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"
#include "session/transfer_progress.h"

namespace corvane {

// Built on the first call and kept for the run, so the returned reference stays valid.
const DialogResource& DlgReadFT51() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgReadFT51";
    r.caption = "Read FT-51";
    r.centred = true;
    const int row =
        InstructionLines(r, 0,
                         {
                             "Start the FT51 \"Out\" mode:",
                             "1. Turn on FT51 while pressing the F/M key.",
                             "2. Verify the FT51 display shows Clone mode.",
                             "3. Press the FT51 Up Arrow key.",
                         },
                         2);
    AddControls(r, {
                       OwnerDrawn(kProgressControlId, "Transfer progress",
                                  {row, 0, 1, 2}),
                       DefaultButton(kIdCancel, "Cancel", {row + 1, 0}),
                       Button(kIdHelp, "Help", {row + 1, 1}),
                   });
    return r;
  }();
  return resource;
}

// The receiver restarts before the port is armed, so the first notification already meets a fresh
// transfer. When arming fails, Arm has shown the message and the dialog just ends.
bool DLGPROCREADFT51::Listen(DialogContext& dlg) {
  receiver_.Restart();
  if (Arm(dlg)) return true;
  Finish(dlg, -1);
  return false;
}

// The progress bar is set up first because Arm, called by Listen, already sets it to 0.
void DLGPROCREADFT51::OnInit(DialogContext& dlg) {
  ProgressStart(dlg, kProgressControlId, kTransferProgressRange);
  if (Listen(dlg)) dlg.Focus(kIdCancel);
}

void DLGPROCREADFT51::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code != Notify::kClicked || ended()) return;
  if (id == kIdCancel) {
    OnClose(dlg);
  } else if (id == kIdHelp) {
    TheUi().Help({HelpKind::kContext, kHelpCloneReceive});
  }
}

void DLGPROCREADFT51::OnTimer(DialogContext& dlg, int timer_id) {
  if (timer_id != kTransferTimerId || ended()) return;
  // The tick is counted before the read, and its answer may end the dialog, hence the second
  // check. The read then collects bytes too few to reach the notification threshold of 8.
  Show(dlg, receiver_.Tick());
  if (ended()) return;
  ReceivePass(dlg, false);
}

void DLGPROCREADFT51::OnCommNotify(DialogContext& dlg, int flags) {
  if (ended()) return;
  const bool hung_up = (flags & kNotifyHangUp) != 0;
  // Bytes that arrived before the port went away still count: the radio
  // may have finished just before the cable was pulled.
  if (((flags & kNotifyReceived) != 0 || hung_up) && ReceivePass(dlg, hung_up))
    return;
  if (hung_up) {
    Show(dlg, receiver_.HangUp());
    return;
  }
  if ((flags & kNotifyEvent) != 0) {
    SerialDriver& driver = TheSerialDriver();
    // Both are taken from the driver so that the same line error is not reported again on the next
    // event.
    driver.TakeErrorEvent(PortHandle());
    if (driver.TakeErrors(PortHandle()) != 0) Show(dlg, receiver_.LineError());
  }
}

bool DLGPROCREADFT51::ReceivePass(DialogContext& dlg, bool hung_up) {
  SerialDriver& driver = TheSerialDriver();
  const int port = PortHandle();
  // Room for the image and the checksum byte that follows it; the read is capped to this size
  // whatever the receiver wants.
  std::uint8_t bytes[kCloneImageSize + 1];
  const int wanted = std::min<int>(receiver_.Wanted(), sizeof bytes);
  const int result = wanted > 0 ? driver.Read(port, bytes, wanted) : 0;
  if (result < 0) {
    Show(dlg, receiver_.ReadFailed(hung_up));
    return true;
  }
  if (result == 0) {
    // With nothing to read, a pending line error is the remaining news. After a Retry the dialog
    // is still open, so this returns false and the caller goes on to its hang-up check.
    if (driver.TakeErrors(port) != 0) Show(dlg, receiver_.LineError());
    return ended();
  }
  const LinkStep step = receiver_.Received(bytes, result);
  // The bar moves before Show, which may open a box and wait for the operator.
  ProgressSet(receiver_.count());
  // More bytes are still due, so returning false lets OnCommNotify look at a hang-up or line error
  // that came with them.
  if (step.kind == LinkStep::Kind::kProgress) return false;
  Show(dlg, step);
  return true;
}

void DLGPROCREADFT51::Show(DialogContext& dlg, const LinkStep& step) {
  switch (step.kind) {
    case LinkStep::Kind::kNone:
    case LinkStep::Kind::kProgress:
      break;
    // DisarmAndAsk stops timer and notifications before the box opens, so nothing feeds the old
    // transfer while the question stands. Listen's result can be ignored, as it ends the dialog
    // itself on failure.
    case LinkStep::Kind::kAskRetry:
      if (!DisarmAndAsk(dlg, step.message))
        Finish(dlg, -1);
      else
        Listen(dlg);
      break;
    case LinkStep::Kind::kDone:
      // The caller's buffer is written here alone, after the whole image has passed its check, so
      // a broken transfer leaves it untouched.
      Disarm(dlg);
      std::copy(receiver_.image().begin(), receiver_.image().end(), target_);
      Finish(dlg, 0);
      break;
    case LinkStep::Kind::kFailed:
      FailTransfer(dlg, step.message);
      break;
  }
}

// Result 0 comes from the kDone step, when `target` is already filled. The progress bar is
// released on every result, once the dialog has closed.
Outcome ReceiveImage(Window* owner, std::uint8_t* target) {
  DLGPROCREADFT51 proc(target);
  const int result = TheUi().RunDialog(owner, DlgReadFT51(), proc);
  ProgressRelease();
  if (result == 0) return Outcome::Ok();
  // A dialog that never ran its procedure ends as cancelled.
  return proc.outcome().ok() ? Outcome::Cancelled() : proc.outcome();
}

}  // namespace corvane
