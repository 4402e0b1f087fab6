// Whole transfers through a real pseudo-terminal: the termios driver on the
// program's side, the simulated FT-51 on the cable's side, both at the real
// 9600-baud pace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_settings.h"
#include "document/file_state.h"
#include "document/radio_doc.h"
#include "link/clone_commands.h"
#include "link/clone_receive.h"
#include "link/clone_send.h"
#include "link/serial_port.h"
#include "link/template_fields.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/new_document.h"
#include "platform/posix/termios_serial_driver.h"
#include "radio_sim_process.h"
#include "realtime_ui.h"

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kReceiveTimeoutMs = 20000;  // the stream takes 4.4 s
constexpr int kSendTimeoutMs = 30000;     // 161 ticks take 9.7 s

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in),
               std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::uint8_t* bytes, int size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes), size);
  ASSERT_TRUE(out.good()) << path;
}

Bytes ImageOf(const RadioDoc& doc) {
  return Bytes(doc.Image(), doc.Image() + kCloneImageSize);
}

// Bytes logged by the simulator in "in" mode: one line per read with its
// time, size and stream offset.
long LoggedBytes(const std::string& log_path) {
  std::ifstream log(log_path);
  std::string line;
  long total = 0;
  while (std::getline(log, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double ms = 0;
    long count = 0;
    fields >> ms >> count;
    total += count;
  }
  return total;
}

class CloneTransferE2eTest : public ::testing::Test {
 protected:
  CloneTransferE2eTest() : driver_(ui_) {
    InstallSerialDriver(&driver_);
    AppSettings() = AppSettingsState();
    AppSettings().Com = 1;
    AppSettings().Backups = false;  // on where a test is about them
    InitRadioDoc(CurrentDoc());
    Files() = FileState();
    dir_ = ::testing::TempDir() + "corvane-e2e-" + std::to_string(::getpid()) +
           "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
  }
  ~CloneTransferE2eTest() override {
    ClosePort();
    sim_.reset();
    InstallSerialDriver(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Starts the simulator and opens COM1 on its device.
  void StartRadio(const std::vector<std::string>& args) {
    sim_ = std::make_unique<e2e::RadioSimProcess>(args, Path("sim.log"));
    ASSERT_FALSE(sim_->device().empty())
        << "the simulator did not start: " << e2e::RadioSimBinary();
    ui_.settings().Preset("Ports", "COM1", sim_->device());
    ASSERT_TRUE(OpenPort(nullptr, kCloneLineSettings));
  }

  // A radio image in alpha-numeric mode with named channels.
  static RadioDoc NamedRadio() {
    RadioDoc radio;
    InitRadioDoc(radio);
    radio.Image()[kAlphaModeByte] |= kAlphaModeMask;
    WriteAlphaTag(radio, Side::kLeft, 1, "REPEATER");
    WriteAlphaTag(radio, Side::kRight, 3, "APRS");
    for (int i = 0x887; i < 0x956; ++i)
      radio.Image()[i] = static_cast<std::uint8_t>(i * 7);
    return radio;
  }

  e2e::RealTimeUi ui_;
  TermiosSerialDriver driver_;
  std::unique_ptr<e2e::RadioSimProcess> sim_;
  std::string dir_;
};

TEST_F(CloneTransferE2eTest, GetDataReceivesTheRadiosImage) {
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "500"});
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
  });
  GetDataCommand();

  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(ImageOf(CurrentDoc()), ImageOf(radio));
  EXPECT_TRUE(Files().ModifiedFlag);
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_STREQ(AlphaTextAt(CurrentDoc(), ChannelIndex(Side::kLeft, 1)),
               "REPEATER");
  EXPECT_STREQ(AlphaTextAt(CurrentDoc(), ChannelIndex(Side::kRight, 3)),
               "APRS    ");
}

TEST_F(CloneTransferE2eTest, AGetKeepsTheRadiosImageAsABackup) {
  AppSettings().Backups = true;
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "500"});
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
  });
  ui_.Answer(Answer::kYes);  // the first read becomes the template
  GetDataCommand();

  const std::string dir = ui_.data_home() + "/corvane/backups";
  std::vector<std::string> backups;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    backups.push_back(entry.path().string());
  ASSERT_EQ(backups.size(), 1u);
  const Bytes file = ReadFile(backups[0]);
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kRadioDocSize));
  EXPECT_EQ(Bytes(file.begin() + kCloneImageOffset,
                  file.begin() + kCloneImageOffset + kCloneImageSize),
            ImageOf(radio));
  EXPECT_EQ(AppSettings().TemplateFile, backups[0]);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kQuestion);
}

// One whole send at the real pace (about 10 s): the template merge, the
// pacing and the checksum as the radio gets them. A send without the
// template is the same path and is covered by the scripted tests.
TEST_F(CloneTransferE2eTest, SendDeliversTheMergedImageAndChecksum) {
  const RadioDoc doc = NamedRadio();
  CurrentDoc() = doc;
  RadioDoc template_doc;
  InitRadioDoc(template_doc);
  for (int i = 0; i < kCloneImageSize; ++i)
    template_doc.Image()[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 13));
  WriteFile(Path("template.rdf"), template_doc.data(), kRadioDocSize);
  AppSettings().TemplateFile = Path("template.rdf");
  AppSettings().UseTemplate = true;
  Bytes expected = ImageOf(doc);
  ApplyTemplate(expected.data(), template_doc.Image());
  ASSERT_NE(expected, ImageOf(doc));
  const std::string received = Path("received.img");
  const std::string log = Path("in.log");
  StartRadio({"in", received, "--log", log});

  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kSendTimeoutMs));
  });
  ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
  SendDataCommand();

  // The simulator exits once it has the image and the checksum byte, and
  // says whether the checksum matched the bytes it got.
  EXPECT_EQ(sim_->Wait(5000), 0);
  EXPECT_NE(sim_->Output().find("checksum ok"), std::string::npos);
  EXPECT_EQ(ReadFile(received), expected);
  EXPECT_EQ(LoggedBytes(log), kCloneImageSize + 1);
  EXPECT_EQ(CurrentDoc(), doc);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(CloneTransferE2eTest, CancelledSendDeliversLessAndShowsNoCompletion) {
  const std::string log = Path("in.log");
  AppSettings().UseTemplate = false;
  StartRadio({"in", Path("received.img"), "--log", log});
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    ui_.RunUntil([] { return false; }, 1500);
    d.Click(kIdCancel);
  });
  ScratchDoc() = CurrentDoc();
  EXPECT_FALSE(SendImage(nullptr, ScratchDoc().Image()));
  EXPECT_EQ(sim_->Stop(), 2);  // cut short
  const long delivered = LoggedBytes(log);
  EXPECT_GT(delivered, 0);
  EXPECT_LT(delivered, kCloneImageSize + 1);
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgWriteFT51"});
  EXPECT_TRUE(ui_.messages().empty());
}

// The cable is pulled in the middle of a transfer: the operator is told why
// at once, and the document is left as it was.
TEST_F(CloneTransferE2eTest, ReceiveCutByTheCableIsReported) {
  const RadioDoc radio = NamedRadio();
  WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
  StartRadio({"out", Path("radio.img"), "--start-delay", "300",
              "--hangup-after", "1500"});
  RadioDoc fresh;
  InitRadioDoc(fresh);
  ui_.Answer(Answer::kOk);
  ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kReceiveTimeoutMs));
  });
  GetDataCommand();
  ASSERT_EQ(ui_.messages().size(), 1u);
  const std::string text = ui_.messages()[0].text;
  EXPECT_TRUE(text == kReceiveHangUpMessage || text == kReceiveReadErrorMessage)
      << text;
  EXPECT_EQ(ui_.messages()[0].caption, "Communications Error");
  EXPECT_EQ(CurrentDoc(), fresh);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(CloneTransferE2eTest, SendCutByTheCableIsReported) {
  const RadioDoc doc = NamedRadio();
  CurrentDoc() = doc;
  AppSettings().UseTemplate = false;
  StartRadio({"in", Path("received.img"), "--hangup-after", "200"});
  ui_.Answer(Answer::kOk);
  ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
    d.Click(kIdOk);
    EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, kSendTimeoutMs));
  });
  SendDataCommand();
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].caption, "Communications Error");
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kError);
  EXPECT_EQ(ui_.messages()[0].buttons, Buttons::kOk);
  EXPECT_EQ(CurrentDoc(), doc);
  // No completion dialog: the scripted backend fails one without a script.
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgWriteFT51"});
  EXPECT_EQ(sim_->Wait(3000), 2);
}

}  // namespace
}  // namespace corvane
