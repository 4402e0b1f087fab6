// Undoes the tty layer's marking of received bytes. With INPCK and PARMRK on
// (and IGNPAR off) the kernel delivers a byte that arrived with a framing or
// parity error as \377 \0 x, a break as \377 \0 \0, and a real 0xFF data byte
// as \377 \377. The decoder turns that stream back into the bytes the radio
// sent and counts the damaged ones. Its state carries over between calls, so
// a mark split across two reads is still recognised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane {

class ParmrkDecoder {
 public:
  // Appends the data bytes of `raw` to `out`; returns how many of them came
  // marked as damaged (framing or parity error, or a break). A damaged byte
  // is still delivered, as the line discipline would without marking; when
  // `damaged_at` is given, the index in `out` of each one is appended to it.
  int Decode(const std::uint8_t* raw, std::size_t n,
             std::vector<std::uint8_t>* out,
             std::vector<std::size_t>* damaged_at = nullptr);

  // Forgets a mark begun but not finished (after the queue is discarded).
  void Reset() { state_ = State::kData; }

  // True while the last byte decoded began or continued a mark.
  bool InsideMark() const { return state_ != State::kData; }

 private:
  enum class State {
    kData,    // plain data
    kEscape,  // after \377
    kMarked,  // after \377 \0: the next byte is the damaged one
  };
  State state_ = State::kData;
};

}  // namespace corvane
