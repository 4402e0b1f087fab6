// The receive pass of a clone fed arbitrary events in arbitrary order:
// bytes from the line in pieces of any size up to what the receiver wants,
// line errors, ticks of the 60 ms timer, read failures, hang-ups and the
// operator's Retry. Beside the receiver runs a plain account of what the
// line delivered; after every event the receiver's counters, answers and
// image must agree with it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "link/clone_receiver.h"

namespace {

using corvane::CloneReceiver;
using corvane::kCloneImageSize;
using corvane::LinkStep;

// Stops the run with the line of the check that failed.
void Expect(bool holds, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: check failed\n", __FILE__, line);
  std::abort();
}

// What the line delivered since the last (re)start, as the radio and the
// cable saw it.
struct Account {
  std::vector<std::uint8_t> image;  // image bytes taken, in order
  int ticks_since_byte = 0;         // ticks counted while bytes had come
  int start_errors = 0;             // line errors that restarted the count
  bool stopped = false;
  bool done = false;
  std::uint8_t checksum = 0;

  void Restart() { *this = Account{}; }
};

std::uint8_t Sum(const std::vector<std::uint8_t>& bytes) {
  unsigned sum = 0;
  for (std::uint8_t b : bytes) sum += b;
  return static_cast<std::uint8_t>(sum);
}

// The answer ended the transfer: the receiver must stop listening.
void ExpectStopped(const LinkStep& step, Account& account) {
  Expect(!step.message.empty() || step.kind == LinkStep::Kind::kDone);
  account.stopped = true;
}

void ExpectAgrees(const CloneReceiver& receiver, const Account& account) {
  const int count = static_cast<int>(account.image.size());
  Expect(receiver.count() == count);
  Expect(0 <= count && count <= kCloneImageSize);
  Expect(receiver.Wanted() ==
         (account.stopped ? 0 : kCloneImageSize - count + 1));
  Expect(receiver.done() == account.done);
  if (!account.stopped) {
    Expect(receiver.timeout_ticks() ==
           corvane::kTransferTimeoutTicks - account.ticks_since_byte);
    Expect(receiver.bad_data_left() ==
           corvane::kTransferBadDataTries - account.start_errors);
  }
  for (int i = 0; i < count; ++i)
    Expect(receiver.image()[i] == account.image[i]);
  if (account.done) {
    Expect(count == kCloneImageSize);
    Expect(corvane::CloneChecksum(receiver.image().data()) == account.checksum);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  FuzzedDataProvider events(data, size);
  CloneReceiver receiver;
  Account account;
  std::vector<std::uint8_t> piece;
  while (events.remaining_bytes() > 0) {
    const int wanted = receiver.Wanted();
    LinkStep step;
    switch (events.ConsumeIntegralInRange<int>(0, 9)) {
      case 0:
      case 1:
      case 2: {  // bytes from the line; most often a long run of them
        const int count = events.ConsumeIntegralInRange<int>(0, wanted);
        piece.assign(count, 0);
        const std::vector<std::uint8_t> given =
            events.ConsumeBytes<std::uint8_t>(count);
        std::copy(given.begin(), given.end(), piece.begin());
        if (events.ConsumeBool() && count > 0) {
          // The radio's own checksum after a run that ends the image.
          const int into_image =
              std::min<int>(count, kCloneImageSize - account.image.size());
          if (into_image < count) {
            std::vector<std::uint8_t> whole = account.image;
            whole.insert(whole.end(), piece.begin(),
                         piece.begin() + into_image);
            piece[into_image] = Sum(whole);
          }
        }
        step = receiver.Received(piece.data(), count);
        if (account.stopped || count == 0) {
          Expect(step.kind == LinkStep::Kind::kNone);
          break;
        }
        const int into_image = std::min<int>(
            count, kCloneImageSize - static_cast<int>(account.image.size()));
        account.image.insert(account.image.end(), piece.begin(),
                             piece.begin() + into_image);
        account.ticks_since_byte = 0;
        if (into_image == count) {
          Expect(step.kind == LinkStep::Kind::kProgress);
          break;
        }
        account.checksum = piece[into_image];
        account.done = Sum(account.image) == account.checksum;
        Expect(step.kind == (account.done ? LinkStep::Kind::kDone
                                          : LinkStep::Kind::kAskRetry));
        ExpectStopped(step, account);
        break;
      }
      case 3:
      case 4: {  // a line error
        step = receiver.LineError();
        if (account.stopped || account.image.size() >= 2) {
          Expect(step.kind == LinkStep::Kind::kNone);
          break;
        }
        account.image.clear();
        if (++account.start_errors == corvane::kTransferBadDataTries) {
          Expect(step.kind == LinkStep::Kind::kAskRetry);
          ExpectStopped(step, account);
        } else {
          Expect(step.kind == LinkStep::Kind::kNone);
        }
        break;
      }
      case 5:
      case 6: {  // a tick of the timer
        step = receiver.Tick();
        if (account.stopped || account.image.empty()) {
          Expect(step.kind == LinkStep::Kind::kNone);
          break;
        }
        if (++account.ticks_since_byte == corvane::kTransferTimeoutTicks) {
          Expect(step.kind == LinkStep::Kind::kAskRetry);
          ExpectStopped(step, account);
        } else {
          Expect(step.kind == LinkStep::Kind::kNone);
        }
        break;
      }
      case 7: {  // reading the line failed, the port may be gone
        step = receiver.ReadFailed(events.ConsumeBool());
        if (account.stopped) {
          Expect(step.kind == LinkStep::Kind::kNone);
          break;
        }
        Expect(step.kind == LinkStep::Kind::kFailed);
        ExpectStopped(step, account);
        break;
      }
      case 8: {  // the port hung up
        step = receiver.HangUp();
        if (account.stopped) {
          Expect(step.kind == LinkStep::Kind::kNone);
          break;
        }
        Expect(step.kind == LinkStep::Kind::kFailed);
        ExpectStopped(step, account);
        break;
      }
      case 9:  // the operator chose Retry
        receiver.Restart();
        account.Restart();
        break;
    }
    ExpectAgrees(receiver, account);
  }
  return 0;
}
