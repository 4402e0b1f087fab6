// The sending end of a clone: the radio in its clone "In" mode takes the
// whole image and then a checksum byte. The sender owns a copy of the image,
// the count of bytes handed out, the running sum and the bytes the port has
// not taken yet; it is fed ticks, what the port took and hang-ups, and
// answers with what happened. It knows nothing of ports, dialogs or the
// clock: whoever drives it writes to the port once per 60 ms tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link/clone_receiver.h"
#include "link/link_step.h"
#include "platform/translation.h"

namespace corvane {

inline constexpr const char* kSendHangUpMessage = TrLater(
    "The serial port stopped responding (the cable may have been "
    "unplugged).\nThe radio did not receive the whole image; send it again.");

// Bytes the next write carries when `sent` image bytes have gone out:
// 7 lead bytes, then 16 at a time to 0x7E6, then 56 at a time to the end.
int SendChunkSize(int sent);

// The message shown when the port refuses a write (device gone, I/O
// error): `reason` is the system's explanation, when it gives one.
std::string SendWriteFailedMessage(const std::string& reason);

class CloneSender {
 public:
  // Sends a copy of `image` (3869 bytes).
  explicit CloneSender(const std::uint8_t* image);

  // One tick: when the port took everything offered before, the next chunk
  // of the image (kProgress) or, after the image, the checksum byte becomes
  // pending. What the port did not take stays pending first.
  LinkStep Tick();
  // The bytes to offer the port at this tick.
  const std::vector<std::uint8_t>& pending() const { return pending_; }
  // The port took `taken` of the pending bytes, or refused them (below 0)
  // for `reason`. kDone once the checksum byte went out.
  LinkStep Wrote(int taken, const std::string& reason);
  // The port is gone.
  LinkStep HangUp();

  // Image bytes handed out so far.
  int count() const { return count_; }
  // The sum of the image bytes handed out so far, modulo 256.
  std::uint8_t checksum() const { return checksum_; }
  bool done() const { return state_ == State::kDone; }

 private:
  enum class State { kSending, kFailed, kDone };

  CloneImage image_{};
  State state_ = State::kSending;
  int count_ = 0;
  std::uint8_t checksum_ = 0;
  bool checksum_pending_ = false;
  // Bytes of the current write that the port has not taken yet; they go
  // out first at the next tick, so that the stream stays exact.
  std::vector<std::uint8_t> pending_;
};

}  // namespace corvane
