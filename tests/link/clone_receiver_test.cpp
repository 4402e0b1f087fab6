// The clone receiver on its own: fed bytes, line errors, ticks and
// hang-ups as a dialog, a terminal tool or a fuzzer would feed them.
#include "link/clone_receiver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "protocol_test_support.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::CloneStream;
using linktest::PatternImage;
using Kind = LinkStep::Kind;

// Feeds `stream` from `from` in reads of `chunk` bytes, each taking no more
// than the receiver wants, as a reader of the port does. Returns the last
// step and leaves in `*consumed` how many bytes were taken.
LinkStep Feed(CloneReceiver& rx, const Bytes& stream, std::size_t from,
              std::size_t chunk, std::size_t* consumed = nullptr) {
  // Stays a default step if the loop never runs, because the stream is used up or the receiver
  // wants nothing.
  LinkStep last;
  std::size_t at = from;
  while (at < stream.size() && rx.Wanted() > 0) {
    // The limit by Wanted() keeps bytes after the checksum out of the receiver: with a chunk of
    // 5000 the first read is still only the image and its checksum byte.
    const std::size_t n = std::min(
        {chunk, stream.size() - at, static_cast<std::size_t>(rx.Wanted())});
    last = rx.Received(stream.data() + at, static_cast<int>(n));
    at += n;
    // Done, a retry question or a failure ends the feeding, with the bytes of that last read
    // counted as consumed.
    if (last.kind != Kind::kProgress) break;
  }
  if (consumed != nullptr) *consumed = at - from;
  return last;
}

TEST(CloneReceiverTest, AWholeStreamInAnyPiecesGivesTheImage) {
  const Bytes image = PatternImage(1);
  Bytes stream = CloneStream(image);
  stream.insert(stream.end(), {0x11, 0x22});  // after the checksum
  // From single bytes to a chunk larger than the whole stream, so that the checksum arrives alone,
  // at the end of a piece and together with the full image.
  for (std::size_t chunk : {1u, 7u, 52u, 1500u, 5000u}) {
    SCOPED_TRACE(chunk);
    CloneReceiver rx;
    EXPECT_EQ(rx.Wanted(), kCloneImageSize + 1);
    std::size_t consumed = 0;
    const LinkStep step = Feed(rx, stream, 0, chunk, &consumed);
    EXPECT_EQ(step.kind, Kind::kDone);
    EXPECT_TRUE(rx.done());
    // One more than the image, for the checksum; the two extra bytes are not consumed.
    EXPECT_EQ(consumed, static_cast<std::size_t>(kCloneImageSize + 1));
    EXPECT_EQ(rx.count(), kCloneImageSize);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), rx.image().begin()));
    EXPECT_EQ(rx.Wanted(), 0);  // the bytes after the checksum stay
  }
}

TEST(CloneReceiverTest, CountsImageBytesAndWantsTheRestAndTheChecksum) {
  const Bytes stream = CloneStream(PatternImage(2));
  CloneReceiver rx;
  EXPECT_EQ(rx.Received(stream.data(), 100).kind, Kind::kProgress);
  EXPECT_EQ(rx.count(), 100);
  // The checksum counts as wanted but not as received image: of 3869 + 1 bytes, 100 have come and
  // 3770 are still due.
  EXPECT_EQ(rx.Wanted(), kCloneImageSize - 100 + 1);
  // The image completes without the checksum byte: still receiving.
  EXPECT_EQ(rx.Received(stream.data() + 100, kCloneImageSize - 100).kind,
            Kind::kProgress);
  EXPECT_EQ(rx.count(), kCloneImageSize);
  EXPECT_EQ(rx.Wanted(), 1);
  EXPECT_FALSE(rx.done());
  EXPECT_EQ(rx.Received(stream.data() + kCloneImageSize, 1).kind, Kind::kDone);
}

TEST(CloneReceiverTest, AWrongChecksumAsksToRetryAndRetryStartsAfresh) {
  const Bytes image = PatternImage(3);
  Bytes bad = CloneStream(image);
  // Any change by one gives a wrong checksum; the cast wraps 255 round to 0.
  bad.back() = static_cast<std::uint8_t>(bad.back() + 1);
  CloneReceiver rx;
  const LinkStep step = Feed(rx, bad, 0, 52);
  EXPECT_EQ(step.kind, Kind::kAskRetry);
  EXPECT_EQ(step.message, "Receive Checksum Failed");
  EXPECT_FALSE(rx.done());
  // Stopped until the answer: nothing more is taken.
  EXPECT_EQ(rx.Wanted(), 0);
  // Bytes offered while the question is open are ignored rather than kept for the next attempt.
  EXPECT_EQ(rx.Received(bad.data(), 10).kind, Kind::kNone);
  EXPECT_EQ(rx.Tick().kind, Kind::kNone);

  // Only Restart leaves the stopped state; it drops the old bytes, so the radio has to send the
  // image from its beginning.
  rx.Restart();
  EXPECT_EQ(rx.count(), 0);
  EXPECT_EQ(rx.Wanted(), kCloneImageSize + 1);
  EXPECT_EQ(Feed(rx, CloneStream(image), 0, 52).kind, Kind::kDone);
}

TEST(CloneReceiverTest, ChecksumIsTheSumOfTheImageModulo256) {
  Bytes image(kCloneImageSize, 0);
  EXPECT_EQ(CloneChecksum(image.data()), 0x00);
  // 0x1234 = 4660 = 18 x 255 + 70.
  for (int i = 0; i < 18; ++i) image[i * 100] = 0xFF;
  // A position the loop has not used (it ends at 1700), so that this value adds to the sum instead
  // of replacing a term. Only the low byte of 0x1234 remains.
  image[3000] = 70;
  EXPECT_EQ(CloneChecksum(image.data()), 0x34);
}

TEST(CloneReceiverTest, TimesOutTenTicksAfterTheLastByteOnlyOnceStarted) {
  const Bytes stream = CloneStream(PatternImage(4));
  CloneReceiver rx;
  // Before the first byte ticks are not counted, so the receiver waits as long as it takes for the
  // radio to be started.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(rx.Tick().kind, Kind::kNone);
  rx.Received(stream.data(), 30);
  for (int i = 0; i < 9; ++i) ASSERT_EQ(rx.Tick().kind, Kind::kNone);
  // A byte starts the count again.
  rx.Received(stream.data() + 30, 1);
  // Nine ticks, a byte and nine more make 18 without a timeout; only the tenth in a row without a
  // byte, just below, ends the attempt.
  for (int i = 0; i < 9; ++i) ASSERT_EQ(rx.Tick().kind, Kind::kNone);
  const LinkStep step = rx.Tick();
  EXPECT_EQ(step.kind, Kind::kAskRetry);
  EXPECT_EQ(step.message, "Receive Timeout");
  // A timeout keeps the count of bytes received, until Restart clears it.
  EXPECT_EQ(rx.count(), 31);
  rx.Restart();
  EXPECT_EQ(rx.timeout_ticks(), kTransferTimeoutTicks);
  EXPECT_EQ(rx.Tick().kind, Kind::kNone);
}

TEST(CloneReceiverTest, LineErrorsAtTheStartRestartTheCountUpToTen) {
  const Bytes stream = CloneStream(PatternImage(5));
  CloneReceiver rx;
  rx.Received(stream.data(), 1);  // a glitch as the radio powers up
  // With a single byte received an error still counts as noise at the start: the byte is dropped
  // and one of the ten allowed errors is used up.
  EXPECT_EQ(rx.LineError().kind, Kind::kNone);
  EXPECT_EQ(rx.count(), 0);
  EXPECT_EQ(rx.bad_data_left(), 9);
  // One error above, eight here and the next one make ten, and the tenth asks to retry.
  for (int i = 0; i < 8; ++i) ASSERT_EQ(rx.LineError().kind, Kind::kNone);
  const LinkStep step = rx.LineError();
  EXPECT_EQ(step.kind, Kind::kAskRetry);
  EXPECT_EQ(step.message, "Bad Receive Data");
  rx.Restart();
  EXPECT_EQ(rx.bad_data_left(), 10);
}

TEST(CloneReceiverTest, LineErrorsOnceTheImageFlowsAreLeftToTheChecksum) {
  const Bytes image = PatternImage(6);
  const Bytes stream = CloneStream(image);
  CloneReceiver rx;
  // Two bytes are enough for the image to count as flowing. From here an error neither drops bytes
  // nor uses up the allowance, so twenty in a row pass.
  rx.Received(stream.data(), 2);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(rx.LineError().kind, Kind::kNone);
  EXPECT_EQ(rx.count(), 2);
  EXPECT_EQ(rx.bad_data_left(), 10);
  // Goes on from the third byte, which works only because the errors left the first two in place.
  EXPECT_EQ(Feed(rx, stream, 2, 52).kind, Kind::kDone);
}

TEST(CloneReceiverTest, AReadErrorOrAHangUpFailsWithTheReason) {
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    LinkStep (*act)(CloneReceiver&);
    const char* message;
  };
  // 500 bytes had come: the message says so, instead of claiming that
  // nothing was received.
  const Case cases[] = {
      {"ReadFailedHungUp",
       [](CloneReceiver& rx) { return rx.ReadFailed(true); },
       "The serial port stopped responding (the cable may have been "
       "unplugged).\nThe image was not received completely: 500 of 3870 "
       "bytes."},
      {"ReadFailed", [](CloneReceiver& rx) { return rx.ReadFailed(false); },
       "The serial port could not be read (the adapter may have been "
       "removed).\nThe image was not received completely: 500 of 3870 "
       "bytes."},
      {"HangUp", [](CloneReceiver& rx) { return rx.HangUp(); },
       "The serial port stopped responding (the cable may have been "
       "unplugged).\nThe image was not received completely: 500 of 3870 "
       "bytes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes stream = CloneStream(PatternImage(7));
    CloneReceiver rx;
    // The message counts against 3870, the image of 3869 bytes and its checksum.
    rx.Received(stream.data(), 500);
    const LinkStep step = c.act(rx);
    EXPECT_EQ(step.kind, Kind::kFailed);
    EXPECT_EQ(step.message, c.message);
    EXPECT_FALSE(rx.done());
    EXPECT_EQ(rx.Wanted(), 0);
    EXPECT_EQ(c.act(rx).kind, Kind::kNone);  // said once
  }
}

TEST(CloneReceiverTest, APortLostBeforeAnyByteSaysNothingWasReceived) {
  // A receiver reports a lost port only once, so each way of losing it needs a fresh one.
  CloneReceiver hung_up;
  EXPECT_EQ(hung_up.HangUp().message, kReceiveHangUpMessage);
  CloneReceiver unreadable;
  EXPECT_EQ(unreadable.ReadFailed(false).message, kReceiveReadErrorMessage);
  // The whole image without its checksum byte is one byte short.
  const Bytes stream = CloneStream(PatternImage(3));
  CloneReceiver almost;
  almost.Received(stream.data(), kCloneImageSize);
  EXPECT_NE(almost.HangUp().message.find(": 3869 of 3870 bytes."),
            std::string::npos);
}

TEST(CloneReceiverTest, NothingMoreIsTakenOnceDone) {
  const Bytes image = PatternImage(8);
  const Bytes stream = CloneStream(image);
  CloneReceiver rx;
  // Has to end in done, or the calls below would be tested on a receiver that is still running.
  ASSERT_EQ(Feed(rx, stream, 0, 5000).kind, Kind::kDone);
  const Bytes noise(100, 0xAA);
  EXPECT_EQ(rx.Received(noise.data(), 100).kind, Kind::kNone);
  EXPECT_EQ(rx.LineError().kind, Kind::kNone);
  EXPECT_EQ(rx.Tick().kind, Kind::kNone);
  EXPECT_EQ(rx.HangUp().kind, Kind::kNone);
  EXPECT_TRUE(rx.done());
  // Compares the image again after the noise, since a late byte written into it would spoil data
  // whose checksum has already been accepted.
  EXPECT_TRUE(std::equal(image.begin(), image.end(), rx.image().begin()));
}

}  // namespace
}  // namespace corvane
