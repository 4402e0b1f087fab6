// The clone sender on its own: ticks and what the port took, as a dialog,
// a terminal tool or a fuzzer would feed them.
#include "link/clone_sender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "protocol_test_support.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::CloneStream;
using linktest::PacedWriteSizes;
using linktest::PatternImage;
using Kind = LinkStep::Kind;

// Collects what one SendAll loop saw. The accepted prefixes are joined in written, so it can be
// compared byte for byte with the expected stream; offered gets an entry on each tick, even for an
// empty offer.
struct SendRun {
  Bytes written;
  std::vector<int> offered;  // the size of every write offered
  LinkStep last;
  int ticks = 0;
};

// Ticks the sender until it ends, the port taking at most `take(tick)` of
// each write.
template <typename Take>
SendRun SendAll(CloneSender& tx, Take take, int max_ticks = 1000) {
  SendRun run;
  while (run.ticks < max_ticks) {
    ++run.ticks;
    tx.Tick();
    const Bytes& pending = tx.pending();
    run.offered.push_back(static_cast<int>(pending.size()));
    // Clipped to the offer, so a huge take means everything: with 7 bytes pending and 1 << 20
    // allowed, taken is 7. A zero still goes to Wrote, as a port that took nothing.
    const int taken =
        std::min(take(run.ticks), static_cast<int>(pending.size()));
    // Copied before Wrote, because Wrote drops the accepted bytes from pending.
    if (taken > 0)
      run.written.insert(run.written.end(), pending.begin(),
                         pending.begin() + taken);
    run.last = tx.Wrote(taken, "");
    // Progress steps come from Tick and are ignored here. If max_ticks runs out first, last.kind
    // stays kNone and an expectation of kDone fails.
    if (run.last.kind != Kind::kNone) break;
  }
  return run;
}

TEST(CloneSenderTest, PacesTheImageAndEndsWithItsChecksum) {
  const Bytes image = PatternImage(1);
  CloneSender tx(image.data());
  const SendRun run = SendAll(tx, [](int) { return 1 << 20; });
  EXPECT_EQ(run.last.kind, Kind::kDone);
  EXPECT_TRUE(tx.done());
  EXPECT_EQ(run.ticks, 161);
  EXPECT_EQ(run.offered, PacedWriteSizes());
  EXPECT_EQ(run.written, CloneStream(image));
  EXPECT_EQ(tx.count(), kCloneImageSize);
  EXPECT_EQ(tx.checksum(), CloneStream(image).back());
  // Nothing after the end.
  EXPECT_EQ(tx.Tick().kind, Kind::kNone);
  EXPECT_TRUE(tx.pending().empty());
}

TEST(CloneSenderTest, ATickReportsProgressOnlyWhenANewChunkIsTaken) {
  const Bytes image = PatternImage(2);
  CloneSender tx(image.data());
  EXPECT_EQ(tx.Tick().kind, Kind::kProgress);
  // The count moves when a chunk is offered, not when the port accepts it, so it is 7 before Wrote
  // is called.
  EXPECT_EQ(tx.count(), 7);
  EXPECT_EQ(tx.Wrote(3, "").kind, Kind::kNone);
  EXPECT_EQ(tx.pending().size(), 4u);
  // The rest of the lead bytes go out first; no new chunk yet.
  EXPECT_EQ(tx.Tick().kind, Kind::kNone);
  EXPECT_EQ(tx.count(), 7);
  EXPECT_EQ(tx.pending(), Bytes(image.begin() + 3, image.begin() + 7));
}

// Ticks start at 1, so the takes run 5, 0, 3, 5, 0, 3. A zero must not count as a failure. The
// default 1000 ticks would pass fewer than 2,700 bytes, less than the image holds, hence the
// higher limit.
TEST(CloneSenderTest, ShortAndRefusedWritesKeepTheStreamExact) {
  const Bytes image = PatternImage(3);
  CloneSender tx(image.data());
  // The port takes 3, 0, 5, 3, 0, 5, ... bytes of each offer.
  const SendRun run = SendAll(
      tx, [](int tick) { return (tick % 3) == 2 ? 0 : 3 + 2 * (tick % 3); },
      100000);
  EXPECT_EQ(run.last.kind, Kind::kDone);
  EXPECT_EQ(run.written, CloneStream(image));
}

TEST(CloneSenderTest, ARefusedWriteFailsWithTheReason) {
  const Bytes image = PatternImage(4);
  CloneSender tx(image.data());
  tx.Tick();
  const LinkStep step = tx.Wrote(-1, "Input/output error");
  EXPECT_EQ(step.kind, Kind::kFailed);
  EXPECT_EQ(step.message, SendWriteFailedMessage("Input/output error"));
  EXPECT_NE(step.message.find("(Input/output error)"), std::string::npos);
  // An empty reason drops the parentheses as well, not just the text inside them.
  EXPECT_EQ(SendWriteFailedMessage(""),
            "The serial port refused the data.\nThe radio did not receive "
            "the whole image; send it again.");
  EXPECT_FALSE(tx.done());
  // A failure is final: later calls are ignored and do not report it again.
  EXPECT_EQ(tx.Tick().kind, Kind::kNone);
  EXPECT_EQ(tx.Wrote(7, "").kind, Kind::kNone);
}

TEST(CloneSenderTest, AHangUpFailsTheSend) {
  const Bytes image = PatternImage(5);
  CloneSender tx(image.data());
  tx.Tick();
  tx.Wrote(7, "");
  const LinkStep step = tx.HangUp();
  EXPECT_EQ(step.kind, Kind::kFailed);
  EXPECT_EQ(step.message, kSendHangUpMessage);
  EXPECT_EQ(tx.HangUp().kind, Kind::kNone);
  EXPECT_EQ(tx.Tick().kind, Kind::kNone);
}

TEST(CloneSenderTest, SendsTheImageAsItWasWhenTheSendBegan) {
  Bytes image = PatternImage(6);
  const Bytes original = image;
  CloneSender tx(image.data());
  // The constructor got only a pointer, so wiping the buffer shows that the sender holds its own
  // copy.
  std::fill(image.begin(), image.end(), 0);
  const SendRun run = SendAll(tx, [](int) { return 1 << 20; });
  EXPECT_EQ(run.written, CloneStream(original));
}

}  // namespace
}  // namespace corvane
