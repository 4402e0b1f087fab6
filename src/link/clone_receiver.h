// The receiving end of a clone: the radio in its clone "Out" mode sends its
// whole image and then a checksum byte. The receiver owns the image being
// filled and its counters; it is fed what the line delivers and answers with
// what happened. It knows nothing of ports, dialogs or the clock: whoever
// drives it reads the port and counts the 60 ms ticks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/radio_doc.h"
#include "link/link_step.h"
#include "platform/translation.h"

namespace corvane {

using CloneImage = std::array<std::uint8_t, kCloneImageSize>;

// Ticks without a byte, once the radio has started, before giving up.
inline constexpr int kTransferTimeoutTicks = 10;
// Line errors at the start of a stream before giving up.
inline constexpr int kTransferBadDataTries = 10;

inline constexpr const char* kReceiveTimeoutMessage =
    TrLater("Receive Timeout");
inline constexpr const char* kReceiveChecksumMessage =
    TrLater("Receive Checksum Failed");
inline constexpr const char* kBadReceiveDataMessage =
    TrLater("Bad Receive Data");
// The port went away during a receive: no radio can arrive any more. The
// first line says what happened to the port, the second what arrived.
inline constexpr const char* kReceiveHangUpText = TrLater(
    "The serial port stopped responding (the cable may have been "
    "unplugged).");
inline constexpr const char* kReceiveReadErrorText = TrLater(
    "The serial port could not be read (the adapter may have been "
    "removed).");
// The whole messages when not a byte had arrived.
inline constexpr const char* kReceiveHangUpMessage = TrLater(
    "The serial port stopped responding (the cable may have been "
    "unplugged).\nNothing was received from the radio.");
inline constexpr const char* kReceiveReadErrorMessage = TrLater(
    "The serial port could not be read (the adapter may have been "
    "removed).\nNothing was received from the radio.");

// The message of a receive that the port ended after `count` image bytes:
// what happened to the port, then that nothing arrived or how much did
// ("The image was not received completely: 1000 of 3870 bytes.", the
// image and its checksum byte).
std::string ReceiveStoppedMessage(bool hung_up, int count);

// The sum of the 3869 image bytes, modulo 256.
std::uint8_t CloneChecksum(const std::uint8_t* image);

class CloneReceiver {
 public:
  CloneReceiver() { Restart(); }

  // Waits for the radio from the first byte again, with fresh counters: at
  // the start and after the operator chose Retry.
  void Restart();

  // How many bytes the next read from the line may take: the rest of the
  // image and the checksum byte; 0 once the receiver stopped listening.
  // Bytes after the checksum are left on the line.
  int Wanted() const;

  // Bytes read from the line (at most Wanted(); more are not looked at).
  // kProgress, or once the checksum byte arrived kDone or kAskRetry.
  LinkStep Received(const std::uint8_t* bytes, int count);
  // A line error (framing, overrun, parity) while nothing was read. Near
  // the start of a stream it is the radio powering up: the count starts
  // again, and after ten of them kAskRetry. Later errors are left to the
  // checksum.
  LinkStep LineError();
  // One tick: once the radio has started, ten ticks without a byte bring
  // kAskRetry. Before the first byte the operator may take any time.
  LinkStep Tick();
  // Reading the line failed; `hung_up` when the port is gone.
  LinkStep ReadFailed(bool hung_up);
  // The port is gone and what was read did not complete the image.
  LinkStep HangUp();

  // Image bytes received so far (the checksum byte is not counted).
  int count() const { return count_; }
  int bad_data_left() const { return bad_data_left_; }
  int timeout_ticks() const { return timeout_ticks_; }
  bool done() const { return state_ == State::kDone; }
  // The image as received; whole and checked once done().
  const CloneImage& image() const { return image_; }

 private:
  enum class State { kListening, kStopped, kDone };
  LinkStep Stop(LinkStep step);

  CloneImage image_{};
  State state_ = State::kListening;
  int count_ = 0;
  int timeout_ticks_ = 0;
  int bad_data_left_ = 0;
  std::uint8_t checksum_ = 0;  // the byte the radio sent after the image
};

}  // namespace corvane
