#include "link/link_dialog_proc.h"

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
  // Reading the error state takes in what the line delivered since the
  // flush (bytes and their line errors, say from a cable being plugged in
  // or a radio still finishing an earlier send); the second flush throws
  // that away too, so the receive starts from an empty queue.
  driver.TakeErrors(port);
  driver.Flush(port, SerialQueue::kTransmit);
  driver.Flush(port, SerialQueue::kReceive);

  // The driver calls a copy of this function, so disarming from inside a
  // notification is safe.
  armed_ = driver.EnableNotification(
      port, [this, &dlg](int flags) { OnCommNotify(dlg, flags); },
      kTransferRxThreshold);
  if (!armed_) {
    ShowOutcome(dlg,
                Outcome::Failed(FailureKind::kPort, {kCannotAccessPortMessage,
                                                     {},
                                                     kDefaultErrorCaption,
                                                     Icon::kError}));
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
  if (TheUi().MessageBox(&dlg, question, kCommErrorCaption, Icon::kNone,
                         Buttons::kRetryCancel) == Answer::kRetry)
    return true;
  // Cancel: the transfer failed, and the operator has read why.
  Outcome failed = Outcome::Failed(
      FailureKind::kTransfer, {question, {}, kCommErrorCaption, Icon::kNone});
  failed.shown = true;
  SetOutcome(std::move(failed));
  return false;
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
  if (result == 0) outcome_ = Outcome::Ok();
  dlg.End(result);
}

void LinkDialogProc::ShowOutcome(DialogContext& dlg, Outcome outcome) {
  SetOutcome(Show(&dlg, std::move(outcome)));
}

void LinkDialogProc::FailTransfer(DialogContext& dlg,
                                  const std::string& message) {
  Disarm(dlg);
  ShowOutcome(dlg,
              Outcome::Failed(FailureKind::kPort,
                              {message, {}, kCommErrorCaption, Icon::kError}));
  Finish(dlg, -1);
}

}  // namespace corvane
