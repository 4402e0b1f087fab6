// The listen and echo tests over the scripted driver: what they report for
// a radio that sends, one that sends with line errors, silence, an echoing
// cable and a silent one.
#include "link/line_tests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/testing/scripted_serial.h"

namespace corvane {
namespace {

using ::testing::HasSubstr;

constexpr const char* kDevice = "/dev/ttyUSB0";

// A clock that moves only when the test waits, and a hook that plays the
// other end of the cable at every wait.
class ScriptedHost : public LineTestHost {
 public:
  // The clock moves before the hook runs, so the hook sees the time at the end of the wait, and it
  // still runs for the wait that reaches stop_at. Returning false is how the host asks the test to
  // stop.
  bool Wait(int ms) override {
    now_ += ms;
    // Tests of silence set no hook, and calling an empty std::function would throw.
    if (on_wait) on_wait(now_);
    return now_ < stop_at;
  }
  long long NowMs() override { return now_; }
  std::function<void(long long)> on_wait;
  // The default is about 35 years in milliseconds, so a test that does not set it is never
  // stopped.
  long long stop_at = 1LL << 40;

 private:
  long long now_ = 0;
};

TEST(ListenTest, HearsTheRadioWithCountAndRate) {
  ScriptedSerialDriver serial;
  ScriptedHost host;
  // The radio's 3870 bytes at the line's pace, 44 bytes every 50 ms, from
  // half a second on.
  long fed = 0;
  host.on_wait = [&](long long now) {
    if (now < 500 || fed >= 3870) return;
    // 87 full portions make 3828 bytes, and the 88th carries the remaining 42.
    const long n = std::min(44L, 3870 - fed);
    serial.Feed(ScriptedSerialDriver::ByteList(static_cast<std::size_t>(n), 7));
    fed += n;
  };
  const ConnectionFinding finding = ListenTest(serial, kDevice, 30, host);
  EXPECT_EQ(finding.state, FindingState::kFine) << finding.text;
  // From the first portion to the last there are 87 steps of 50 ms, or 4.35 s, which fits the 4.3
  // s and 889 bytes a second expected here. The 872 is 9600 baud divided by the 11 bits that a
  // byte takes with 8 data and 2 stop bits.
  EXPECT_THAT(finding.text, HasSubstr("Heard 3870 bytes in 4.3 s, 889 bytes a "
                                      "second (the clone line carries about "
                                      "872), without line errors: an image "
                                      "and its checksum. The radio is "
                                      "heard."));
  // It stopped listening soon after the radio did, not after 30 s.
  EXPECT_LT(host.NowMs(), 7000);
  EXPECT_TRUE(serial.written().empty());  // the listen test writes nothing
  ASSERT_EQ(serial.configures().size(), 1u);
  EXPECT_EQ(serial.configures()[0].mode, "9600,N,8,2");
  // The port must be closed again when the test returns, or it would stay taken for the next user.
  EXPECT_FALSE(serial.is_open());
}

TEST(ListenTest, ReportsLineErrors) {
  ScriptedSerialDriver serial;
  ScriptedHost host;
  int calls = 0;
  // The hook counts waits instead of reading the clock, so the total does not depend on how long a
  // wait is: calls 3 to 19 are 17 portions of 4 bytes, 68 in all.
  host.on_wait = [&](long long) {
    ++calls;
    if (calls == 2) serial.FeedLineError(kLineFraming);
    if (calls >= 3 && calls < 20) serial.Feed({1, 2, 3, 4});
  };
  const ConnectionFinding finding = ListenTest(serial, kDevice, 10, host);
  EXPECT_EQ(finding.state, FindingState::kWarning);
  EXPECT_THAT(finding.text, HasSubstr("Heard 68 bytes"));
  // 68 bytes are also far fewer than an image, so the warning state alone would not show that the
  // error was noticed; this text does.
  EXPECT_THAT(finding.text, HasSubstr("with 1 line error (framing)"));
}

// One count is a single byte over the 3870 of an image with its checksum, the other well under it.
// No line error is fed, so the warning has to come from the count alone.
TEST(ListenTest, MoreOrFewerBytesThanAnImageAreAWarning) {
  for (const long count : {3871L, 2000L}) {
    ScriptedSerialDriver serial;
    ScriptedHost host;
    long fed = 0;
    host.on_wait = [&](long long) {
      if (fed >= count) return;
      const long n = std::min(44L, count - fed);
      serial.Feed(
          ScriptedSerialDriver::ByteList(static_cast<std::size_t>(n), 1));
      fed += n;
    };
    const ConnectionFinding finding = ListenTest(serial, kDevice, 30, host);
    EXPECT_EQ(finding.state, FindingState::kWarning) << count;
    EXPECT_THAT(finding.text,
                HasSubstr(count > 3870 ? "1 byte more than an image and its "
                                         "checksum: a glitch"
                                       : "fewer than the 3870 bytes of an "
                                         "image"))
        << count;
  }
}

// With no hook nothing ever arrives. The limit is given in seconds and the clock in milliseconds,
// so 3 must last until at least 3000, which passes without real waiting.
TEST(ListenTest, SilenceIsAProblemWithTheThingsToCheck) {
  ScriptedSerialDriver serial;
  ScriptedHost host;
  const ConnectionFinding finding = ListenTest(serial, kDevice, 3, host);
  EXPECT_EQ(finding.state, FindingState::kProblem);
  EXPECT_THAT(finding.text, HasSubstr("Nothing was heard in 3.0 s."));
  EXPECT_THAT(finding.text, HasSubstr("clone \"Out\" mode"));
  EXPECT_GE(host.NowMs(), 3000);
}

TEST(ListenTest, StoppingEndsItAndSaysSo) {
  ScriptedSerialDriver serial;
  ScriptedHost host;
  // Stopping takes effect at the end of a wait, so the clock may run somewhat past 400. The bound
  // of 1000 below leaves room for that and is still far from the 30 s limit.
  host.stop_at = 400;
  const ConnectionFinding finding = ListenTest(serial, kDevice, 30, host);
  EXPECT_THAT(finding.text, HasSubstr("before the test was stopped"));
  EXPECT_LT(host.NowMs(), 1000);
}

TEST(ListenTest, APortThatCannotBeOpenedSaysWhy) {
  ScriptedSerialDriver serial;
  serial.SetOpenResult(kDevice, kSerialOtherError, "Permission denied");
  ScriptedHost host;
  const ConnectionFinding finding = ListenTest(serial, kDevice, 3, host);
  EXPECT_EQ(finding.state, FindingState::kProblem);
  EXPECT_EQ(finding.text, "/dev/ttyUSB0 cannot be opened: Permission denied.");
}

TEST(ListenTest, ADeviceThatGoesAwayIsAProblem) {
  ScriptedSerialDriver serial;
  ScriptedHost host;
  host.on_wait = [&](long long now) {
    // The times are compared for equality, so the waits must land exactly on 100 and 200. Steps of
    // 50 do; a step that jumped over them would feed nothing and never hang up.
    if (now == 100) serial.Feed({1, 2, 3});
    if (now == 200) serial.HangUp();
  };
  const ConnectionFinding finding = ListenTest(serial, kDevice, 5, host);
  EXPECT_EQ(finding.state, FindingState::kProblem);
  EXPECT_THAT(finding.text, HasSubstr("went away after 3 bytes"));
}

TEST(EchoTest, TellsAnEchoingCableFromASilentOne) {
  {
    ScriptedSerialDriver serial;
    ScriptedHost host;
    // `echoed` counts the sent bytes already returned, so each wait feeds only what was written
    // since the last one and nothing comes back twice.
    std::size_t echoed = 0;
    host.on_wait = [&](long long) {  // the cable joins transmit and receive
      // Both iterators below are taken from this one copy, so they belong to the same container.
      const auto written = serial.written();
      serial.Feed(ScriptedSerialDriver::ByteList(written.begin() + echoed,
                                                 written.end()));
      echoed = written.size();
    };
    const ConnectionFinding finding = EchoTest(serial, kDevice, host);
    EXPECT_EQ(finding.state, FindingState::kFine);
    EXPECT_THAT(finding.text,
                HasSubstr("Echoing: the 16 bytes sent came back unchanged."));
    EXPECT_EQ(serial.written().size(), 16u);
  }
  {
    ScriptedSerialDriver serial;
    ScriptedHost host;
    const ConnectionFinding finding = EchoTest(serial, kDevice, host);
    // Silence is as fine as an echo: the test tells which kind of cable it is, and neither kind
    // counts as a fault.
    EXPECT_EQ(finding.state, FindingState::kFine);
    EXPECT_THAT(finding.text,
                HasSubstr("Silent: nothing of the 16 bytes sent came back."));
  }
}

TEST(EchoTest, SomethingElseComingBackIsAWarning) {
  ScriptedSerialDriver serial;
  ScriptedHost host;
  host.on_wait = [&](long long now) {
    // The three bytes are fed once, at exactly 10 ms, and do not depend on what was sent. They
    // differ from the 16 bytes in number as well as in content, so this is neither an echo nor
    // silence.
    if (now == 10) serial.Feed({0xFE, 0x00, 0x13});
  };
  const ConnectionFinding finding = EchoTest(serial, kDevice, host);
  EXPECT_EQ(finding.state, FindingState::kWarning);
  EXPECT_THAT(finding.text, HasSubstr("3 bytes came back for the 16 bytes "
                                      "sent, not the same ones."));
}

}  // namespace
}  // namespace corvane
