/*
 * Fills an image from the bytes a driver reads, checks it against the sum byte that follows, and
 * answers each event with a LinkStep. Everything hangs on state_: data, line errors, ticks and
 * hang-ups count only while it is kListening, and Stop is the way out of it until Restart. The
 * driver reads no more than Wanted() and passes the bytes to Received, which also rewinds the
 * timeout that Tick runs down.
 */
#include "link/clone_receiver.h"

#include <algorithm>
#include <cstring>

#include "platform/translation.h"

namespace corvane {
namespace {

// Line errors while fewer bytes than this arrived restart the count: they
// are the radio powering up, not damage inside the image.
constexpr int kStartOfTransferBytes = 2;

}  // namespace

std::string ReceiveStoppedMessage(bool hung_up, int count) {
  if (count <= 0)
    return Tr(hung_up ? kReceiveHangUpMessage : kReceiveReadErrorMessage);
  return std::string(Tr(hung_up ? kReceiveHangUpText : kReceiveReadErrorText)) +
         "\n" +
         TrFormat("The image was not received completely: %d of %d bytes.",
                  count, kCloneImageSize + 1);
}

std::uint8_t CloneChecksum(const std::uint8_t* image) {
  unsigned sum = 0;
  for (int i = 0; i < kCloneImageSize; ++i) sum += image[i];
  return static_cast<std::uint8_t>(sum);
}

void CloneReceiver::Restart() {
  state_ = State::kListening;
  count_ = 0;
  timeout_ticks_ = kTransferTimeoutTicks;
  bad_data_left_ = kTransferBadDataTries;
  checksum_ = 0;
}

int CloneReceiver::Wanted() const {
  return state_ == State::kListening ? kCloneImageSize - count_ + 1 : 0;
}

LinkStep CloneReceiver::Stop(LinkStep step) {
  state_ = step.kind == LinkStep::Kind::kDone ? State::kDone : State::kStopped;
  return step;
}

LinkStep CloneReceiver::Received(const std::uint8_t* bytes, int count) {
  if (state_ != State::kListening || count <= 0) return LinkStep::None();
  // Splits the read at the end of the image. With 3800 bytes held and 70 arriving, 69 complete the
  // image and bytes[69] is the checksum. If just 69 arrive, the next call copies nothing and takes
  // bytes[0] as the checksum.
  const int image_part = std::min(count, kCloneImageSize - count_);
  std::memcpy(image_.data() + count_, bytes, image_part);
  count_ += image_part;
  timeout_ticks_ = kTransferTimeoutTicks;
  if (count_ < kCloneImageSize || count == image_part)
    return LinkStep::Progress();
  checksum_ = bytes[image_part];
  if (CloneChecksum(image_.data()) == checksum_) return Stop(LinkStep::Done());
  return Stop(LinkStep::AskRetry(kReceiveChecksumMessage));
}

LinkStep CloneReceiver::LineError() {
  if (state_ != State::kListening || count_ >= kStartOfTransferBytes)
    return LinkStep::None();
  count_ = 0;
  // Only Restart refills this counter, so the errors need not follow one another directly: the
  // tenth one stops the receive even if a byte arrived in between.
  if (--bad_data_left_ == 0)
    return Stop(LinkStep::AskRetry(kBadReceiveDataMessage));
  return LinkStep::None();
}

LinkStep CloneReceiver::Tick() {
  if (state_ != State::kListening || count_ == 0) return LinkStep::None();
  if (--timeout_ticks_ == 0)
    return Stop(LinkStep::AskRetry(kReceiveTimeoutMessage));
  return LinkStep::None();
}

LinkStep CloneReceiver::ReadFailed(bool hung_up) {
  if (state_ != State::kListening) return LinkStep::None();
  return Stop(LinkStep::Failed(ReceiveStoppedMessage(hung_up, count_)));
}

LinkStep CloneReceiver::HangUp() {
  if (state_ != State::kListening) return LinkStep::None();
  return Stop(LinkStep::Failed(ReceiveStoppedMessage(true, count_)));
}

}  // namespace corvane
