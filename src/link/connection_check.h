// The connection check: why the radio may not be heard on the port the
// operator chose, in findings with plain advice. It looks at the port's
// device and the adapter behind it, the operator's permission, other
// programs holding it, brltty and ModemManager, the adapter's own faults
// and the clone line settings; the listen and echo tests (line_tests.h)
// come on request. The roots and the account are parameters, so that the
// whole check runs over fixture trees in tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "link/connection_finding.h"
#include "link/connection_system.h"
#include "platform/serial_driver.h"

namespace corvane {

struct ConnectionCheckRequest {
  std::string port_name;  // "COM1", or the device path the operator named
  std::string device;     // the device path it stands for; empty: none
  // The ports and the devices they stand for ("COM1", "/dev/ttyUSB0"), to
  // name the devices present by their ports.
  std::vector<std::pair<std::string, std::string>> port_map;
};

struct ConnectionSystem {
  ConnectionRoots roots;
  AccountView* accounts = nullptr;
  NodeProbe* nodes = nullptr;
  SerialDriver* serial = nullptr;  // null: the line settings are not tried
  int own_pid = 0;                 // this program, not counted as a holder
};

std::vector<ConnectionFinding> CheckConnection(
    const ConnectionCheckRequest& request, ConnectionSystem& system);

}  // namespace corvane
