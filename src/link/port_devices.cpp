/*
 * Maps port numbers to device paths through the "Ports" settings section and finds the serial
 * devices that can fill it. PortDevice is where the parts meet: a port that has a key is answered
 * from the settings, while a missing key first sets off a scan whose results are written as keys,
 * then the same read follows. Stored values pass through DevicePath both when compared with the
 * scan and when returned, so a bare name and its /dev path count as one device. The COM name
 * checks stand apart and touch no settings.
 */
#include "link/port_devices.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <utility>

#include "platform/platform.h"
#include "platform/ui.h"

namespace corvane {
namespace {

// Returns a reference into the platform object, so SetSerialDeviceScanner can assign through it;
// an empty function here means FindSerialDevices does the scan.
std::function<std::vector<std::string>()>& Scanner() {
  return ThePlatform().serial_devices;
}

std::string PortKey(int port) { return "COM" + std::to_string(port); }

// The unit numbers of the entries of `dir` named `prefix` + digits, sorted.
std::vector<int> UnitNumbers(const std::string& dir,
                             const std::string& prefix) {
  std::vector<int> units;
  DIR* stream = opendir(dir.c_str());
  if (stream == nullptr) return units;
  while (const dirent* entry = readdir(stream)) {
    const std::string name = entry->d_name;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix))
      continue;
    const std::string digits = name.substr(prefix.size());
    // Six digits at most keep std::stoi within int, so an oddly named entry is skipped instead of
    // throwing.
    if (digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) {
          return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
      continue;
    units.push_back(std::stoi(digits));
  }
  closedir(stream);
  // readdir promises no order, and sorting numbers rather than names puts unit 10 after unit 2.
  std::sort(units.begin(), units.end());
  return units;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// A built-in port the kernel found hardware for. The kernel makes ttyS0 to
// ttyS31 whether or not a UART is there; those without one have type 0.
bool HasUart(const std::string& sys_tty_dir, const std::string& name) {
  const std::string base = sys_tty_dir + "/" + name;
  if (!Exists(base + "/device")) return false;
  std::ifstream type_file(base + "/type");
  int type = 0;
  // A type file that is missing or does not start with a number counts as no hardware.
  if (!(type_file >> type)) return false;
  return type != 0;
}

// The path a settings value names: blanks around it dropped, and a bare
// name ("ttyUSB0") taken from /dev.
std::string DevicePath(std::string value) {
  const auto not_blank = [](char c) {
    return !std::isspace(static_cast<unsigned char>(c));
  };
  value.erase(value.begin(),
              std::find_if(value.begin(), value.end(), not_blank));
  // The base() of the reverse iterator points just past the last non-blank, so " ttyUSB0 " ends up
  // as "/dev/ttyUSB0". An all-blank value is already empty here and stays so, which leaves the
  // port unassigned.
  value.erase(std::find_if(value.rbegin(), value.rend(), not_blank).base(),
              value.end());
  if (!value.empty() && value.find('/') == std::string::npos)
    value = "/dev/" + value;
  return value;
}

}  // namespace

std::vector<std::string> FindSerialDevices(const std::string& dev_dir,
                                           const std::string& sys_tty_dir) {
  std::vector<std::string> devices;
  for (const char* prefix : {"ttyUSB", "ttyACM"})
    for (int unit : UnitNumbers(dev_dir, prefix))
      devices.push_back(dev_dir + "/" + prefix + std::to_string(unit));
  for (int unit : UnitNumbers(dev_dir, "ttyS")) {
    const std::string name = "ttyS" + std::to_string(unit);
    if (HasUart(sys_tty_dir, name)) devices.push_back(dev_dir + "/" + name);
  }
  return devices;
}

bool IsComPortName(const std::string& name) {
  if (name.size() < 4) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i])
      return false;
  return name.find_first_not_of("0123456789", 3) == std::string::npos;
}

std::optional<int> ComPortNumber(const std::string& name) {
  // Nine characters are "COM" plus six digits, which keeps std::stoi in range; "COM000003" still
  // gives 3.
  if (!IsComPortName(name) || name.size() > 9) return std::nullopt;
  const int number = std::stoi(name.substr(3));
  if (number < 1 || number > kLastPortNumber) return std::nullopt;
  return number;
}

void SetSerialDeviceScanner(std::function<std::vector<std::string>()> scan) {
  Scanner() = std::move(scan);
}

std::string PortDevice(int port) {
  if (port < 1) return std::string();
  SettingsStore& settings = TheUi().Settings();
  const std::string key = PortKey(port);

  // The test is for the key, not its value, so a key left empty is not filled. Ports above 9 get
  // no default but are still read if a key exists.
  if (!settings.Contains(kPortsSection, key) && port <= kLastPortNumber) {
    // Give every port without a key the next free device, in port order, so
    // that the assignment does not depend on which port is asked first.
    std::set<std::string> taken;
    for (int other = 1; other <= kLastPortNumber; ++other)
      if (settings.Contains(kPortsSection, PortKey(other)))
        taken.insert(DevicePath(
            settings.Read(kPortsSection, PortKey(other), std::string())));
    const std::vector<std::string> present =
        Scanner() ? Scanner()() : FindSerialDevices();
    auto next = present.begin();
    // With COM2=ttyUSB0 stored and ttyUSB0, ttyUSB1 and ttyS0 present, COM1 gets ttyUSB1, COM2 is
    // passed over and COM3 gets ttyS0.
    for (int other = 1; other <= kLastPortNumber; ++other) {
      if (settings.Contains(kPortsSection, PortKey(other))) continue;
      while (next != present.end() && taken.count(*next) != 0) ++next;
      // Ports left over get no key, so asking for one of them later scans again and can pick up a
      // device plugged in since.
      if (next == present.end()) break;
      settings.Write(kPortsSection, PortKey(other), *next);
      taken.insert(*next);
      ++next;
    }
  }
  return DevicePath(settings.Read(kPortsSection, key, std::string()));
}

}  // namespace corvane
