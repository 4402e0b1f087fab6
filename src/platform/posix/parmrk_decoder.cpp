/*
 * Runs the raw bytes through a three-state machine, one byte at a time, and keeps the state in the
 * object between calls. For example, FF 00 41 FF FF yields 41, counted as damaged, and then a
 * plain FF.
 */
#include "platform/posix/parmrk_decoder.h"

namespace corvane {
namespace {
constexpr std::uint8_t kMarkByte = 0xFF;
constexpr std::uint8_t kErrorFlag = 0x00;
}  // namespace

int ParmrkDecoder::Decode(const std::uint8_t* raw, std::size_t n,
                          std::vector<std::uint8_t>* out,
                          std::vector<std::size_t>* damaged_at) {
  int damaged = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t byte = raw[i];
    switch (state_) {
      case State::kData:
        if (byte == kMarkByte)
          state_ = State::kEscape;
        else
          out->push_back(byte);
        break;
      case State::kEscape:
        if (byte == kMarkByte) {
          out->push_back(kMarkByte);  // \377 \377: a real 0xFF
          state_ = State::kData;
        } else if (byte == kErrorFlag) {
          state_ = State::kMarked;
        } else {
          // The line discipline never sends this; keep both bytes rather
          // than lose data.
          out->push_back(kMarkByte);
          out->push_back(byte);
          state_ = State::kData;
        }
        break;
      case State::kMarked:
        // Taken before the push, so it is the index the damaged byte is about to get, counting
        // what `out` already held.
        if (damaged_at != nullptr) damaged_at->push_back(out->size());
        // A break ends in \0 and so is delivered as a zero byte.
        out->push_back(byte);
        ++damaged;
        state_ = State::kData;
        break;
    }
  }
  return damaged;
}

}  // namespace corvane
