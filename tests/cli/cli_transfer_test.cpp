// corvane-cli get and send against the simulated FT-51 on a pseudo-terminal,
// beside the window's own Get and Send on the same radio: the same bytes
// arrive, the failures end with their exit status and message, and no
// output file is left behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli_process.h"
#include "clone_e2e_fixture.h"
#include "document/rdf_file.h"
#include "link/clone_commands.h"
#include "link/clone_receiver.h"
#include "link/template_fields.h"
#include "locale_environment.h"
#include "model/channel_summary.h"
#include "session/documents.h"

namespace corvane {
namespace {

using cli_test::CliProcess;
using cli_test::CliResult;
using cli_test::RunCli;
using e2e::Bytes;
using e2e::CloneTransferE2eTest;
using e2e::ImageOf;
using e2e::LoggedBytes;
using e2e::ReadFile;
using e2e::WriteFile;

constexpr int kCliTimeoutMs = 40000;
// The radio starts sending this long after the tool opened the port: after
// the pause that follows the open and the arming of the receive, as an
// operator starts it after reading the instructions. Bytes that come before
// the receive is armed are discarded, as in the window.
constexpr const char* kRadioStarts = "1000";

class CliTransferTest : public CloneTransferE2eTest {
 protected:
  // A radio in "out" mode with `image`, and its device.
  std::string RadioSending(const RadioDoc& radio,
                           std::vector<std::string> options) {
    WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
    std::vector<std::string> args = {"out", Path("radio.img")};
    args.insert(args.end(), options.begin(), options.end());
    return StartSimulator(args);
  }
  std::string StartSimulator(const std::vector<std::string>& args) {
    sim_ = std::make_unique<e2e::RadioSimProcess>(args, Path("sim.log"));
    return sim_->device();
  }
  CliResult Cli(const std::vector<std::string>& args) {
    return RunCli(args, dir_, kCliTimeoutMs);
  }
  // The settings file the tool finds.
  void WriteSettings(const std::string& text) {
    std::filesystem::create_directories(dir_ + "/config/corvane");
    WriteFile(cli_test::SettingsFileUnder(dir_),
              reinterpret_cast<const std::uint8_t*>(text.data()),
              static_cast<int>(text.size()));
  }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(Path(name));
  }
  std::vector<std::string> Backups() const {
    std::vector<std::string> found;
    const std::string dir = dir_ + "/data/corvane/backups";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
      found.push_back(entry.path().string());
    return found;
  }
};

TEST_F(CliTransferTest, GetWritesWhatTheWindowsGetMakesOfTheSameRadio) {
  const RadioDoc radio = NamedRadio();
  // The window: Get, then the summary that Save As builds.
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "500"});
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, 20000));
  });
  GetDataCommand();
  ASSERT_TRUE(ui_.messages().empty());
  RadioDoc window = CurrentDoc();
  BuildChannelSummary(window);
  ClosePort();

  const std::string device =
      RadioSending(radio, {"--start-delay", kRadioStarts});
  const CliResult cli =
      Cli({"get", "--port", device, "-o", Path("from-cli.rdf")});
  EXPECT_EQ(cli.status, 0) << cli.err;
  const Bytes file = ReadFile(Path("from-cli.rdf"));
  EXPECT_EQ(file, Bytes(window.data(), window.data() + kRadioDocSize));
  // The names decoded from the radio's display codes are in the file.
  RadioDoc read;
  ASSERT_TRUE(ReadRdfFile(read, Path("from-cli.rdf")).ok());
  EXPECT_STREQ(AlphaTextAt(read, ChannelIndex(Side::kLeft, 1)), "REPEATER");
  // The operator was told what to do on the radio, and a backup is kept.
  EXPECT_NE(cli.err.find("Press the FT51 Up Arrow key."), std::string::npos);
  const std::vector<std::string> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_NE(backups[0].find("read"), std::string::npos);
}

TEST_F(CliTransferTest, SendDeliversWhatTheWindowsSendDeliversWithTemplate) {
  const RadioDoc doc = NamedRadio();
  RadioDoc template_doc;
  InitRadioDoc(template_doc);
  for (int i = 0; i < kCloneImageSize; ++i)
    template_doc.Image()[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 13));
  WriteFile(Path("template.rdf"), template_doc.data(), kRadioDocSize);
  WriteFile(Path("doc.rdf"), doc.data(), kRadioDocSize);

  // The window's Send with the template.
  CurrentDoc() = doc;
  AppSettings().TemplateFile = Path("template.rdf");
  AppSettings().UseTemplate = true;
  StartRadio({"in", Path("window.img")});
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, 30000));
  });
  ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
  SendDataCommand();
  ASSERT_EQ(sim_->Wait(5000), 0);
  ClosePort();

  const std::string device =
      StartSimulator({"in", Path("cli.img"), "--log", Path("in.log")});
  const CliResult cli = Cli({"send", Path("doc.rdf"), "--port", device,
                             "--template", Path("template.rdf")});
  EXPECT_EQ(cli.status, 0) << cli.err;
  EXPECT_EQ(sim_->Wait(5000), 0);
  EXPECT_NE(sim_->Output().find("checksum ok"), std::string::npos);
  const Bytes sent = ReadFile(Path("cli.img"));
  EXPECT_EQ(sent, ReadFile(Path("window.img")));
  Bytes expected = ImageOf(doc);
  ApplyTemplate(expected.data(), template_doc.Image());
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(LoggedBytes(Path("in.log")), kCloneImageSize + 1);
  // How to read the radio's reaction, as the completion dialog tells it.
  EXPECT_NE(cli.err.find("If the FT51 automatically powered down"),
            std::string::npos);
  EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(CliTransferTest, SendWithoutTemplateDeliversTheFilesImage) {
  const RadioDoc doc = NamedRadio();
  WriteFile(Path("doc.rdf"), doc.data(), kRadioDocSize);
  // The settings switch the template on with a file that is not there:
  // --no-template overrides them for this send.
  WriteSettings("[Corvane]\nUseTemplate=1\nTemplateFile=/nonexistent.rdf\n");
  const std::string device = StartSimulator({"in", Path("cli.img")});
  const CliResult cli =
      Cli({"send", Path("doc.rdf"), "--port", device, "--no-template"});
  EXPECT_EQ(cli.status, 0) << cli.err;
  EXPECT_EQ(sim_->Wait(5000), 0);
  EXPECT_NE(sim_->Output().find("checksum ok"), std::string::npos);
  EXPECT_EQ(ReadFile(Path("cli.img")), ImageOf(doc));
}

TEST_F(CliTransferTest, SendWithAMissingTemplateSendsNothing) {
  const RadioDoc doc = NamedRadio();
  WriteFile(Path("doc.rdf"), doc.data(), kRadioDocSize);
  const std::string device =
      StartSimulator({"in", Path("cli.img"), "--log", Path("in.log")});
  const CliResult cli = Cli({"send", Path("doc.rdf"), "--port", device,
                             "--template", Path("missing.rdf")});
  EXPECT_EQ(cli.status, 2);
  EXPECT_NE(cli.err.find("Cannot open file:\n  " + Path("missing.rdf")),
            std::string::npos)
      << cli.err;
  EXPECT_EQ(LoggedBytes(Path("in.log")), 0);
}

TEST_F(CliTransferTest, SendWithTheTemplateOnButNoneSetSendsNothing) {
  WriteFile(Path("doc.rdf"), NamedRadio().data(), kRadioDocSize);
  // UseTemplate is on by default, and no TemplateFile is set.
  const std::string device =
      StartSimulator({"in", Path("cli.img"), "--log", Path("in.log")});
  const CliResult cli = Cli({"send", Path("doc.rdf"), "--port", device});
  EXPECT_EQ(cli.status, 2);
  EXPECT_NE(cli.err.find("No template file specified."), std::string::npos)
      << cli.err;
  EXPECT_NE(cli.err.find("--template FILE"), std::string::npos) << cli.err;
  EXPECT_EQ(LoggedBytes(Path("in.log")), 0);
}

struct ReceiveFault {
  const char* name;
  std::vector<std::string> radio_options;
  std::vector<std::string> cli_options;
  int status;
  std::vector<std::string> messages;  // any one of them
};

class CliReceiveFaultTest : public CliTransferTest,
                            public ::testing::WithParamInterface<ReceiveFault> {
};

TEST_P(CliReceiveFaultTest, EndsWithItsStatusAndMessageAndNoFile) {
  const ReceiveFault& fault = GetParam();
  const std::string device = RadioSending(NamedRadio(), fault.radio_options);
  std::vector<std::string> args = {"get", "--port", device, "-o",
                                   Path("out.rdf")};
  args.insert(args.end(), fault.cli_options.begin(), fault.cli_options.end());
  const CliResult cli = Cli(args);
  EXPECT_EQ(cli.status, fault.status) << cli.err;
  bool told = false;
  for (const std::string& message : fault.messages)
    told = told || cli.err.find(message) != std::string::npos;
  const Bytes radio_said = ReadFile(Path("sim.log"));
  EXPECT_TRUE(told) << cli.err << "the radio:\n"
                    << std::string(radio_said.begin(), radio_said.end());
  EXPECT_FALSE(Exists("out.rdf"));
  EXPECT_TRUE(Backups().empty());
  // Nothing beside the target either: no temporary file was left.
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().string().find("out.rdf"), std::string::npos)
        << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CliReceiveFaultTest,
    ::testing::Values(
        ReceiveFault{"silent radio",
                     {"--start-delay", "100000000"},
                     {"--wait", "1"},
                     4,
                     {"The radio did not start sending within 1 s."}},
        ReceiveFault{"stopped stream",
                     {"--start-delay", kRadioStarts, "--stop-after", "2000"},
                     {},
                     4,
                     {"Communications Error: Receive Timeout"}},
        ReceiveFault{"wrong checksum",
                     {"--start-delay", kRadioStarts, "--bad-checksum"},
                     {},
                     4,
                     {"Communications Error: Receive Checksum Failed"}},
        ReceiveFault{"wrong checksum, retried once",
                     {"--start-delay", kRadioStarts, "--bad-checksum"},
                     {"--retries", "1", "--wait", "1"},
                     4,
                     {"Retrying (0 more allowed).\ncorvane-cli: The radio "
                      "did not start sending within 1 s."}},
        ReceiveFault{
            "pulled cable",
            {"--start-delay", kRadioStarts, "--hangup-after", "1500"},
            {},
            3,
            {"Communications Error: The serial port stopped responding",
             "Communications Error: The serial port could not be read"}}));

TEST_F(CliTransferTest, SendCutByThePulledCableEndsWithThePortStatus) {
  WriteFile(Path("doc.rdf"), NamedRadio().data(), kRadioDocSize);
  const std::string device =
      StartSimulator({"in", Path("cli.img"), "--hangup-after", "500"});
  const CliResult cli =
      Cli({"send", Path("doc.rdf"), "--port", device, "--no-template"});
  EXPECT_EQ(cli.status, 3) << cli.err;
  EXPECT_NE(cli.err.find("Communications Error: The serial port stopped "
                         "responding"),
            std::string::npos)
      << cli.err;
  EXPECT_EQ(cli.err.find("automatically powered down"), std::string::npos);
}

TEST_F(CliTransferTest, PortThatCannotBeOpenedEndsWithThePortStatus) {
  const CliResult cli =
      Cli({"get", "--port", Path("no-such-device"), "-o", Path("out.rdf")});
  EXPECT_EQ(cli.status, 3);
  // Named as it was given, and called missing rather than unsupported.
  EXPECT_NE(cli.err.find("corvane-cli: " + Path("no-such-device") +
                         ": No such device.\n"),
            std::string::npos)
      << cli.err;
  EXPECT_EQ(cli.err.find("COM1"), std::string::npos) << cli.err;
  EXPECT_FALSE(Exists("out.rdf"));
}

TEST_F(CliTransferTest, ComPortIsTakenFromTheSettings) {
  const std::string device =
      RadioSending(NamedRadio(), {"--start-delay", kRadioStarts});
  const std::string ini = "[Ports]\nCOM4=" + device + "\n";
  WriteSettings(ini);
  const CliResult cli = Cli({"get", "--port", "COM4", "-o", Path("out.rdf")});
  EXPECT_EQ(cli.status, 0) << cli.err;
  RadioDoc read;
  ASSERT_TRUE(ReadRdfFile(read, Path("out.rdf")).ok());
  EXPECT_EQ(ImageOf(read), ImageOf(NamedRadio()));
  // The tool leaves the settings file as it was.
  const Bytes after = ReadFile(cli_test::SettingsFileUnder(dir_));
  EXPECT_EQ(std::string(after.begin(), after.end()), ini);
}

TEST_F(CliTransferTest, CtrlCDuringAGetWritesNothingAndEndsWith130) {
  const std::string device =
      RadioSending(NamedRadio(), {"--start-delay", kRadioStarts});
  CliProcess cli({"get", "--port", device, "-o", Path("out.rdf")}, dir_);
  // In the middle of the stream.
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  cli.Signal(SIGINT);
  const CliResult result = cli.Wait(kCliTimeoutMs);
  EXPECT_EQ(result.status, 130) << result.err;
  EXPECT_FALSE(Exists("out.rdf"));
  EXPECT_TRUE(Backups().empty());
  // One line says what the interrupt left, as the last line.
  const std::string line = "corvane-cli: interrupted; nothing was written\n";
  ASSERT_GE(result.err.size(), line.size()) << result.err;
  EXPECT_EQ(result.err.substr(result.err.size() - line.size()), line)
      << result.err;
  EXPECT_EQ(result.err.find(line), result.err.rfind(line));
}

TEST_F(CliTransferTest, CtrlCDuringASendStopsTheStream) {
  WriteFile(Path("doc.rdf"), NamedRadio().data(), kRadioDocSize);
  const std::string device =
      StartSimulator({"in", Path("cli.img"), "--log", Path("in.log")});
  CliProcess cli({"send", Path("doc.rdf"), "--port", device, "--no-template"},
                 dir_);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  cli.Signal(SIGINT);
  const CliResult result = cli.Wait(kCliTimeoutMs);
  EXPECT_EQ(result.status, 130) << result.err;
  // The radio got part of the image only.
  EXPECT_EQ(sim_->Stop(), 2);
  const long delivered = LoggedBytes(Path("in.log"));
  EXPECT_GT(delivered, 0);
  EXPECT_LT(delivered, kCloneImageSize + 1);
  EXPECT_TRUE(Backups().empty());
  const std::string line =
      "corvane-cli: interrupted; the radio did not receive the whole image\n";
  ASSERT_GE(result.err.size(), line.size()) << result.err;
  EXPECT_EQ(result.err.substr(result.err.size() - line.size()), line)
      << result.err;
  EXPECT_EQ(result.err.find(line), result.err.rfind(line));
}

// A target that cannot take the file is refused before the port is opened,
// so that nobody waits for the whole read to learn it: the port named here
// does not exist, and it is never tried.
TEST_F(CliTransferTest, GetOntoAPathThatCannotTakeAFileFailsAtOnce) {
  std::filesystem::create_directories(Path("folder"));
  WriteFile(Path("plain-file"), NamedRadio().data(), 1);
  const struct {
    std::string target;
    std::string reason;
  } cases[] = {
      {Path("folder"), "Is a directory"},
      {Path("missing/out.rdf"), "No such file or directory"},
      {Path("plain-file/out.rdf"), "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const CliResult cli =
        Cli({"get", "--port", Path("no-such-device"), "-o", c.target});
    EXPECT_EQ(cli.status, 2) << cli.err;
    EXPECT_NE(cli.err.find("corvane-cli: Cannot create file:\n  " + c.target +
                           "\n  " + c.reason + "\n"),
              std::string::npos)
        << cli.err;
    EXPECT_EQ(cli.err.find("No such device"), std::string::npos) << cli.err;
    EXPECT_TRUE(Backups().empty());
  }
}

// The output folder goes away while the radio sends: the read is kept as
// a backup before the output file is tried, and the tool says where.
TEST_F(CliTransferTest, AReadThatCannotBeSavedIsKeptAsABackup) {
  std::filesystem::create_directories(Path("gone"));
  const std::string device =
      RadioSending(NamedRadio(), {"--start-delay", kRadioStarts});
  CliProcess cli({"get", "--port", device, "-o", Path("gone/out.rdf")}, dir_);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  std::filesystem::remove_all(Path("gone"));
  const CliResult result = cli.Wait(kCliTimeoutMs);
  EXPECT_EQ(result.status, 2) << result.err;
  const std::vector<std::string> backups = Backups();
  ASSERT_EQ(backups.size(), 1u) << result.err;
  RadioDoc kept;
  ASSERT_TRUE(ReadRdfFile(kept, backups[0]).ok());
  EXPECT_EQ(ImageOf(kept), ImageOf(NamedRadio()));
  EXPECT_NE(result.err.find("Cannot create file:\n  " + Path("gone/out.rdf")),
            std::string::npos)
      << result.err;
  EXPECT_NE(
      result.err.find("The radio's image was kept in " + backups[0] + "."),
      std::string::npos)
      << result.err;
}

TEST_F(CliTransferTest, ADevicePathIsNamedAsGiven) {
  const CliResult cli =
      Cli({"get", "--port", "/dev/null", "-o", Path("out.rdf")});
  EXPECT_EQ(cli.status, 3) << cli.err;
  EXPECT_NE(cli.err.find("corvane-cli: /dev/null: Unsupported device.\n  "
                         "not a serial device"),
            std::string::npos)
      << cli.err;
  EXPECT_EQ(cli.err.find("COM1"), std::string::npos) << cli.err;
  // A COMn keeps its name, with its device below it.
  WriteSettings("[Ports]\nCOM4=" + Path("no-such-device") + "\n");
  const CliResult com = Cli({"get", "--port", "COM4", "-o", Path("out.rdf")});
  EXPECT_EQ(com.status, 3) << com.err;
  EXPECT_NE(com.err.find("corvane-cli: COM4: Unsupported device.\n  " +
                         Path("no-such-device")),
            std::string::npos)
      << com.err;
}

// corvane-cli send, then verify against the radio that received the image:
// the same image back exits 0 with the one line, one byte changed by the
// radio exits 5 with that line, and verify FILE compares with the image
// send would build from FILE.
TEST_F(CliTransferTest, VerifyAfterASendFindsWhatTheRadioHolds) {
  const RadioDoc doc = NamedRadio();
  WriteFile(Path("doc.rdf"), doc.data(), kRadioDocSize);
  std::string device = StartSimulator({"in", Path("radio.img")});
  const CliResult sent =
      Cli({"send", Path("doc.rdf"), "--port", device, "--no-template"});
  ASSERT_EQ(sent.status, 0) << sent.err;
  ASSERT_EQ(sim_->Wait(5000), 0);

  // The radio sends back what it got: the image last sent.
  device =
      StartSimulator({"out", Path("radio.img"), "--start-delay", kRadioStarts});
  const CliResult same = Cli({"verify", "--port", device});
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, "The radio holds exactly what was sent.\n");

  // One byte the radio changed, against the image last sent and against
  // the file's image as send builds it.
  Bytes changed = ReadFile(Path("radio.img"));
  ASSERT_EQ(changed.size(), static_cast<std::size_t>(kCloneImageSize));
  changed[0xD60] ^= 0x01;
  WriteFile(Path("changed.img"), changed.data(), kCloneImageSize);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"verify", "--port"},
        std::vector<std::string>{"verify", Path("doc.rdf"), "--no-template",
                                 "--port"}}) {
    SCOPED_TRACE(args.size());
    device = StartSimulator(
        {"out", Path("changed.img"), "--start-delay", kRadioStarts});
    std::vector<std::string> line = args;
    line.push_back(device);
    const CliResult different = Cli(line);
    EXPECT_EQ(different.status, 5) << different.err;
    EXPECT_EQ(different.out,
              "1 byte outside the edited fields differs: 0xD60\n");
  }
  // The send and each read are kept.
  EXPECT_EQ(Backups().size(), 4u);
}

TEST_F(CliTransferTest, VerifyWithoutASendReadsNothing) {
  WriteFile(Path("radio.img"), NamedRadio().Image(), kCloneImageSize);
  const std::string device =
      StartSimulator({"out", Path("radio.img"), "--start-delay", "0"});
  const CliResult cli = Cli({"verify", "--port", device});
  EXPECT_EQ(cli.status, 2) << cli.err;
  EXPECT_NE(cli.err.find("No image sent to the radio is kept yet."),
            std::string::npos)
      << cli.err;
  EXPECT_TRUE(Backups().empty());
}

// verify in German: the one line of a radio that holds what it should, the
// line of a byte it changed, and the message when no send is kept, each in
// the operator's language.
TEST_F(CliTransferTest, VerifyTellsInTheOperatorsLanguage) {
  const Environment german(
      std::map<std::string, std::string>{{"LANGUAGE", "de"}});
  const RadioDoc doc = NamedRadio();
  WriteFile(Path("doc.rdf"), doc.data(), kRadioDocSize);
  std::string device = RadioSending(doc, {"--start-delay", kRadioStarts});
  const CliResult same =
      Cli({"verify", Path("doc.rdf"), "--no-template", "--port", device});
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, "Das Funkgerät enthält genau das, was gesendet wurde.\n");

  RadioDoc changed = doc;
  ImageByte(changed, 0xD60) ^= 0x01;
  device = RadioSending(changed, {"--start-delay", kRadioStarts});
  const CliResult different =
      Cli({"verify", Path("doc.rdf"), "--no-template", "--port", device});
  EXPECT_EQ(different.status, 5) << different.err;
  EXPECT_EQ(different.out,
            "1 Byte außerhalb der bearbeiteten Felder weicht ab: 0xD60\n");

  device = RadioSending(doc, {"--start-delay", "0"});
  const CliResult unsent = Cli({"verify", "--port", device});
  EXPECT_EQ(unsent.status, 2) << unsent.err;
  EXPECT_NE(unsent.err.find(
                "Noch kein an das Funkgerät gesendetes Abbild aufbewahrt."),
            std::string::npos)
      << unsent.err;
}

}  // namespace
}  // namespace corvane
