#include "link/port_devices.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/scratch_folder.h"
#include "platform/testing/scripted_ui.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class PortDevicesTest : public ::testing::Test {
 protected:
  ~PortDevicesTest() override { SetSerialDeviceScanner({}); }
  void Present(std::vector<std::string> devices) {
    SetSerialDeviceScanner([devices] { return devices; });
  }
  std::vector<std::string> PortWrites() {
    std::vector<std::string> writes;
    for (const MemorySettings::WriteRecord& w : ui_.settings().writes())
      if (w.section == kPortsSection) writes.push_back(w.key + "=" + w.value);
    return writes;
  }
  ScriptedUi ui_;
};

TEST_F(PortDevicesTest, PortsWithoutAKeyGetTheFreeDevicesInOrder) {
  Present({"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0"});
  ui_.settings().Preset(kPortsSection, "COM2", "/dev/ttyACM0");
  ui_.settings().Preset(kPortsSection, "COM4", "");  // kept unassigned

  EXPECT_EQ(PortDevice(3), "/dev/ttyS0");
  EXPECT_EQ(PortDevice(1), "/dev/ttyUSB0");
  EXPECT_EQ(PortDevice(2), "/dev/ttyACM0");
  EXPECT_EQ(PortDevice(4), "");
  EXPECT_EQ(PortDevice(5), "");
  // Written once, for the operator to edit; no key for ports left without
  // a device, so that one plugged in later still gets a port.
  EXPECT_EQ(PortWrites(),
            (std::vector<std::string>{"COM1=/dev/ttyUSB0", "COM3=/dev/ttyS0"}));
}

TEST_F(PortDevicesTest, TheOperatorsValuesAreTakenAsWritten) {
  Present({"/dev/ttyUSB0"});
  ui_.settings().Preset(kPortsSection, "COM1", "  ttyUSB3 ");
  ui_.settings().Preset(kPortsSection, "COM2", "/home/op/radio-link");
  ui_.settings().Preset(kPortsSection, "COM11", "/dev/ttyUSB9");
  EXPECT_EQ(PortDevice(1), "/dev/ttyUSB3");
  EXPECT_EQ(PortDevice(2), "/home/op/radio-link");
  EXPECT_EQ(PortDevice(11), "/dev/ttyUSB9");
  EXPECT_EQ(PortDevice(12), "");
  EXPECT_EQ(PortDevice(0), "");
  EXPECT_TRUE(PortWrites().empty());  // every port asked has its key
  EXPECT_EQ(PortDevice(3), "/dev/ttyUSB0");
  EXPECT_EQ(PortWrites(), std::vector<std::string>{"COM3=/dev/ttyUSB0"});
}

// A /dev and /sys/class/tty of a machine with two USB adapters, a modem
// and four built-in port nodes of which one has a UART.
class SerialDeviceScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "dev");
    fs::create_directories(root_ / "sys");
    for (const char* name : {"ttyUSB10", "ttyUSB2", "ttyACM0", "ttyS0", "ttyS1",
                             "ttyS5", "ttyS12", "tty0", "ttyUSBx", "ttyACM"})
      WriteFileText((root_ / "dev" / name).string(), "\n");
    Uart("ttyS0", true, "4");   // a 16550A
    Uart("ttyS1", true, "0");   // a node without a UART
    Uart("ttyS5", false, "4");  // no device link
    Uart("ttyS12", true, "x");  // unreadable type
  }
  void Uart(const std::string& name, bool device, const std::string& type) {
    const fs::path dir = root_ / "sys" / name;
    fs::create_directories(dir);
    if (device) fs::create_directories(dir / "device");
    WriteFileText((dir / "type").string(), type + "\n");
  }
  ScratchFolder scratch_{"corvane-scan"};
  const fs::path root_ = scratch_.path();
};

TEST_F(SerialDeviceScanTest, UsbAdaptersFirstThenBuiltInPortsWithAUart) {
  const std::string dev = (root_ / "dev").string();
  EXPECT_EQ(FindSerialDevices(dev, (root_ / "sys").string()),
            (std::vector<std::string>{dev + "/ttyUSB2", dev + "/ttyUSB10",
                                      dev + "/ttyACM0", dev + "/ttyS0"}));
}

TEST_F(SerialDeviceScanTest, AMissingDirectoryFindsNothing) {
  EXPECT_TRUE(
      FindSerialDevices((root_ / "none").string(), (root_ / "none").string())
          .empty());
}

// A port is named COM1 to COM9 in any letter case; COM0 and COM10 are
// written as ports but are none, and anything else is a device path.
TEST(PortNames, ComNamesGiveTheirNumber) {
  const struct {
    const char* name;
    bool com_name;
    int number;  // 0: none
  } cases[] = {
      {"COM1", true, 1},       {"com9", true, 9},     {"Com03", true, 3},
      {"COM0", true, 0},       {"COM10", true, 0},    {"COM99999999", true, 0},
      {"COM", false, 0},       {"COMX", false, 0},    {"COM1a", false, 0},
      {"/dev/COM1", false, 0}, {"ttyUSB0", false, 0}, {"", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsComPortName(c.name), c.com_name);
    EXPECT_EQ(ComPortNumber(c.name).value_or(0), c.number);
  }
}

}  // namespace
}  // namespace corvane
