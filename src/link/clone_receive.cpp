/*
 * Receives the radio's image and a checksum byte over the serial port and makes the image the
 * current document. GetDataCommand prepares the port and a scratch document, and ReceiveImage runs
 * the dialog, whose timer and port notifications both lead to ReceivePass. The passes share
 * TheLinkSession(), which holds the target, the number of bytes received and the time-out, so the
 * target must be set before the dialog starts. The dialog ends with 0 only after the checksum has
 * matched, and only then is the scratch document copied over.
 */
#include "link/clone_receive.h"

#include "app/file_commands.h"
#include "document/document_history.h"
#include "document/file_state.h"
#include "document/radio_doc.h"
#include "editors/main_panel.h"
#include "link/clone_commands.h"
#include "link/serial_port.h"
#include "link/transfer_progress.h"
#include "model/channel_slots.h"
#include "model/side.h"
#include "platform/main_owner.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"

namespace corvane {
namespace {

constexpr const char* kReceiveStepName = "Get Data";

constexpr int kHelpCloneReceive = 102;
// Line errors while fewer bytes than this arrived restart the count: they
// are the radio powering up, not damage inside the image.
constexpr int kStartOfTransferBytes = 2;

}  // namespace

// The sum cannot overflow: 3869 bytes of 255 make 986595. The cast keeps the low eight bits, so a
// sum of 1000 gives 232.
std::uint8_t CloneChecksum(const std::uint8_t* image) {
  unsigned sum = 0;
  for (int i = 0; i < kCloneImageSize; ++i) sum += image[i];
  return static_cast<std::uint8_t>(sum);
}

void DLGPROCREADFT51::OnInit(DialogContext& dlg) {
  dlg.CenterOverOwner();
  // The progress bar is set up before the link starts, because a receive pass reports to it.
  ProgressStart(dlg, kProgressControlId, kTransferProgressRange);
  if (!StartLinkSession(dlg, *this)) {
    Finish(dlg, -1);
    return;
  }
  dlg.Focus(kIdCancel);
}

void DLGPROCREADFT51::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code != Notify::kClicked || ended()) return;
  if (id == kIdCancel) {
    OnClose(dlg);
  } else if (id == kIdHelp) {
    TheUi().Help({HelpKind::kContext, kHelpCloneReceive});
  }
}

// Besides counting down the time-out, each tick reads what is waiting, so bytes are collected even
// if no notification announced them.
void DLGPROCREADFT51::OnTimer(DialogContext& dlg, int timer_id) {
  if (timer_id != kTransferTimerId || ended()) return;
  LinkSession& s = TheLinkSession();
  // The time-out only counts once the radio has started sending: before
  // that the operator may take as long as needed to start it.
  if (s.TransferCount != 0 && --s.TimeoutTicks == 0) {
    RetryOrFail(dlg, StopLinkSession(dlg, kReceiveTimeoutMessage));
    // After a retry the dialog lives on and the pass below may read; after a failure it must not
    // be touched again.
    if (ended()) return;
  }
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
    // Reached only when the last pass did not complete the image, so nothing is left that could
    // still finish the transfer.
    FailTransfer(dlg, kReceiveHangUpMessage);
    return;
  }
  if ((flags & kNotifyEvent) != 0) EventCheck(dlg);
}

bool DLGPROCREADFT51::ReceivePass(DialogContext& dlg, bool hung_up) {
  LinkSession& s = TheLinkSession();
  SerialDriver& driver = TheSerialDriver();
  const int port = PortHandle();
  int image_read = 0;
  int checksum_read = 0;
  int result = 0;
  // With the image already full, only the checksum byte is missing. Otherwise the rest of the
  // image is read, and the checksum at once if that fills it: at 3800 bytes, 69 more reach 3869.
  // If the checksum is not there yet, a later pass comes back to this branch.
  if (s.TransferCount == kCloneImageSize) {
    result = driver.Read(port, &s.checksum, 1);
    checksum_read = result > 0 ? result : 0;
  } else {
    // The length is what still fits, so a read never goes past the end of the target.
    result = driver.Read(port, s.target + s.TransferCount,
                         kCloneImageSize - s.TransferCount);
    image_read = result > 0 ? result : 0;
    if (image_read > 0 && s.TransferCount + image_read == kCloneImageSize) {
      result = driver.Read(port, &s.checksum, 1);
      checksum_read = result > 0 ? result : 0;
    }
  }
  // Here result belongs to the last read made, so a failed checksum read also ends the transfer,
  // even when image bytes came in the same pass.
  if (result < 0) {
    FailTransfer(dlg,
                 hung_up ? kReceiveHangUpMessage : kReceiveReadErrorMessage);
    return true;
  }

  if (image_read == 0 && checksum_read == 0) {
    // TakeErrors stands first so that it is called on every empty pass, even when the byte count
    // means its answer changes nothing.
    if (driver.TakeErrors(port) != 0 && s.TransferCount < kStartOfTransferBytes)
      StartOfTransferError(dlg);
    // StartOfTransferError may have ended the dialog; the caller must then stop as well.
    return ended();
  }

  // Any received byte restores the full time-out, so it measures silence and not the length of the
  // whole transfer.
  s.TimeoutTicks = kTransferTimeoutTicks;
  s.TransferCount = static_cast<std::int16_t>(s.TransferCount + image_read);
  ProgressSet(s.TransferCount);
  if (s.TransferCount != kCloneImageSize || checksum_read != 1) return false;

  // The link is stopped before the sums are compared, so it is not running while the message box
  // below waits for an answer.
  StopLinkSession(dlg, nullptr);
  if (CloneChecksum(s.target) == s.checksum) {
    Finish(dlg, 0);
    return true;
  }
  RetryOrFail(dlg, TheUi().MessageBox(&dlg, kReceiveChecksumMessage,
                                      kCommErrorCaption, Icon::kNone,
                                      Buttons::kRetryCancel) == Answer::kRetry);
  // True even when a retry has begun, so that OnCommNotify does not apply the old notification's
  // flags to the new session.
  return true;
}

void DLGPROCREADFT51::EventCheck(DialogContext& dlg) {
  LinkSession& s = TheLinkSession();
  SerialDriver& driver = TheSerialDriver();
  const int port = PortHandle();
  driver.TakeErrorEvent(port);
  if (driver.TakeErrors(port) != 0 && s.TransferCount < kStartOfTransferBytes)
    StartOfTransferError(dlg);
}

void DLGPROCREADFT51::StartOfTransferError(DialogContext& dlg) {
  LinkSession& s = TheLinkSession();
  // The next read starts again at the beginning of the target and overwrites a byte that came with
  // the error.
  s.TransferCount = 0;
  if (--s.BadDataLeft == 0)
    RetryOrFail(dlg, StopLinkSession(dlg, kBadReceiveDataMessage));
}

void DLGPROCREADFT51::RetryOrFail(DialogContext& dlg, bool retry) {
  // Declining ends the dialog without starting the link again; a restart that fails ends it in the
  // same way.
  if (!retry || !StartLinkSession(dlg, *this)) Finish(dlg, -1);
}

bool ReceiveImage(Window* owner, std::uint8_t* target) {
  TheLinkSession().target = target;
  DLGPROCREADFT51 proc;
  const int result = TheUi().RunDialog(owner, "DlgReadFT51", proc);
  // Released after every run, whether it succeeded or not, to match the ProgressStart in OnInit.
  ProgressRelease();
  return result == 0;
}

void GetDataCommand() {
  Window* owner = MainOwner();
  if (!PromptSaveChanges(owner)) return;
  NewDocument();
  if (!IsPortOpen()) {
    SetupPort(owner, kCloneLineSettings);
    if (!IsPortOpen()) return;
  }
  // The image goes into the scratch copy, so a receive that breaks off halfway never leaves a
  // partial image in the current document.
  ScratchDoc() = CurrentDoc();
  if (!ReceiveImage(owner, ScratchDoc().Image())) return;

  RadioDoc& doc = CurrentDoc();
  doc = ScratchDoc();
  Files().ModifiedFlag = true;
  // The names as the radio shows them become the names as typed.
  for (Side side : {Side::kLeft, Side::kRight}) {
    // The names are filled in before the change is recorded, so they belong to the same undo step
    // as the image.
    const int count = ChannelCount(doc);
    for (int channel = 1; channel <= count; ++channel) {
      char* text = AlphaTextAt(doc, ChannelIndex(side, channel));
      // A channel without a place for its text is passed over.
      if (text != nullptr) ReadAlphaTag(doc, side, channel, text);
    }
  }
  // The received image is one undo step from the new document.
  RecordChange(kReceiveStepName);
  RefreshMainPanel();
}

}  // namespace corvane
