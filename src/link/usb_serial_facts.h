// What sysfs and the udev database tell about serial devices and USB
// adapters: the USB vendor:product, product string and kernel driver
// behind a tty, the FTDI latency timer, the stable /dev/serial/by-id/
// names, and the USB devices whose interfaces no driver has bound.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "link/connection_system.h"

namespace corvane {

struct UsbDeviceFacts {
  std::string name;    // the sysfs name, "1-1.2"
  std::string vendor;  // four lower-case hexadecimal digits, "0403"
  std::string product;
  std::string release;  // bcdDevice, "0600"
  std::string product_name;
  std::string manufacturer;
  // One entry per interface: the driver bound to it ("ftdi_sio", "usbfs"
  // when a program claimed it), empty when none is.
  std::vector<std::string> interface_drivers;
  // The interface classes, two hexadecimal digits each ("ff").
  std::vector<std::string> interface_classes;
  std::string device_class;  // bDeviceClass, "09" for a hub

  std::string Id() const { return vendor + ":" + product; }
  bool AnyInterfaceBound() const;
  bool ClaimedByProgram() const;  // an interface held through usbfs
};

struct TtyFacts {
  bool known = false;       // /sys/class/tty/<name> exists
  bool has_device = false;  // hardware stands behind it
  std::string driver;       // "ftdi_sio", "cdc_acm", "serial8250", ...
  bool is_usb = false;
  UsbDeviceFacts usb;         // when is_usb
  std::string latency_timer;  // FTDI adapters: milliseconds, as text
  std::string numbers;        // "188:0", from the tty's "dev"
};

// The facts of tty `name` ("ttyUSB0").
TtyFacts ReadTtyFacts(const ConnectionRoots& roots, const std::string& name);

// Every USB device (not its interfaces, not the root hubs), by sysfs name.
std::vector<UsbDeviceFacts> ReadUsbDevices(const ConnectionRoots& roots);

// The /dev/serial/by-id/ names that lead to `device`.
std::vector<std::string> ByIdNames(const ConnectionRoots& roots,
                                   const std::string& device);

// The udev properties of the character device `numbers` ("188:0"), from
// the udev database under /run/udev/data.
std::map<std::string, std::string> UdevProperties(const ConnectionRoots& roots,
                                                  const std::string& numbers);

// The first line of a small text file, without its line end; empty when
// it cannot be read.
std::string ReadFirstLine(const std::string& path);

}  // namespace corvane
