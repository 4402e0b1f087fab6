// Which device each port number stands for. COM1 to COM9 are names the
// operator knows from the radio's world; on this system each one maps to a
// device path kept in the settings section "Ports" ("COM1=/dev/ttyUSB0").
// A port without a key gets the next serial device present that no other
// port has, and the key is written so that the operator can edit it; a key
// left empty keeps the port unassigned.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

inline constexpr const char* kPortsSection = "Ports";
// Ports offered in the setup dialog, and the ones that get a default device.
inline constexpr int kLastPortNumber = 9;

// Whether `name` is written as a COM port: "COM" in any letter case, then
// digits ("COM3", "com12").
bool IsComPortName(const std::string& name);
// The number of a COM port name from COM1 to COM9 ("com3" gives 3);
// nothing for any other name (COM0, COM10, a device path).
std::optional<int> ComPortNumber(const std::string& name);

// The device path of port `port` (1 = COM1), or empty when none is assigned.
// Values without a directory name a device in /dev ("ttyUSB0").
std::string PortDevice(int port);

// The serial devices present, USB adapters first (/dev/ttyUSB*, then
// /dev/ttyACM*, each in numeric order), then the built-in ports /dev/ttyS*
// that have hardware behind them (/sys/class/tty/ttySn/device exists and its
// "type" is not 0, unknown).
std::vector<std::string> FindSerialDevices(
    const std::string& dev_dir = "/dev",
    const std::string& sys_tty_dir = "/sys/class/tty");

// Replaces the scan of the devices present (tests); an empty function puts
// FindSerialDevices back.
void SetSerialDeviceScanner(std::function<std::vector<std::string>()> scan);

}  // namespace corvane
