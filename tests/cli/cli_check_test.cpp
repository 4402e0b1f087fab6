// corvane-cli check as a process: the findings for a port, state first, the
// exit status from the worst of them, and the listen and echo tests against
// the simulated radio.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"
#include "clone_e2e_fixture.h"
#include "link/check_connection_dialog.h"

namespace corvane {
namespace {

using cli_test::CliResult;
using cli_test::RunCli;
using e2e::CloneTransferE2eTest;
using e2e::WriteFile;
using ::testing::HasSubstr;
using ::testing::Not;

// A run that outlasts this comes back from Wait with status -1 and is killed when RunCli returns,
// so a hang shows up as a wrong exit status. It has to stay well above the longest listen asked
// for here, 15 s.
constexpr int kCliTimeoutMs = 40000;

// Ties the simulated radio and the tool to one test folder: dir_ is the home of each run, so the
// settings, the data and the caught output of a test stay under it.
class CliCheckTest : public CloneTransferE2eTest {
 protected:
  // Keeps the simulator in sim_, so that it outlives the call and goes on serving the device while
  // the tool runs. A second call replaces the first radio. Callers check the returned device for
  // empty before they use it.
  std::string Simulator(const std::vector<std::string>& args) {
    sim_ = std::make_unique<e2e::RadioSimProcess>(args, Path("sim.log"));
    return sim_->device();
  }
  CliResult Cli(const std::vector<std::string>& args) {
    return RunCli(args, dir_, kCliTimeoutMs);
  }
};

// Every line of the output starts with a state.
void ExpectStateFirst(const std::string& out) {
  // Splits by hand to see each line whole. The three states are padded to nine columns ("fine" and
  // five spaces, "problem" and two), so the padding is checked along with the word.
  std::size_t start = 0;
  int lines = 0;
  while (start < out.size()) {
    // On a last line without a newline, end is npos; substr cuts the huge length down to the rest
    // of the text, and the break below ends the loop.
    const std::size_t end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    EXPECT_TRUE(line.rfind("fine     ", 0) == 0 ||
                line.rfind("warning  ", 0) == 0 ||
                line.rfind("problem  ", 0) == 0)
        << line;
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Without this, empty output would pass, since the loop would check nothing. At least four
  // findings are expected.
  EXPECT_GT(lines, 3);
}

// The radio is off but the line echoes, so what the tool sends comes back to it. The prompt for
// the operator is looked for in err, the findings in out: the two streams must not mix, or
// ExpectStateFirst would meet a line without a state.
TEST_F(CliCheckTest, AWorkingPortEndsWithZeroAndTheEchoTestHearsTheEcho) {
  const std::string device = Simulator({"off", "--echo"});
  ASSERT_FALSE(device.empty());
  const CliResult cli = Cli({"check", "--port", device, "--echo"});
  EXPECT_EQ(cli.status, 0) << cli.out << cli.err;
  ExpectStateFirst(cli.out);
  EXPECT_THAT(cli.out,
              HasSubstr("fine     Port: " + device + " is named directly."));
  EXPECT_THAT(cli.out, HasSubstr("fine     Echo test: Echoing: the 16 bytes "
                                 "sent came back unchanged."));
  EXPECT_THAT(cli.err, HasSubstr("Echo test: with the radio off"));
}

TEST_F(CliCheckTest, TheListenTestHearsTheRadio) {
  WriteFile(Path("radio.img"), NamedRadio().Image(), kCloneImageSize);
  // The delay gives the tool time to open the port and begin to listen before the stream starts;
  // the 15 s of listening then leave ample room for the data.
  const std::string device =
      Simulator({"out", Path("radio.img"), "--start-delay", "1000"});
  ASSERT_FALSE(device.empty());
  const CliResult cli = Cli({"check", "--port", device, "--listen", "15"});
  EXPECT_EQ(cli.status, 0) << cli.out << cli.err;
  EXPECT_THAT(cli.err, HasSubstr("Put the radio in clone Out mode and start "
                                 "sending now"));
  EXPECT_THAT(cli.out, HasSubstr("fine     Listen test: Heard 3870 bytes"));
}

// The two tests disagree on purpose: silence is a problem for the listen test but fine for the
// echo test. The exit status is still 3, because one fine finding does not outweigh a problem.
TEST_F(CliCheckTest, ASilentRadioIsAProblem) {
  const std::string device = Simulator({"off"});
  ASSERT_FALSE(device.empty());
  const CliResult cli =
      Cli({"check", "--port", device, "--listen", "1", "--echo"});
  EXPECT_EQ(cli.status, 3) << cli.out;
  EXPECT_THAT(cli.out, HasSubstr("problem  Listen test: Nothing was heard"));
  EXPECT_THAT(cli.out, HasSubstr("fine     Echo test: Silent"));
}

TEST_F(CliCheckTest, AMissingDeviceOrAFileAsThePortEndsWithThree) {
  CliResult cli = Cli({"check", "--port", Path("ttyUSB7")});
  EXPECT_EQ(cli.status, 3);
  EXPECT_THAT(cli.out, HasSubstr("problem  Device: " + Path("ttyUSB7") +
                                 " does not exist"));

  // This path exists, unlike the one above, so the check must look at what kind of file it is. The
  // echo test is asked for because it is the one that would send bytes to the port.
  WriteFile(Path("radio.rdf"), NamedRadio().data(), kRadioDocSize);
  cli = Cli({"check", "--port", Path("radio.rdf"), "--echo"});
  EXPECT_EQ(cli.status, 3);
  EXPECT_THAT(cli.out, HasSubstr("problem  Device: " + Path("radio.rdf") +
                                 " is a regular file, not a serial device."));
  // Nothing is written to a file given as the port.
  EXPECT_THAT(cli.out, Not(HasSubstr("Echo test: Echoing")));
}

TEST_F(CliCheckTest, WithoutAPortTheSettingsChooseOne) {
  const std::string device = Simulator({"off"});
  ASSERT_FALSE(device.empty());
  // Com picks the number and [Ports] maps it to a device: Com=3 leads to COM3, and COM3 to the
  // simulator.
  const std::string ini = "[Corvane]\nCom=3\n[Ports]\nCOM3=" + device + "\n";
  // SettingsFileUnder only builds the path, so the folder is made first.
  std::filesystem::create_directories(dir_ + "/config/corvane");
  WriteFile(cli_test::SettingsFileUnder(dir_),
            reinterpret_cast<const std::uint8_t*>(ini.data()),
            static_cast<int>(ini.size()));
  CliResult cli = Cli({"check"});
  EXPECT_EQ(cli.status, 0) << cli.out;
  EXPECT_THAT(cli.out, HasSubstr("fine     Port: COM3 is " + device));

  // The lower-case name finds the same entry, and the finding shows it as COM3.
  cli = Cli({"check", "--port", "com3"});
  EXPECT_THAT(cli.out, HasSubstr("fine     Port: COM3 is " + device));
}

// A Get that hears nothing, and a port that does not open, say that the
// check can look for the cause.
TEST_F(CliCheckTest, TheGetsFailuresPointToTheCheck) {
  const std::string device = Simulator({"off"});
  ASSERT_FALSE(device.empty());
  // The port opens here and only the radio is silent, which ends with 4. The second run below
  // fails at the port itself and ends with 3.
  CliResult cli =
      Cli({"get", "--port", device, "-o", Path("out.rdf"), "--wait", "1"});
  EXPECT_EQ(cli.status, 4);
  EXPECT_THAT(cli.err, HasSubstr("The radio did not start sending within 1 "
                                 "s.\ncorvane-cli: corvane-cli check --listen "
                                 "30, with the same --port, can look for the "
                                 "cause."));
  cli = Cli({"get", "--port", Path("ttyUSB9"), "-o", Path("out.rdf")});
  EXPECT_EQ(cli.status, 3);
  EXPECT_THAT(cli.err, HasSubstr("No such device.\n  Radio > Check Connection "
                                 "(corvane-cli check) can look for the "
                                 "cause."));
}

// No simulator is started: each of these lines is refused with status 1 for its arguments alone.
// In turn they give a time of zero, a value to a plain switch, a file to a command that takes
// none, and the check's own switch to get.
TEST_F(CliCheckTest, ItsOptionsAreChecked) {
  EXPECT_EQ(Cli({"check", "--listen", "0"}).status, 1);
  EXPECT_EQ(Cli({"check", "--echo=yes"}).status, 1);
  EXPECT_EQ(Cli({"check", "file.rdf"}).status, 1);
  EXPECT_EQ(Cli({"get", "--port", "COM1", "-o", "x.rdf", "--echo"}).status, 1);
  const CliResult help = Cli({"check", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("Usage: corvane-cli check [--port PORT] "
                                  "[--listen SECONDS] [--echo]"));
}

// The window's Check Connection and the tool give the same findings for the
// same port, the echo test's among them.
TEST_F(CliCheckTest, TheWindowAndTheToolGiveTheSameFindings) {
  // Both sides look at this one device, the window first. Its port is closed before the tool
  // starts, so that the two never hold the line together.
  const std::string device = Simulator({"off", "--echo"});
  ASSERT_FALSE(device.empty());
  ui_.settings().Preset("Ports", "COM1", device);
  // The check starts with the port already open, so that the test can see it handed back
  // afterwards.
  ASSERT_TRUE(OpenPort(nullptr, kCloneLineSettings).ok());
  std::vector<std::string> window;
  // The handler has to be in place before CheckConnectionCommand, which brings up the dialog. It
  // reads the list after the click on the echo test, so that finding is included, and then cancels
  // to let the command return.
  ui_.OnDialog(kCheckConnectionDialog, [&](TestDialog& d) {
    d.Click(kCheckEchoId);
    for (int i = 0; i < d.EntryCount(kCheckFindingsId); ++i)
      window.push_back(d.EntryText(kCheckFindingsId, i));
    d.Click(kIdCancel);
  });
  CheckConnectionCommand();
  EXPECT_TRUE(IsPortOpen());  // taken again after the check
  ClosePort();

  // The tool is a separate process and reads its settings from the file, so the mapping preset for
  // the window is written again. Both use the name COM1, or the Port findings would differ in
  // their text.
  const std::string ini = "[Ports]\nCOM1=" + device + "\n";
  std::filesystem::create_directories(dir_ + "/config/corvane");
  WriteFile(cli_test::SettingsFileUnder(dir_),
            reinterpret_cast<const std::uint8_t*>(ini.data()),
            static_cast<int>(ini.size()));
  const CliResult cli = Cli({"check", "--port", "COM1", "--echo"});
  std::vector<std::string> tool;
  // A final newline adds no empty entry: start then equals the size and the loop ends. An extra
  // entry would make the two lists unequal.
  std::size_t start = 0;
  while (start < cli.out.size()) {
    const std::size_t end = cli.out.find('\n', start);
    tool.push_back(cli.out.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Two empty lists would be equal too, so the window must have given at least six findings before
  // the comparison means anything.
  ASSERT_GT(window.size(), 5u);
  EXPECT_EQ(window, tool);
  EXPECT_THAT(window.back(), HasSubstr("Echo test: Echoing"));
}

}  // namespace
}  // namespace corvane
