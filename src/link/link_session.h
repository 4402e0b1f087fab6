// The state of one clone transfer, shared by the receive and send dialogs:
// the image being filled or emptied, the counters, and the arming and
// disarming of the serial port around a transfer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog.h"

namespace corvane {

inline constexpr int kTransferTimerId = 1;
inline constexpr int kTransferTickMs = 60;
inline constexpr int kTransferTimeoutTicks = 10;
inline constexpr int kTransferBadDataTries = 10;
// The driver notifies once this many bytes wait in the receive queue; the
// last few bytes of a stream are picked up by the timer tick.
inline constexpr int kTransferRxThreshold = 8;

inline constexpr const char* kCommErrorCaption = "Communications Error";
inline constexpr const char* kCannotAccessPortMessage =
    "Cannot access communications port";

// A transfer dialog procedure: besides its dialog messages it receives the
// serial driver's notifications (kNotify* flags) while its link is armed.
// It draws the progress bar in control 101; the close box disarms the link
// and ends the dialog with failure.
class LinkDialogProc : public DialogProc {
 public:
  virtual void OnCommNotify(DialogContext& dlg, int flags) = 0;
  void OnClose(DialogContext& dlg) override;
  void OnPaint(DialogContext& dlg, int id, Canvas& canvas) override;

 protected:
  // Whether the dialog has ended; messages that still arrive are ignored.
  bool ended() const { return ended_; }
  void Finish(DialogContext& dlg, int result);
  // The port failed under the transfer: disarms, shows `message` (OK, error
  // icon, "Communications Error") and ends the dialog with failure.
  void FailTransfer(DialogContext& dlg, const std::string& message);

 private:
  bool ended_ = false;
};

struct LinkSession {
  // The 3869-byte image received into or sent from; set before the dialog
  // opens.
  std::uint8_t* target = nullptr;
  std::int16_t TransferCount = 0;
  std::int16_t TimeoutTicks = 0;
  std::int16_t BadDataLeft = 0;
  // Receive: the byte read after the image. Send: the running sum.
  std::uint8_t checksum = 0;

  // The dialog whose link is armed, so that driver notifications reach its
  // procedure; null while disarmed.
  DialogContext* dialog = nullptr;
  LinkDialogProc* proc = nullptr;
};

// The one session of the run.
LinkSession& TheLinkSession();

// Clears the port's errors and queues, arms notifications for `proc`,
// starts timer 1 at 60 ms and resets the counters and the progress bar.
// False after showing "Cannot access communications port".
bool StartLinkSession(DialogContext& dialog, LinkDialogProc& proc);

// Stops timer 1 and the notifications (the port stays open). Without a
// message (null) returns true; otherwise asks Retry/Cancel under
// "Communications Error" and returns true for Retry.
bool StopLinkSession(DialogContext& dialog, const char* message);

}  // namespace corvane
