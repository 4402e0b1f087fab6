#include "link/link_dialog.h"

#include "link/serial_port.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"
#include "session/transfer_progress.h"

namespace corvane {

LinkDialogProc::~LinkDialogProc() {
  // A procedure that goes away armed must not be called any more.
  if (armed_) TheSerialDriver().EnableNotification(PortHandle(), {}, 0);
}

bool LinkDialogProc::Arm(DialogContext& dlg) {
  SerialDriver& driver = TheSerialDriver();
  const int port = PortHandle();

  // Start from a quiet port: nothing left over from before the radio began.
  driver.TakeErrors(port);
  driver.TakeErrorEvent(port);
  driver.Flush(port, SerialQueue::kTransmit);
  driver.Flush(port, SerialQueue::kReceive);
  driver.TakeErrors(port);
  driver.Flush(port, SerialQueue::kTransmit);
  driver.Flush(port, SerialQueue::kReceive);

  // The driver calls a copy of this function, so disarming from inside a
  // notification is safe.
  armed_ = driver.EnableNotification(
      port, [this, &dlg](int flags) { OnCommNotify(dlg, flags); },
      kTransferRxThreshold);
  if (!armed_) {
    TheUi().MessageBox(&dlg, kCannotAccessPortMessage, kDefaultErrorCaption,
                       Icon::kError, Buttons::kOk);
    return false;
  }
  // Line errors (framing, overrun, parity) are the only events the driver
  // reports, so the event mask needs no setting of its own.

  dlg.StartTimer(kTransferTimerId, kTransferTickMs);
  ProgressSet(0);
  return true;
}

void LinkDialogProc::Disarm(DialogContext& dlg) {
  dlg.KillTimer(kTransferTimerId);
  TheSerialDriver().EnableNotification(PortHandle(), {}, 0);
  armed_ = false;
}

bool LinkDialogProc::DisarmAndAsk(DialogContext& dlg,
                                  const std::string& question) {
  Disarm(dlg);
  return TheUi().MessageBox(&dlg, question, kCommErrorCaption, Icon::kNone,
                            Buttons::kRetryCancel) == Answer::kRetry;
}

void LinkDialogProc::OnClose(DialogContext& dlg) {
  if (ended_) return;
  Disarm(dlg);
  Finish(dlg, -1);
}

void LinkDialogProc::OnPaint(DialogContext& /*dlg*/, int id, Canvas& canvas) {
  if (id == kProgressControlId) ProgressPaint(canvas);
}

void LinkDialogProc::Finish(DialogContext& dlg, int result) {
  ended_ = true;
  dlg.End(result);
}

void LinkDialogProc::FailTransfer(DialogContext& dlg,
                                  const std::string& message) {
  Disarm(dlg);
  TheUi().MessageBox(&dlg, message, kCommErrorCaption, Icon::kError,
                     Buttons::kOk);
  Finish(dlg, -1);
}

}  // namespace corvane
