// The line tests and transfers through a pseudo-terminal and the simulated
// radio: the listen test hears the radio, the echo test tells an echoing
// cable from a silent one, and Get and Send deliver the same bytes over a
// cable that echoes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "clone_e2e_fixture.h"
#include "link/clone_commands.h"
#include "link/connection_check.h"
#include "link/connection_request.h"
#include "link/line_tests.h"
#include "link/serial_port.h"
#include "session/documents.h"

namespace corvane {
namespace {

using e2e::Bytes;
using e2e::CloneTransferE2eTest;
using e2e::ImageOf;
using e2e::kReceiveTimeoutMs;
using e2e::kSendTimeoutMs;
using e2e::ReadFile;
using e2e::WriteFile;
using ::testing::HasSubstr;

// Time for the line tests from the real-time event loop.
class RealTimeHost : public LineTestHost {
 public:
  explicit RealTimeHost(e2e::RealTimeUi& ui) : ui_(ui) {}
  // Waiting runs the UI event loop for the given time, so real milliseconds pass while events are
  // still handled. The result is true whatever happened in the loop.
  bool Wait(int ms) override {
    ui_.RunFor(ms);
    return true;
  }
  // The steady clock does not jump when the system time is set. Its start point is arbitrary, so
  // only the difference of two readings means anything.
  long long NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

 private:
  // Held by reference, so the UI must outlive this host.
  e2e::RealTimeUi& ui_;
};

// Line tests get the driver and a device path and work on a port this fixture has not opened. The
// transfer tests go through StartRadio, which also maps COM1 and opens it.
class ConnectionE2eTest : public CloneTransferE2eTest {
 protected:
  // The simulator without opening the port: the line tests open it.
  std::string Simulator(const std::vector<std::string>& args) {
    sim_ = std::make_unique<e2e::RadioSimProcess>(args, Path("sim.log"));
    // Empty when the simulator did not start. A gtest ASSERT needs a void function, so each caller
    // checks the path before using it.
    return sim_->device();
  }
  // Declared in the derived class, so it is built after the base's ui_ and destroyed before it.
  RealTimeHost host_{ui_};
};

TEST_F(ConnectionE2eTest, TheListenTestHearsTheRadio) {
  const RadioDoc radio = NamedRadio();
  // The image file has to exist before the simulator is started with its path.
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  const std::string device =
      Simulator({"out", Path("radio.img"), "--start-delay", "300"});
  ASSERT_FALSE(device.empty());
  const ConnectionFinding finding = ListenTest(driver_, device, 15, host_);
  EXPECT_EQ(finding.state, FindingState::kFine) << finding.text;
  // 3870 is the image of 3869 bytes plus one checksum byte. The stream takes about 4.4 s, so the
  // match stops after the whole second and leaves the fraction open.
  EXPECT_THAT(finding.text, HasSubstr("Heard 3870 bytes in 4."));
  EXPECT_THAT(finding.text, HasSubstr("an image and its checksum"));
}

// A pseudo-terminal carries no framing errors: the simulator's power-on
// glitch arrives as one byte more than the image, which the test reports.
TEST_F(ConnectionE2eTest, TheListenTestReportsTheGlitch) {
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  const std::string device =
      Simulator({"out", Path("radio.img"), "--start-delay", "300", "--glitch"});
  ASSERT_FALSE(device.empty());
  const ConnectionFinding finding = ListenTest(driver_, device, 15, host_);
  EXPECT_EQ(finding.state, FindingState::kWarning) << finding.text;
  // 3870 expected bytes and the one from the glitch make 3871, which is a warning and not a
  // problem.
  EXPECT_THAT(finding.text, HasSubstr("Heard 3871 bytes"));
  EXPECT_THAT(finding.text,
              HasSubstr("1 byte more than an image and its checksum: a "
                        "glitch"));
}

TEST_F(ConnectionE2eTest, TheListenTestHearsNothingFromARadioThatIsOff) {
  const std::string device = Simulator({"off"});
  ASSERT_FALSE(device.empty());
  // The short limit of 2 is waited out in full here, and it returns in the text as "in 2.".
  const ConnectionFinding finding = ListenTest(driver_, device, 2, host_);
  EXPECT_EQ(finding.state, FindingState::kProblem);
  EXPECT_THAT(finding.text, HasSubstr("Nothing was heard in 2."));
}

TEST_F(ConnectionE2eTest, TheEchoTestTellsAnEchoingCableFromASilentOne) {
  std::string device = Simulator({"off", "--echo"});
  ASSERT_FALSE(device.empty());
  ConnectionFinding finding = EchoTest(driver_, device, host_);
  EXPECT_EQ(finding.state, FindingState::kFine);
  EXPECT_THAT(finding.text, HasSubstr("Echoing: the 16 bytes sent came back "
                                      "unchanged."));
  // Ends the echoing simulator first. Assigning a new one over it would start the second process
  // before the first was destroyed.
  sim_.reset();

  device = Simulator({"off"});
  ASSERT_FALSE(device.empty());
  finding = EchoTest(driver_, device, host_);
  // Both kinds of cable count as fine, so only the text tells the two outcomes apart.
  EXPECT_EQ(finding.state, FindingState::kFine);
  EXPECT_THAT(finding.text, HasSubstr("Silent: nothing of the 16 bytes"));
}

TEST_F(ConnectionE2eTest, TheCheckOfThePseudoTerminalFindsNoProblem) {
  const std::string device = Simulator({"off"});
  ASSERT_FALSE(device.empty());
  const std::vector<ConnectionFinding> findings =
      CheckConnectionHere(RequestForPortName(device), &driver_);
  // Joined into one string, the findings can be matched in any order, and a failed match prints
  // the whole report.
  std::string lines;
  for (const ConnectionFinding& finding : findings)
    lines += FindingLine(finding) + "\n";
  EXPECT_THAT(
      lines, HasSubstr("fine     Device: " + device + " is a pseudo-terminal"));
  EXPECT_THAT(lines, HasSubstr("fine     Line settings: " + device +
                               " accepts the clone settings"));
  EXPECT_THAT(lines, HasSubstr("fine     Permission: You may open " + device));
  EXPECT_THAT(lines, HasSubstr("fine     In use: No other program of yours "
                               "has " +
                               device + " open."));
}

TEST_F(ConnectionE2eTest, AGetOverAnEchoingCableDeliversTheRadiosImage) {
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "500", "--echo"});
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    // Nothing is clicked: the dialog has to end by itself within the time limit.
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
  });
  GetDataCommand();
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(ImageOf(CurrentDoc()), ImageOf(radio));
}

TEST_F(ConnectionE2eTest, ASendOverAnEchoingCableDeliversTheImage) {
  CurrentDoc() = NamedRadio();
  // With the template on, the merge would change the bytes sent, and they would no longer equal
  // the document's image.
  AppSettings().UseTemplate = false;
  StartRadio({"in", Path("got.img"), "--echo"});
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kSendTimeoutMs));
  });
  ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
  SendDataCommand();
  EXPECT_TRUE(ui_.messages().empty());
  // Waiting for the exit comes before reading got.img, since the simulator ends only once it has
  // the image and the checksum.
  EXPECT_EQ(sim_->Wait(5000), 0) << sim_->Output();
  EXPECT_THAT(sim_->Output(), HasSubstr("checksum ok"));
  // The expected image is built afresh, so it does not depend on what the send left in CurrentDoc.
  EXPECT_EQ(ReadFile(Path("got.img")), ImageOf(NamedRadio()));
}

}  // namespace
}  // namespace corvane
