/*
 * Turns an image into paced chunks followed by one checksum byte, without writing to the port
 * itself. The driver calls Tick, offers pending() to the port and reports the outcome to Wrote;
 * the two share pending_, which Tick fills only when Wrote has emptied it. Done and failed are
 * final: later calls return None, so another attempt needs a new CloneSender.
 */
#include "link/clone_sender.h"

#include <algorithm>
#include <cstring>

#include "model/clone_image_layout.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// Pacing: the lead bytes alone, the two side blocks 16 bytes a tick, and
// from the general settings at 0x7E7 on 56 bytes a tick.
constexpr int kLeadChunk = 7;
constexpr int kSideBlockChunk = 16;
constexpr int kSettingsStart = kGeneral1Offset;
constexpr int kTailChunk = 56;

}  // namespace

int SendChunkSize(int sent) {
  if (sent < kLeadChunk) return kLeadChunk - sent;
  // Relies on sent standing at a chunk border: a value such as 2020 would get 16 bytes and run
  // across the start of the settings at 2023.
  if (sent < kSettingsStart) return kSideBlockChunk;
  return std::min(kTailChunk, kCloneImageSize - sent);
}

std::string SendWriteFailedMessage(const std::string& reason) {
  return reason.empty()
             ? Tr("The serial port refused the data.\nThe radio did not "
                  "receive the whole image; send it again.")
             : TrFormat(
                   "The serial port refused the data (%s).\nThe radio "
                   "did not receive the whole image; send it again.",
                   reason);
}

CloneSender::CloneSender(const std::uint8_t* image) {
  std::memcpy(image_.data(), image, image_.size());
}

LinkStep CloneSender::Tick() {
  if (state_ != State::kSending || !pending_.empty()) return LinkStep::None();
  if (count_ < kCloneImageSize) {
    const int size = SendChunkSize(count_);
    const std::uint8_t* chunk = image_.data() + count_;
    for (int i = 0; i < size; ++i)
      checksum_ = static_cast<std::uint8_t>(checksum_ + chunk[i]);
    pending_.assign(chunk, chunk + size);
    count_ += size;
    return LinkStep::Progress();
  }
  // The sum is complete only here, with the whole image handed out. The step is None because
  // count_ has not moved.
  pending_.assign(1, checksum_);
  checksum_pending_ = true;
  return LinkStep::None();
}

LinkStep CloneSender::Wrote(int taken, const std::string& reason) {
  if (state_ != State::kSending) return LinkStep::None();
  if (taken < 0) {
    state_ = State::kFailed;
    return LinkStep::Failed(SendWriteFailedMessage(reason));
  }
  // Taking 0 bytes is no failure: pending_ stays as it was for the next offer. An empty pending_
  // ends the send only after the checksum byte; between chunks it just lets the next Tick go on.
  pending_.erase(
      pending_.begin(),
      pending_.begin() + std::min<std::size_t>(static_cast<std::size_t>(taken),
                                               pending_.size()));
  if (!pending_.empty() || !checksum_pending_) return LinkStep::None();
  state_ = State::kDone;
  return LinkStep::Done();
}

LinkStep CloneSender::HangUp() {
  if (state_ != State::kSending) return LinkStep::None();
  state_ = State::kFailed;
  return LinkStep::Failed(kSendHangUpMessage);
}

}  // namespace corvane
