/*
 * Holds line errors back until the reader has passed the bytes they belong to. Add files an error
 * as pending or waiting, Release and Discard move the taken position forward, and the two Take
 * methods hand out a result and clear it.
 */
#include "platform/posix/line_error_queue.h"

namespace corvane {

void LineErrorQueue::Add(std::uint64_t position, int bits) {
  if (bits == 0) return;
  if (position <= taken_) {
    pending_ |= bits;
    event_ = true;
    ++released_;
  } else {
    later_.emplace_back(position, bits);
  }
}

bool LineErrorQueue::Release(std::uint64_t taken) {
  if (taken > taken_) taken_ = taken;
  bool any = false;
  // Stopping at the first later position relies on errors having been added in position order.
  while (!later_.empty() && later_.front().first <= taken_) {
    pending_ |= later_.front().second;
    later_.pop_front();
    any = true;
  }
  if (any) {
    event_ = true;
    ++released_;
  }
  return any;
}

void LineErrorQueue::Discard(std::uint64_t taken) {
  if (taken > taken_) taken_ = taken;
  while (!later_.empty() && later_.front().first <= taken_) later_.pop_front();
}

int LineErrorQueue::TakePending() {
  const int bits = pending_;
  pending_ = 0;
  return bits;
}

bool LineErrorQueue::TakeEvent() {
  const bool event = event_;
  event_ = false;
  return event;
}

}  // namespace corvane
