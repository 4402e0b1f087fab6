// Clone receive: the radio in its clone "Out" mode sends its whole image
// and a checksum byte; DlgReadFT51 counts them in and verifies the sum.
#pragma once

#include <cstdint>

#include "link/link_session.h"
#include "platform/message_box.h"

namespace corvane {

inline constexpr const char* kReceiveTimeoutMessage = "Receive Timeout";
inline constexpr const char* kReceiveChecksumMessage =
    "Receive Checksum Failed";
inline constexpr const char* kBadReceiveDataMessage = "Bad Receive Data";
// The port went away during a receive: no radio can arrive any more.
inline constexpr const char* kReceiveHangUpMessage =
    "The serial port stopped responding (the cable may have been "
    "unplugged).\nNo data was changed.";
inline constexpr const char* kReceiveReadErrorMessage =
    "The serial port could not be read (the adapter may have been "
    "removed).\nNo data was changed.";

// The procedure of DlgReadFT51, receiving into TheLinkSession().target.
class DLGPROCREADFT51 : public LinkDialogProc {
 public:
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
  void OnTimer(DialogContext& dlg, int timer_id) override;
  void OnCommNotify(DialogContext& dlg, int flags) override;

 private:
  // Reads what waits; true when it completed the image (or ended the
  // dialog), so that no event check follows. `hung_up`: the driver said the
  // port went away, which names the reason when nothing more can be read.
  bool ReceivePass(DialogContext& dlg, bool hung_up);
  void EventCheck(DialogContext& dlg);
  void StartOfTransferError(DialogContext& dlg);
  // Asks Retry/Cancel after the link was stopped: Retry re-arms.
  void RetryOrFail(DialogContext& dlg, bool retry);
};

// Receives one image into `target` (3869 bytes) with DlgReadFT51 over
// `owner`; true when a complete image with a matching checksum arrived.
bool ReceiveImage(Window* owner, std::uint8_t* target);

// The sum of the 3869 image bytes, modulo 256.
std::uint8_t CloneChecksum(const std::uint8_t* image);

}  // namespace corvane
