// The connection check as the front ends run it: the request for the port
// the operator chose (a COMn of the settings, or a device path), checked
// on this system's own /sys, /proc and /dev with the running user's
// account.
#pragma once

#include <string>
#include <vector>

#include "link/connection_check.h"
#include "link/connection_finding.h"
#include "platform/serial_driver.h"

namespace corvane {

// Port `number` (1 = COM1; 0 = none chosen) and the device the [Ports]
// settings give it.
ConnectionCheckRequest RequestForPortNumber(int number);

// A port as the operator typed it: "COM3" (any case) is that port of the
// settings, anything else a device path.
ConnectionCheckRequest RequestForPortName(const std::string& name);

// The check on this system. With a driver the line settings are tried.
std::vector<ConnectionFinding> CheckConnectionHere(
    const ConnectionCheckRequest& request, SerialDriver* serial);

}  // namespace corvane
