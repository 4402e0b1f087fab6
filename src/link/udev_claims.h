// The services known to take serial adapters away from programs: brltty,
// whose udev rules start it for USB adapters that some braille displays
// use (CH340, CP210x, FTDI, PL2303), and ModemManager, which probes serial
// ports for modems.
#pragma once

#include <string>
#include <vector>

#include "link/connection_system.h"
#include "link/usb_serial_facts.h"

namespace corvane {

// A rule line that names a USB adapter.
struct UdevRuleMatch {
  std::string file;  // the rules file in effect
  int line = 0;      // 1-based
  std::string text;  // the line as written
};

struct BrlttyRules {
  bool installed = false;          // its program or its rules are on the system
  std::vector<std::string> files;  // the brltty rules files in effect
};

// The brltty rules files in effect: those of /etc/udev/rules.d override
// those of the same name in /run/udev/rules.d, /usr/lib/udev/rules.d and
// /lib/udev/rules.d; one that is empty or leads to /dev/null turns the
// packaged one off.
BrlttyRules FindBrlttyRules(const ConnectionRoots& roots);

// The lines of `rules` that match `usb` (by ENV{PRODUCT}=="vid/pid/rel" or
// by ATTRS{idVendor} with ATTRS{idProduct}).
std::vector<UdevRuleMatch> BrlttyRuleMatches(const BrlttyRules& rules,
                                             const UsbDeviceFacts& usb);

// Whether ModemManager is installed (its program exists) or runs.
bool ModemManagerPresent(const ConnectionRoots& roots,
                         const std::vector<std::string>& running);

// The udev rule that tells ModemManager to leave an adapter alone, ready to
// copy: by vendor:product for a USB adapter, else by the kernel's name.
std::string ModemManagerIgnoreRule(const std::string& vendor,
                                   const std::string& product,
                                   const std::string& kernel_name);

}  // namespace corvane
