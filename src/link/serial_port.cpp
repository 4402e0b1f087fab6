#include "link/serial_port.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "link/port_devices.h"
#include "link/setup_port_dialog.h"
#include "platform/serial_driver.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/app_settings.h"
#include "session/port_state.h"

namespace corvane {
namespace {

constexpr int kReceiveQueueSize = 2048;
constexpr int kTransmitQueueSize = 512;
// The pause after every open, before anything is sent or expected.
constexpr int kOpenDelayMs = 200;

std::string PortName(int number) { return "COM" + std::to_string(number); }

const char* OpenFailureReason(int code) {
  switch (code) {
    case kSerialBusy:
      return Tr("Device in use.");
    case kSerialAlreadyOpen:
      return Tr("Device already open.");
    case kSerialNoDevice:
      return Tr("Unsupported device.");
    default:
      return Tr("Cannot open port.");
  }
}

// Marks the port open on `handle` and applies the line settings; errors of
// the settings are not reported (the transfer's checksum will tell).
void TakePort(int handle, const std::string& device, const std::string& mode) {
  PortState& port = Port();
  port.open = true;
  port.handle = handle;
  port.device = device;
  port.mode = mode;
  TheSerialDriver().Configure(handle, mode);
}

// Opens the device the operator named by its path; messages name the port
// by that path.
Outcome OpenGivenDevice(Window* owner, const std::string& device,
                        const std::string& settings) {
  const auto failed = [&device](const std::string& what) {
    return Outcome::Failed(
        FailureKind::kPort,
        {device + ": " + what, {}, kDefaultErrorCaption, Icon::kError});
  };
  struct stat info {};
  if (::stat(device.c_str(), &info) != 0 && errno == ENOENT)
    return failed(Tr("No such device.")).Because(Tr(kCheckConnectionReason));
  std::string reason;
  const int result = TheSerialDriver().Open(device, kReceiveQueueSize,
                                            kTransmitQueueSize, &reason);
  if (result < 0)
    return failed(OpenFailureReason(result))
        .Because(reason)
        .Because(kCheckConnectionReason);
  TakePort(result, device, settings);
  TheUi().ModalDelay(owner, kOpenDelayMs);
  return Outcome::Ok();
}

}  // namespace

Outcome TryOpenPort(Window* owner, const std::string& settings) {
  if (Port().open) ClosePort();
  const int number = AppSettings().Com;
  if (number == 0) return Outcome::Failed(FailureKind::kPort, {});
  if (!Port().given_device.empty())
    return OpenGivenDevice(owner, Port().given_device, settings);

  const std::string device = PortDevice(number);
  int result = kSerialNoDevice;
  std::string reason;
  if (!device.empty())
    result = TheSerialDriver().Open(device, kReceiveQueueSize,
                                    kTransmitQueueSize, &reason);
  if (result < 0) {
    Outcome failed =
        Outcome::Failed(FailureKind::kPort,
                        {PortName(number) + ": " + OpenFailureReason(result),
                         {},
                         kDefaultErrorCaption,
                         Icon::kError});
    // The line below tells what this system found: the device and why.
    if (device.empty())
      return failed
          .Because(TrFormat("No device is assigned to %s in the [Ports] "
                            "settings.",
                            PortName(number)))
          .Because(Tr(kCheckConnectionReason));
    return failed.Because(device + (reason.empty() ? "" : ": " + reason))
        .Because(Tr(kCheckConnectionReason));
  }

  TakePort(result, device, settings);
  TheUi().ModalDelay(owner, kOpenDelayMs);  // a failed delay is no failure
  return Outcome::Ok();
}

Outcome OpenPort(Window* owner, const std::string& settings) {
  return Show(owner, TryOpenPort(owner, settings));
}

void ClosePort() {
  PortState& port = Port();
  if (!port.open) return;
  port.open = false;
  // The driver drops RTS and DTR before it lets the device go.
  TheSerialDriver().Close(port.handle);
  port.handle = -1;
  port.device.clear();
  port.mode.clear();
}

bool IsPortOpen() {
  PortState& port = Port();
  // A device that went away (cable unplugged) is no open port: close what is
  // left of it, so that the next transfer asks for a port again.
  if (port.open && TheSerialDriver().IsHungUp(port.handle)) ClosePort();
  return port.open;
}

void UsePortDevicePath(const std::string& path) { Port().given_device = path; }

int PortHandle() { return Port().open ? Port().handle : -1; }

bool SetupPort(Window* owner, const std::string& settings) {
  for (;;) {
    // The setting as it was before the dialog brings an out-of-range number
    // back to 0, so that choosing "None" then also clears the stored value.
    const int stored_number = AppSettings().Com;
    DLGPROCSETUPPORT proc;
    const int choice = TheUi().RunDialog(owner, DlgSetupPort(), proc);
    if (choice < 0 || choice > kLastPortNumber) return IsPortOpen();

    PortState& port = Port();
    const bool was_open = port.open;
    const int old_number = AppSettings().Com;
    const std::string old_device = port.device;
    const std::string old_mode = port.mode;
    if (was_open) ClosePort();

    AppSettings().Com = choice;
    if (choice == 0 || OpenPort(owner, settings)) {
      if (choice != stored_number) SetComSetting(choice);
      return port.open;
    }

    // The chosen port did not open (its message has been shown): go back
    // to the old one as it was, silently, and ask again.
    AppSettings().Com = old_number;
    if (was_open) {
      std::string reason;
      const int handle = TheSerialDriver().Open(old_device, kReceiveQueueSize,
                                                kTransmitQueueSize, &reason);
      if (handle >= 0) TakePort(handle, old_device, old_mode);
    }
  }
}

}  // namespace corvane
