/*
 * Gathers facts about ttys and USB devices from small attribute files, symbolic links and
 * directory listings below the given roots. ReadTtyFacts starts at one tty and climbs to its USB
 * device, while ReadUsbDevices lists the bus; both hand the directory they find to ReadUsbDevice.
 * The filesystem calls take an error_code, so an entry that is missing or vanishes gives an empty
 * fact or a shorter list instead of an exception. No state is kept between calls.
 */
#include "link/usb_serial_facts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

namespace fs = std::filesystem;

bool IsDir(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The name of the driver a sysfs device is bound to: the last part of its
// "driver" link; empty when unbound.
std::string DriverOf(const fs::path& device) {
  std::error_code error;
  const fs::path target = fs::read_symlink(device / "driver", error);
  if (error) return std::string();
  return target.filename().string();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(c));
  return text;
}

// `dir` must be the device's real directory, since its last part becomes the name by which the
// interfaces are found.
UsbDeviceFacts ReadUsbDevice(const fs::path& dir) {
  UsbDeviceFacts usb;
  usb.name = dir.filename().string();
  usb.vendor = Lower(ReadFirstLine((dir / "idVendor").string()));
  usb.product = Lower(ReadFirstLine((dir / "idProduct").string()));
  usb.release = Lower(ReadFirstLine((dir / "bcdDevice").string()));
  usb.product_name = ReadFirstLine((dir / "product").string());
  usb.manufacturer = ReadFirstLine((dir / "manufacturer").string());
  usb.device_class = Lower(ReadFirstLine((dir / "bDeviceClass").string()));
  // The interfaces are the subdirectories named "<device>:<config>.<n>".
  std::vector<fs::path> interfaces;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The colon is part of the comparison: for "1-1.2" the first six characters must be "1-1.2:",
    // which takes "1-1.2:1.0" but not a device "1-1.2.3" plugged in below it.
    if (name.compare(0, usb.name.size() + 1, usb.name + ":") == 0 &&
        IsDir(it->path()))
      interfaces.push_back(it->path());
  }
  // A directory is listed in no fixed order; sorting keeps the result the same from one call to
  // the next.
  std::sort(interfaces.begin(), interfaces.end());
  for (const fs::path& interface : interfaces) {
    // Both lists get one entry per interface, an empty one included, so that the same index means
    // the same interface in each.
    usb.interface_drivers.push_back(DriverOf(interface));
    usb.interface_classes.push_back(
        Lower(ReadFirstLine((interface / "bInterfaceClass").string())));
  }
  return usb;
}

}  // namespace

// An interface held through usbfs counts as bound here too; a device without interfaces does not.
bool UsbDeviceFacts::AnyInterfaceBound() const {
  return std::any_of(interface_drivers.begin(), interface_drivers.end(),
                     [](const std::string& d) { return !d.empty(); });
}

bool UsbDeviceFacts::ClaimedByProgram() const {
  return std::find(interface_drivers.begin(), interface_drivers.end(),
                   "usbfs") != interface_drivers.end();
}

// An empty first line and an unreadable file give the same result. Spaces are cut at the end only.
std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) return std::string();
  while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
    line.pop_back();
  return line;
}

// The facts are filled in stages, and each early return leaves the later ones at their defaults:
// an unknown name has `known` false, and a tty without hardware has only `known` and `numbers`.
TtyFacts ReadTtyFacts(const ConnectionRoots& roots, const std::string& name) {
  TtyFacts facts;
  const fs::path tty = fs::path(roots.sys) / "class" / "tty" / name;
  if (name.empty() || !Exists(tty)) return facts;
  facts.known = true;
  facts.numbers = ReadFirstLine((tty / "dev").string());

  std::error_code error;
  // The "device" entry is a link. Its resolved path is needed because the climb below follows
  // parent directories, which must be those of the device tree.
  const fs::path device = fs::canonical(tty / "device", error);
  if (error) return facts;
  facts.has_device = true;
  facts.driver = DriverOf(device);
  facts.latency_timer = ReadFirstLine((device / "latency_timer").string());

  // Up from the port to the USB device: the first directory with a vendor
  // id, never above the sysfs root.
  const fs::path top = fs::canonical(roots.sys, error);
  if (error) return facts;
  // Both paths are resolved, so comparing them with `top` works even when the root itself is
  // reached through a link. The parent test ends the climb at "/".
  for (fs::path dir = device; dir != dir.parent_path() && dir != top;
       dir = dir.parent_path()) {
    if (Exists(dir / "idVendor")) {
      facts.is_usb = true;
      facts.usb = ReadUsbDevice(dir);
      // Hubs further up have a vendor id as well, so the climb must end at the first match, which
      // is the adapter itself.
      break;
    }
  }
  return facts;
}

std::vector<UsbDeviceFacts> ReadUsbDevices(const ConnectionRoots& roots) {
  std::vector<UsbDeviceFacts> devices;
  const fs::path dir = fs::path(roots.sys) / "bus" / "usb" / "devices";
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Interfaces have a ':' in their names; root hubs are "usbN".
    if (name.find(':') != std::string::npos || name.compare(0, 3, "usb") == 0)
      continue;
    names.push_back(name);
  }
  // The order is that of text, so "1-10" comes before "1-2".
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const fs::path device = fs::canonical(dir / name, error);
    // Each call to canonical sets `error` anew, so a device unplugged since the listing is skipped
    // without affecting those after it.
    if (error || !Exists(device / "idVendor")) continue;
    devices.push_back(ReadUsbDevice(device));
  }
  return devices;
}

// Both sides are resolved before they are compared, so `device` may itself be a link to the port.
std::vector<std::string> ByIdNames(const ConnectionRoots& roots,
                                   const std::string& device) {
  std::vector<std::string> names;
  std::error_code error;
  const fs::path wanted = fs::canonical(device, error);
  if (error) return names;
  const fs::path dir = fs::path(roots.dev) / "serial" / "by-id";
  for (fs::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    // This error is kept apart from the loop's own: a dangling link is passed over, whereas
    // setting `error` would end the listing.
    std::error_code ignored;
    if (fs::canonical(it->path(), ignored) == wanted && !ignored)
      names.push_back(it->path().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::string> UdevProperties(const ConnectionRoots& roots,
                                                  const std::string& numbers) {
  std::map<std::string, std::string> properties;
  if (numbers.empty()) return properties;
  // The numbers are part of the file name: "188:0" is read from "c188:0".
  std::ifstream in(roots.files + "/run/udev/data/c" + numbers);
  std::string line;
  while (std::getline(in, line)) {
    // Property lines read "E:KEY=value".
    if (line.compare(0, 2, "E:") != 0) continue;
    // The first equals sign divides the line, so a value may contain others. In "E:ID_MODEL=x" it
    // stands at 10, and the eight characters from 2 on are the key. A key given twice keeps its
    // last value.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    properties[line.substr(2, equals - 2)] = line.substr(equals + 1);
  }
  return properties;
}

}  // namespace corvane
