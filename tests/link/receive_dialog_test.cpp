/*
 * Runs whole receives against a fake port: a script plays the radio and the operator while the
 * dialog is open, and the test then checks the target buffer and the messages shown. Receive()
 * registers the script and returns once the dialog has ended, so code in the script sees the live
 * receiver and timer, and code after it sees the outcome. Answers to message boxes are queued
 * before the event that raises the box. Messages pile up for the length of a test, so loops over
 * several cases count from a size saved beforehand.
 */
#include "link/receive_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "link_fixture.h"
#include "platform/testing/recording_canvas.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::CloneStream;
using linktest::PatternImage;
using linktest::Slice;

// The receiver that the running DlgReadFT51 drives.
const CloneReceiver& ReceiverOf(TestDialog& d) {
  // An unchecked downcast, valid only while the dialog being run has a DLGPROCREADFT51 as its
  // procedure. The receiver belongs to that procedure, so use the reference inside the script and
  // don't keep it.
  return static_cast<DLGPROCREADFT51&>(d.proc()).receiver();
}

class CloneReceiveTest : public linktest::LinkFixture {
 protected:
  // Receives into `target_` while `script` plays the radio and the
  // operator.
  bool Receive(std::function<void(TestDialog&)> script) {
    // ReceiveImage gets a bare pointer, so the buffer needs its full 3869 bytes before the call.
    // Refilling with 0xEE keeps an image left by an earlier receive from passing for a new one.
    target_.assign(kCloneImageSize, 0xEE);
    ui_.OnDialog("DlgReadFT51", std::move(script));
    return ReceiveImage(nullptr, target_.data()).ok();
  }
  Bytes target_;
};

// The stream is 3869 image bytes, 1 checksum byte and 3 more. The dialog must end by itself at
// byte 3870 and read no further.
TEST_F(CloneReceiveTest, ReceivesAnImageAndItsChecksum) {
  const Bytes image = PatternImage();
  Bytes stream = CloneStream(image);
  stream.insert(stream.end(), {0x11, 0x22, 0x33});  // after the checksum
  const bool ok = Receive([&](TestDialog& d) {
    EXPECT_TRUE(d.centred());
    EXPECT_EQ(d.focus(), kIdCancel);
    EXPECT_TRUE(d.timer_running(kTransferTimerId));
    EXPECT_TRUE(serial_.notification_enabled());
    EXPECT_EQ(serial_.rx_threshold(), 8);
    RadioSends(d, stream);
    EXPECT_TRUE(d.ended());
    EXPECT_FALSE(d.timer_running(kTransferTimerId));
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(target_, image);
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(serial_.notification_enabled());
  EXPECT_TRUE(serial_.is_open());  // the port stays open
  // Bytes after the checksum are left where they are.
  EXPECT_EQ(serial_.queued(), 3u);
}

TEST_F(CloneReceiveTest, ArmingClearsTheLineBeforeListening) {
  Receive([&](TestDialog& d) {
    // Arming is over when the script starts, so the flushes are already recorded: transmit then
    // receive, twice. A stale byte left in the receive queue would count as the start of the
    // image.
    ASSERT_EQ(serial_.flushes().size(), 4u);
    EXPECT_EQ(serial_.flushes()[0].queue, SerialQueue::kTransmit);
    EXPECT_EQ(serial_.flushes()[1].queue, SerialQueue::kReceive);
    EXPECT_EQ(serial_.flushes()[2].queue, SerialQueue::kTransmit);
    EXPECT_EQ(serial_.flushes()[3].queue, SerialQueue::kReceive);
    d.Click(kIdHelp);
    d.Click(kIdCancel);
  });
  ASSERT_EQ(ui_.help_requests().size(), 1u);
  EXPECT_EQ(ui_.help_requests()[0].kind, HelpKind::kContext);
  EXPECT_EQ(ui_.help_requests()[0].context, 102);
}

TEST_F(CloneReceiveTest, WaitsForARadioThatNeverStarts) {
  const bool ok = Receive([&](TestDialog& d) {
    // At 60 ms a tick this is 10,000 ticks, far more than the ten that end a stopped stream: the
    // time-out counts only after a first byte.
    ui_.Advance(10 * 60 * 1000);  // ten minutes
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(Progress().percent, 0);
    d.Click(kIdCancel);
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(serial_.notification_enabled());
}

TEST_F(CloneReceiveTest, ClosingTheWindowCancels) {
  EXPECT_FALSE(Receive([&](TestDialog& d) {
    RadioSends(d, Slice(PatternImage(), 0, 500));
    d.PressClose();
  }));
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(serial_.notification_enabled());
}

// The stream stops early: ten ticks after the last byte the operator is
// told, and Retry waits for the radio again from 0 %.
TEST_F(CloneReceiveTest, TimesOutTenTicksAfterTheStreamStops) {
  const Bytes image = PatternImage();
  struct Case {
    std::size_t bytes_sent;
  };
  // 2000 bytes stop inside the image; 3869 are all of it, yet the receive is still incomplete
  // without the checksum.
  for (const Case c :
       {Case{2000},
        Case{static_cast<std::size_t>(kCloneImageSize)}}) {  // no checksum
    SCOPED_TRACE(c.bytes_sent);
    const std::size_t before = ui_.messages().size();
    // One answer for each box to come: the first time-out is retried, the second cancelled.
    ui_.Answer(Answer::kRetry);
    ui_.Answer(Answer::kCancel);
    const bool ok = Receive([&](TestDialog& d) {
      // In parts: the driver's receive queue holds 2048 bytes.
      for (std::size_t at = 0; at < c.bytes_sent; at += 1500) {
        // 2000 goes as 1500 + 500 and 3869 as 1500 + 1500 + 869. The notification after each part
        // lets the dialog empty the queue before the next.
        serial_.Feed(
            Slice(image, at, std::min<std::size_t>(1500, c.bytes_sent - at)));
        serial_.Notify(kNotifyReceived);
      }
      EXPECT_EQ(ReceiverOf(d).count(), static_cast<int>(c.bytes_sent));
      // Nine quiet ticks, 540 ms, stay silent; the tenth, at 600 ms, brings the box.
      ui_.Advance(9 * kTransferTickMs);
      EXPECT_EQ(ui_.messages().size(), before);
      ui_.Advance(kTransferTickMs);
      ASSERT_EQ(ui_.messages().size(), before + 1);
      EXPECT_FALSE(d.ended());  // Retry: armed again
      EXPECT_EQ(ReceiverOf(d).count(), 0);
      EXPECT_EQ(Progress().percent, 0);
      // Waiting again: no time-out before the first byte.
      ui_.Advance(100 * kTransferTickMs);
      EXPECT_EQ(ui_.messages().size(), before + 1);
      // These bytes start the count again and with it the time-out, whose box takes the queued
      // Cancel.
      serial_.FeedAndNotify(Slice(image, 0, 100));
      ui_.Advance(10 * kTransferTickMs);
      EXPECT_TRUE(d.ended());
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(ui_.messages().size(), before + 2);
    for (std::size_t i = before; i < before + 2; ++i) {
      const ScriptedUi::MessageRecord& m = ui_.messages()[i];
      EXPECT_EQ(m.text, "Receive Timeout");
      EXPECT_EQ(m.caption, "Communications Error");
      EXPECT_EQ(m.buttons, Buttons::kRetryCancel);
      EXPECT_EQ(m.icon, Icon::kNone);
    }
  }
}

TEST_F(CloneReceiveTest, ChecksumIsTheSumOfTheImageModulo256) {
  Bytes zeros(kCloneImageSize, 0);
  Bytes summing(kCloneImageSize, 0);
  // 0x1234 = 4660 = 18 x 255 + 70.
  for (int i = 0; i < 18; ++i) summing[i * 100] = 0xFF;
  // The low byte 0x34 is the right checksum, and the high byte 0x12 is tried below as a wrong one.
  // A sum that stopped before this offset would give 4590 = 0x11EE, hence 0xEE.
  summing[3000] = 70;
  struct Case {
    const Bytes* image;
    std::uint8_t checksum;
    bool accepted;
  };
  const Case cases[] = {{&zeros, 0x00, true},
                        {&zeros, 0x01, false},
                        {&summing, 0x34, true},
                        {&summing, 0x12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.checksum));
    EXPECT_EQ(CloneChecksum(c.image->data()), c.image == &zeros ? 0x00 : 0x34);
    Bytes stream = *c.image;
    stream.push_back(c.checksum);
    const std::size_t before = ui_.messages().size();
    if (!c.accepted) ui_.Answer(Answer::kCancel);
    const bool ok = Receive([&](TestDialog& d) { RadioSends(d, stream); });
    EXPECT_EQ(ok, c.accepted);
    EXPECT_EQ(ui_.messages().size(), before + (c.accepted ? 0 : 1));
    if (!c.accepted) {
      EXPECT_EQ(ui_.messages().back().text, "Receive Checksum Failed");
      EXPECT_EQ(ui_.messages().back().caption, "Communications Error");
      EXPECT_EQ(ui_.messages().back().buttons, Buttons::kRetryCancel);
    }
  }
}

TEST_F(CloneReceiveTest, RetryAfterABadChecksumStartsAgainFromZero) {
  const Bytes image = PatternImage(7);
  Bytes bad = CloneStream(image);
  // One too high; the cast lets 0xFF wrap to 0x00, so the byte is wrong whatever the sum.
  bad.back() = static_cast<std::uint8_t>(bad.back() + 1);
  ui_.Answer(Answer::kRetry);
  const bool ok = Receive([&](TestDialog& d) {
    // The queued Retry is taken within this call. When it returns, the same dialog is armed again,
    // with the count at 0 and the timer running.
    RadioSends(d, bad);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(Progress().percent, 0);
    EXPECT_EQ(ReceiverOf(d).count(), 0);
    EXPECT_TRUE(d.timer_running(kTransferTimerId));
    RecordingCanvas canvas(Size{102, 12});
    ProgressPaint(canvas);
    EXPECT_EQ(canvas.texts().at(0).text, "0%");
    // The operator starts the radio again.
    RadioSends(d, CloneStream(image));
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(target_, image);
}

TEST_F(CloneReceiveTest, ProgressShowsHalfAtHalfTheImageAndFullAtItsEnd) {
  const Bytes image = PatternImage(3);
  Receive([&](TestDialog& d) {
    // 1935 of 3869 bytes is 50.01 %, shown as 50. The checksum isn't part of the percentage, so
    // 100 is reached while the dialog still waits for that byte; hence the Cancel at the end.
    serial_.Feed(Slice(image, 0, 1935));
    serial_.Notify(kNotifyReceived);
    EXPECT_EQ(Progress().percent, 50);
    const int invalidated = d.invalidations(kProgressControlId);
    serial_.Feed(Slice(image, 1935, kCloneImageSize - 1935));
    serial_.Notify(kNotifyReceived);
    EXPECT_EQ(Progress().percent, 100);
    EXPECT_GT(d.invalidations(kProgressControlId), invalidated);
    RecordingCanvas canvas(Size{122, 22});
    ProgressPaint(canvas);
    EXPECT_EQ(canvas.texts().at(0).text, "100%");
    // One pixel in from the bottom-right corner (121, 21): at 100 % the blue must reach the far
    // end of the bar.
    EXPECT_EQ(canvas.Pixel(120, 20), (Rgb{0, 0, 255}));
    d.Click(kIdCancel);
  });
}

// Line errors while the radio powers up restart the count; later ones are
// left to the checksum.
TEST_F(CloneReceiveTest, LineErrorsAtTheStartRestartTheCount) {
  const Bytes image = PatternImage(5);
  const bool ok = Receive([&](TestDialog& d) {
    serial_.Feed({0x5A});  // a glitch byte with a framing error
    serial_.FeedLineError(kLineFraming);
    serial_.Notify(kNotifyReceived | kNotifyEvent);
    // The glitch byte has to go together with its error: if kept, it would shift the image by one
    // place. The error uses up one of ten allowed, which leaves 9.
    EXPECT_EQ(ReceiverOf(d).count(), 0);
    EXPECT_EQ(ReceiverOf(d).bad_data_left(), 9);
    RadioSends(d, CloneStream(image));
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(target_, image);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(CloneReceiveTest, TenErrorsAtTheStartBringBadReceiveData) {
  ui_.Answer(Answer::kCancel);
  const bool ok = Receive([&](TestDialog& d) {
    // Nine notified errors take the allowance from 10 down to 1, still without a message.
    for (int i = 0; i < 9; ++i) {
      serial_.FeedLineError(kLineFraming);
      serial_.Notify(kNotifyEvent);
    }
    EXPECT_TRUE(ui_.messages().empty());
    // The timer's pass finds the tenth error with nothing to read.
    serial_.FeedLineError(kLineOverrun);
    ui_.Advance(kTransferTickMs);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_FALSE(ok);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "Bad Receive Data");
  EXPECT_EQ(ui_.messages()[0].caption, "Communications Error");
  EXPECT_EQ(ui_.messages()[0].buttons, Buttons::kRetryCancel);
}

TEST_F(CloneReceiveTest, ErrorsAfterTheStartAreLeftToTheChecksum) {
  const Bytes stream = CloneStream(PatternImage(9));
  const bool ok = Receive([&](TestDialog& d) {
    serial_.Feed(Slice(stream, 0, 100));
    serial_.Notify(kNotifyReceived);
    // Twelve errors exceed the ten allowed at the start, yet neither the count nor the allowance
    // moves. Restarting here would throw away 100 good bytes.
    for (int i = 0; i < 12; ++i) {
      serial_.FeedLineError(kLineFraming | kLineParity);
      serial_.Notify(kNotifyEvent);
    }
    EXPECT_EQ(ReceiverOf(d).count(), 100);
    EXPECT_EQ(ReceiverOf(d).bad_data_left(), 10);
    RadioSends(d, Slice(stream, 100, stream.size()));
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(ui_.messages().empty());
}

// The port goes away in the middle of a receive (the USB adapter is pulled
// out): the operator is told why instead of waiting for ever.
TEST_F(CloneReceiveTest, APortThatGoesAwayEndsTheReceiveWithTheReason) {
  struct Case {
    bool notified;  // the driver reports the hang-up, or only reads fail
    const char* message;
  };
  const Case cases[] = {
      {true,
       "The serial port stopped responding (the cable may have been "
       "unplugged).\nThe image was not received completely: 1000 of 3870 "
       "bytes."},
      {false,
       "The serial port could not be read (the adapter may have been "
       "removed).\nThe image was not received completely: 1000 of 3870 "
       "bytes."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ui_.Answer(Answer::kOk);
    const std::size_t before = ui_.messages().size();
    const bool ok = Receive([&](TestDialog& d) {
      // The total of 3870 in the messages includes the checksum byte.
      RadioSends(d, Slice(PatternImage(), 0, 1000));
      serial_.HangUp();
      // The dialog can learn of the loss in two ways: from the hang-up event at once, or from a
      // failing read at the next tick. Each has its own message.
      if (c.notified)
        serial_.Notify(kNotifyHangUp);
      else
        ui_.Advance(kTransferTickMs);
      EXPECT_TRUE(d.ended());
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(ui_.messages().size(), before + 1);
    const ScriptedUi::MessageRecord& m = ui_.messages().back();
    EXPECT_EQ(m.text, c.message);
    // Part of the image had come: the box says how much, and does not
    // claim that nothing changed.
    EXPECT_EQ(m.text.find("Nothing was received"), std::string::npos);
    EXPECT_EQ(m.text.find("No data was changed"), std::string::npos);
    EXPECT_EQ(m.caption, "Communications Error");
    EXPECT_EQ(m.buttons, Buttons::kOk);
    EXPECT_EQ(m.icon, Icon::kError);
    EXPECT_FALSE(serial_.notification_enabled());
    // The next receive needs the port set up again.
    ClosePort();
    EXPECT_TRUE(OpenPort(nullptr, kCloneLineSettings));
  }
}

// The radio finished and the cable was pulled before the last bytes were
// read: what arrived still makes a good image.
TEST_F(CloneReceiveTest, BytesQueuedBeforeAHangUpStillCount) {
  const Bytes image = PatternImage(13);
  const Bytes stream = CloneStream(image);
  const bool ok = Receive([&](TestDialog& d) {
    // 3865 bytes come first. The other 5, four of the image and the checksum, are below the
    // threshold of 8, so no receive notification announces them; the hang-up has to read the queue
    // before it gives up.
    RadioSends(d, Slice(stream, 0, stream.size() - 5));
    serial_.Feed(Slice(stream, stream.size() - 5, 5));  // below threshold
    serial_.HangUp();
    serial_.Notify(kNotifyHangUp);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(target_, image);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(CloneReceiveTest, APortThatCannotNotifyIsReported) {
  serial_.RefuseNotification(true);
  // No script is registered: the refusal itself must end the call, without a click from the
  // operator.
  Bytes target(kCloneImageSize);
  EXPECT_FALSE(ReceiveImage(nullptr, target.data()));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "Cannot access communications port");
  EXPECT_EQ(ui_.messages()[0].caption, kDefaultErrorCaption.text());
  EXPECT_EQ(ui_.messages()[0].buttons, Buttons::kOk);
}

}  // namespace
}  // namespace corvane
