// The serial fault matrix: the ways a radio or a cable fails a transfer,
// end to end through a pseudo-terminal and the simulated radio. In every
// case the operator is told (or cancels), the document is left as it was,
// the event loop keeps running while the transfer waits, and nothing spins.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "clone_e2e_fixture.h"
#include "document/radio_doc.h"
#include "link/clone_commands.h"
#include "link/clone_receiver.h"
#include "link/setup_port_dialog.h"
#include "model/new_document.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

using e2e::CloneTransferE2eTest;
using e2e::kReceiveTimeoutMs;
using e2e::kSendTimeoutMs;
using e2e::WriteFile;

using Clock = std::chrono::steady_clock;

// A 50 ms timer beside the transfer, on the same event loop: the longest gap
// between its deliveries tells whether the loop ever stalled.
class LoopTicker {
 public:
  explicit LoopTicker(Ui& ui) : ui_(ui) {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    itimerspec period{};
    period.it_interval.tv_nsec = 50 * 1000 * 1000;
    period.it_value.tv_nsec = 50 * 1000 * 1000;
    timerfd_settime(fd_, 0, &period, nullptr);
    watch_ = ui_.WatchReadable(fd_, [this] {
      std::uint64_t expirations = 0;
      if (read(fd_, &expirations, sizeof expirations) <= 0) return;
      const Clock::time_point now = Clock::now();
      if (deliveries_ > 0)
        longest_gap_ms_ = std::max(
            longest_gap_ms_,
            std::chrono::duration<double, std::milli>(now - last_).count());
      last_ = now;
      ++deliveries_;
    });
  }
  ~LoopTicker() {
    ui_.Unwatch(watch_);
    close(fd_);
  }
  int deliveries() const { return deliveries_; }
  double longest_gap_ms() const { return longest_gap_ms_; }

 private:
  Ui& ui_;
  int fd_ = -1;
  int watch_ = 0;
  int deliveries_ = 0;
  double longest_gap_ms_ = 0;
  Clock::time_point last_;
};

// Processor time of this process, user and system, in milliseconds.
double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

enum class Direction { kReceive, kSend };

struct FaultCase {
  const char* name;
  Direction direction;
  std::vector<std::string> radio_options;  // after the mode and its file
  // The message the operator gets (its start), null when the operator
  // cancels instead; a Retry/Cancel question is answered with Cancel, an
  // error box has OK and the error icon.
  const char* message;
  Buttons buttons = Buttons::kOk;
  // For a receive: how long the operator waits before pressing Cancel
  // (0: the transfer ends by itself).
  int cancel_after_ms = 0;
  // The other message the same fault may give: a closed pseudo-terminal
  // reads as a hang-up or as a read error, whichever the line reports first.
  const char* other_message = nullptr;
};

bool StartsWith(const std::string& text, const char* start) {
  return start != nullptr && text.rfind(start, 0) == 0;
}

// Twelve periods of the ticker: a loop that waits on the line blocks for
// seconds, while a machine busy with other work delays a timer by far less.
constexpr double kLongestGapMs = 600;
#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every call costs several times its usual
// processor time, waiting included; a spinning loop still takes it all.
constexpr double kMostCpuShare = 0.25;
#else
constexpr double kMostCpuShare = 0.05;
#endif

const FaultCase kFaultCases[] = {
    {"RadioNeverStarts",
     Direction::kReceive,
     {"--start-delay", "600000"},
     nullptr,
     Buttons::kOk,
     3000},
    {"StreamStopsMidImage",
     Direction::kReceive,
     {"--start-delay", "300", "--stop-after", "1000"},
     kReceiveTimeoutMessage,
     Buttons::kRetryCancel},
    {"GarbageBeforeTheImage",
     Direction::kReceive,
     {"--start-delay", "300", "--glitch"},
     kReceiveChecksumMessage,
     Buttons::kRetryCancel},
    {"WrongChecksum",
     Direction::kReceive,
     {"--start-delay", "300", "--bad-checksum"},
     kReceiveChecksumMessage,
     Buttons::kRetryCancel},
    {"RadioClosesItsEndMidReceive",
     Direction::kReceive,
     {"--start-delay", "300", "--hangup-after", "1500"},
     kReceiveHangUpText,
     Buttons::kOk,
     0,
     kReceiveReadErrorText},
    {"RadioClosesItsEndMidSend",
     Direction::kSend,
     {"--hangup-after", "200"},
     "The serial port"},
};

class SerialFaultMatrix : public CloneTransferE2eTest,
                          public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SerialFaultMatrix, ToldDocumentKeptLoopAliveNoSpinning) {
  const FaultCase& c = GetParam();
  const RadioDoc radio = NamedRadio();
  RadioDoc before;
  std::vector<std::string> args;
  if (c.direction == Direction::kReceive) {
    WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
    args = {"out", Path("radio.img")};
    InitRadioDoc(before);  // Get starts from a new document
  } else {
    CurrentDoc() = radio;
    AppSettings().UseTemplate = false;
    args = {"in", Path("received.img")};
    before = radio;
  }
  args.insert(args.end(), c.radio_options.begin(), c.radio_options.end());
  StartRadio(args);
  if (c.buttons == Buttons::kRetryCancel) ui_.Answer(Answer::kCancel);

  LoopTicker ticker(ui_);
  const double cpu_start = CpuMs();
  const Clock::time_point start = Clock::now();
  if (c.direction == Direction::kReceive) {
    ui_.OnDialog("DlgReadFT51", [&](TestDialog& d) {
      if (c.cancel_after_ms > 0) {
        ui_.RunFor(c.cancel_after_ms);
        ASSERT_FALSE(d.ended());
        d.Click(kIdCancel);
      }
      EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
    });
    GetDataCommand();
  } else {
    ui_.OnDialog("DlgWriteFT51", [&](TestDialog& d) {
      d.Click(kIdOk);
      EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kSendTimeoutMs));
    });
    SendDataCommand();
  }
  const double wall_ms =
      std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double cpu_ms = CpuMs() - cpu_start;

  if (c.message == nullptr) {
    EXPECT_TRUE(ui_.messages().empty()) << ui_.messages()[0].text;
  } else {
    ASSERT_FALSE(ui_.messages().empty());
    const std::string& text = ui_.messages()[0].text;
    EXPECT_TRUE(StartsWith(text, c.message) ||
                StartsWith(text, c.other_message))
        << text;
    EXPECT_EQ(ui_.messages()[0].caption, "Communications Error");
    EXPECT_EQ(ui_.messages()[0].buttons, c.buttons);
    if (c.buttons == Buttons::kOk) {
      EXPECT_EQ(ui_.messages()[0].icon, Icon::kError);
    }
  }
  EXPECT_EQ(CurrentDoc(), before);
  RecordProperty("current_doc_intact", CurrentDoc() == before ? "yes" : "no");
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_GT(ticker.deliveries(), wall_ms / 50 / 2);
  EXPECT_LT(ticker.longest_gap_ms(), kLongestGapMs);
  // Kept in the test report (--gtest_output=xml) for the reliability table.
  RecordProperty("cpu_share_percent",
                 std::to_string(100.0 * cpu_ms / wall_ms).substr(0, 5));
  RecordProperty("longest_loop_gap_ms",
                 std::to_string(static_cast<int>(ticker.longest_gap_ms())));
  EXPECT_LT(cpu_ms, wall_ms * kMostCpuShare)
      << cpu_ms << " ms of processor time in " << wall_ms << " ms";
}

INSTANTIATE_TEST_SUITE_P(Faults, SerialFaultMatrix,
                         ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });

// COM1 was set up on a cable that is then unplugged, its device gone (the
// simulator ends and takes its pseudo-terminal with it): the next Get asks
// for the port again, and choosing the vanished one says why it cannot open.
TEST_F(CloneTransferE2eTest, DeviceThatDisappearsAfterSetupIsReportedOnGet) {
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  sim_ = std::make_unique<e2e::RadioSimProcess>(
      std::vector<std::string>{"out", Path("radio.img"), "--start-delay",
                               "600000", "--link", Path("ft51")},
      Path("sim.log"));
  ASSERT_FALSE(sim_->device().empty());
  ui_.settings().Preset("Ports", "COM1", Path("ft51"));
  ASSERT_TRUE(OpenPort(nullptr, kCloneLineSettings));
  sim_->Stop();
  ui_.RunFor(500);  // the operator takes a moment

  RadioDoc fresh;
  InitRadioDoc(fresh);
  ui_.OnDialog("DlgSetupPort", [](TestDialog& d) {
    d.Choose(kPortListId, 1);  // COM1
    d.Click(kIdOk);
  });
  ui_.OnDialog("DlgSetupPort", [](TestDialog& d) { d.Click(kIdCancel); });
  GetDataCommand();

  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text.rfind("COM1: ", 0), 0u)
      << ui_.messages()[0].text;
  EXPECT_NE(ui_.messages()[0].text.find(Path("ft51")), std::string::npos)
      << ui_.messages()[0].text;
  EXPECT_FALSE(IsPortOpen());
  EXPECT_EQ(CurrentDoc(), fresh);
  RecordProperty("current_doc_intact", CurrentDoc() == fresh ? "yes" : "no");
  EXPECT_FALSE(Files().ModifiedFlag);
}

}  // namespace
}  // namespace corvane
