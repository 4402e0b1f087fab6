// What the receive and send dialogs share: arming and disarming the serial
// port around a transfer, the 60 ms timer, the progress bar and the
// messages of a transfer that stopped. The protocol itself lives in
// CloneReceiver and CloneSender; these dialogs only drive and present it.
#pragma once

#include <string>
#include <utility>

#include "link/link_step.h"
#include "platform/dialog.h"
#include "platform/outcome.h"
#include "platform/translation.h"

namespace corvane {

// Both transfer dialogs: the owner-drawn progress bar.
inline constexpr int kProgressControlId = 101;

inline constexpr int kTransferTimerId = 1;
inline constexpr int kTransferTickMs = 60;
// The driver notifies once this many bytes wait in the receive queue; the
// last few bytes of a stream are picked up by the timer tick.
inline constexpr int kTransferRxThreshold = 8;

inline constexpr const char* kCommErrorCaption =
    TrLater("Communications Error");
inline constexpr const char* kCannotAccessPortMessage =
    TrLater("Cannot access communications port");

// A transfer dialog procedure: besides its dialog messages it receives the
// serial driver's notifications (kNotify* flags) while its link is armed.
// It draws the progress bar in control 101; the close box disarms the link
// and ends the dialog with failure.
class LinkDialogProc : public DialogProc {
 public:
  ~LinkDialogProc() override;
  virtual void OnCommNotify(DialogContext& dlg, int flags) = 0;
  void OnClose(DialogContext& dlg) override;
  void OnPaint(DialogContext& dlg, int id, Canvas& canvas) override;

  // How the transfer ended: ok, cancelled, or the failure the dialog
  // showed (kPort, kTransfer, ...), marked as shown.
  const Outcome& outcome() const { return outcome_; }

 protected:
  // Whether the dialog has ended; messages that still arrive are ignored.
  bool ended() const { return ended_; }
  // Ends the dialog with success (0) or failure; a failure that has not
  // been recorded (below) ends as cancelled.
  void Finish(DialogContext& dlg, int result);
  // Records why the dialog will end with failure.
  void SetOutcome(Outcome outcome) { outcome_ = std::move(outcome); }
  // Shows `outcome` in a box owned by the dialog and records it.
  void ShowOutcome(DialogContext& dlg, Outcome outcome);

  // Clears the port's errors and queues, routes its notifications to this
  // procedure, starts timer 1 at 60 ms and sets the progress bar to 0.
  // False after showing "Cannot access communications port".
  bool Arm(DialogContext& dlg);
  // Stops timer 1 and the notifications (the port stays open).
  void Disarm(DialogContext& dlg);
  // Disarms and asks `question` with Retry/Cancel under "Communications
  // Error"; true for Retry.
  bool DisarmAndAsk(DialogContext& dlg, const std::string& question);
  // The port failed under the transfer: disarms, shows `message` (OK, error
  // icon, "Communications Error") and ends the dialog with failure.
  void FailTransfer(DialogContext& dlg, const std::string& message);

 private:
  bool ended_ = false;
  bool armed_ = false;
  Outcome outcome_ = Outcome::Cancelled();
};

}  // namespace corvane
