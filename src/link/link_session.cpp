#include "link/link_session.h"

#include "link/serial_port.h"
#include "link/transfer_progress.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"

namespace corvane {
namespace {

LinkSession session;

// Forwards a driver notification to the dialog whose link is armed. It
// captures nothing, so the driver may drop it while it runs.
void DeliverNotification(int flags) {
  if (session.dialog != nullptr && session.proc != nullptr)
    session.proc->OnCommNotify(*session.dialog, flags);
}

}  // namespace

LinkSession& TheLinkSession() { return session; }

bool StartLinkSession(DialogContext& dialog, LinkDialogProc& proc) {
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

  session.dialog = &dialog;
  session.proc = &proc;
  if (!driver.EnableNotification(port, DeliverNotification,
                                 kTransferRxThreshold)) {
    session.dialog = nullptr;
    session.proc = nullptr;
    TheUi().MessageBox(&dialog, kCannotAccessPortMessage, kDefaultErrorCaption,
                       Icon::kError, Buttons::kOk);
    return false;
  }
  // Line errors (framing, overrun, parity) are the only events the driver
  // reports, so the event mask needs no setting of its own.

  dialog.StartTimer(kTransferTimerId, kTransferTickMs);
  session.TransferCount = 0;
  session.TimeoutTicks = kTransferTimeoutTicks;
  session.BadDataLeft = kTransferBadDataTries;
  ProgressSet(0);
  return true;
}

void LinkDialogProc::OnClose(DialogContext& dlg) {
  if (ended_) return;
  StopLinkSession(dlg, nullptr);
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
  StopLinkSession(dlg, nullptr);
  TheUi().MessageBox(&dlg, message, kCommErrorCaption, Icon::kError,
                     Buttons::kOk);
  Finish(dlg, -1);
}

bool StopLinkSession(DialogContext& dialog, const char* message) {
  dialog.KillTimer(kTransferTimerId);
  TheSerialDriver().EnableNotification(PortHandle(), {}, 0);
  session.dialog = nullptr;
  session.proc = nullptr;
  if (message == nullptr) return true;
  return TheUi().MessageBox(&dialog, message, kCommErrorCaption, Icon::kNone,
                            Buttons::kRetryCancel) == Answer::kRetry;
}

}  // namespace corvane
