/*
 * Turns the operator's choice of port into a request and runs CheckConnection on the live system.
 * Both ways of building a request fill in the port map, so that the devices present can be named
 * by their ports.
 */
#include "link/connection_request.h"

#include <unistd.h>

#include <optional>

#include "link/connection_system.h"
#include "link/port_devices.h"
#include "platform/ui.h"

namespace corvane {
namespace {

std::string PortName(int number) { return "COM" + std::to_string(number); }

// The ports the settings give a device; ports without a key are left out,
// so that the check writes no default assignment of its own.
void AddPortMap(ConnectionCheckRequest& request) {
  SettingsStore& settings = TheUi().Settings();
  for (int number = 1; number <= kLastPortNumber; ++number)
    if (settings.Contains(kPortsSection, PortName(number)))
      request.port_map.emplace_back(PortName(number), PortDevice(number));
}

}  // namespace

ConnectionCheckRequest RequestForPortNumber(int number) {
  ConnectionCheckRequest request;
  // Number 0 leaves the name and the device empty, which CheckConnection reports as no port
  // chosen.
  if (number >= 1) {
    request.port_name = PortName(number);
    request.device = PortDevice(number);
  }
  AddPortMap(request);
  return request;
}

ConnectionCheckRequest RequestForPortName(const std::string& name) {
  if (const std::optional<int> number = ComPortNumber(name))
    return RequestForPortNumber(*number);
  ConnectionCheckRequest request;
  // Equal name and device tell CheckConnection that the path was named directly.
  request.port_name = name;
  request.device = name;
  AddPortMap(request);
  return request;
}

std::vector<ConnectionFinding> CheckConnectionHere(
    const ConnectionCheckRequest& request, SerialDriver* serial) {
  // `system` keeps plain pointers to these locals, so they must outlive the call; the findings are
  // returned by value.
  SystemAccounts accounts;
  SystemNodeProbe nodes;
  ConnectionSystem system;
  system.accounts = &accounts;
  system.nodes = &nodes;
  system.serial = serial;
  system.own_pid = static_cast<int>(getpid());
  return CheckConnection(request, system);
}

}  // namespace corvane
