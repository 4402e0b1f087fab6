// Line errors waiting for the bytes they belong to. A UART reports the error
// of the byte at the head of its FIFO; here an error becomes pending once the
// program has read the bytes received up to the damaged one, so that a
// reader that takes a damaged first byte and then asks for errors sees both,
// in that order. Positions count received bytes since the port was opened.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

namespace corvane {

class LineErrorQueue {
 public:
  // An error (kLine* bits) of the byte that ends at `position`: the byte at
  // index position - 1. Pending at once when that byte has been read.
  // Positions are given in the order the bytes arrived.
  void Add(std::uint64_t position, int bits);
  // The reader has taken every byte before `taken`: their errors become
  // pending. Returns whether any did.
  bool Release(std::uint64_t taken);
  // The bytes before `taken` were thrown away unread: so are their errors.
  void Discard(std::uint64_t taken);

  // Pending bits, cleared by reading.
  int TakePending();
  // Whether errors became pending since the last call; cleared.
  bool TakeEvent();
  // Grows each time errors become pending (to tell whether a call made any).
  unsigned long released() const { return released_; }

 private:
  std::uint64_t taken_ = 0;
  std::deque<std::pair<std::uint64_t, int>> later_;
  int pending_ = 0;
  bool event_ = false;
  unsigned long released_ = 0;
};

}  // namespace corvane
