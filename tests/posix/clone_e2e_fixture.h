// Transfers through a real pseudo-terminal: the termios driver on the
// program's side, the simulated FT-51 on the cable's side, both at the real
// 9600-baud pace. The fixture starts the simulator, maps COM1 to its device
// and keeps the run-long state of a fresh program.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "link/serial_port.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/new_document.h"
#include "platform/platform.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/testing/scratch_folder.h"
#include "radio_sim_process.h"
#include "realtime_ui.h"
#include "session/app_settings.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace e2e {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kReceiveTimeoutMs = 20000;  // the stream takes 4.4 s
inline constexpr int kSendTimeoutMs = 30000;     // 161 ticks take 9.7 s

inline Bytes ReadFile(const std::string& path) { return ReadFileBytes(path); }

inline void WriteFile(const std::string& path, const std::uint8_t* bytes,
                      int size) {
  WriteFileBytes(path, Bytes(bytes, bytes + size));
}

inline Bytes ImageOf(const RadioDoc& doc) {
  return Bytes(doc.Image(), doc.Image() + kCloneImageSize);
}

// Bytes logged by the simulator in "in" mode: one line per read with its
// time, size and stream offset.
inline long LoggedBytes(const std::string& log_path) {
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
    ThePlatform().serial = &driver_;
    ResetSession();
    AppSettings().Backups = false;  // on where a test is about them
    AppSettings().Com = 1;
    InitRadioDoc(CurrentDoc());
  }
  ~CloneTransferE2eTest() override {
    ClosePort();
    sim_.reset();
    ThePlatform().serial = nullptr;
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Starts the simulator and opens COM1 on its device.
  void StartRadio(const std::vector<std::string>& args) {
    sim_ = std::make_unique<RadioSimProcess>(args, Path("sim.log"));
    ASSERT_FALSE(sim_->device().empty())
        << "the simulator did not start: " << RadioSimBinary();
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

  RealTimeUi ui_;
  TermiosSerialDriver driver_;
  std::unique_ptr<RadioSimProcess> sim_;
  ScratchFolder scratch_{"corvane-e2e"};
  const std::string dir_ = scratch_.path();
};

}  // namespace e2e
}  // namespace corvane
