// The serial port the radio is cloned over: COM1-COM9, each mapped to a
// device path, opened with the clone-mode line settings.
#pragma once

#include <string>

#include "platform/message_box.h"
#include "platform/outcome.h"
#include "platform/translation.h"

namespace corvane {

inline constexpr const char* kCloneLineSettings = "9600,N,8,2";

// The last reason line of a port that does not open: where to look next.
inline constexpr const char* kCheckConnectionReason = TrLater(
    "Radio > Check Connection (corvane-cli check) can look for the cause.");

// Opens the port of the "Com" setting with the line `settings` and takes
// the pause after the open (a delay over `owner`). Tells nobody: a port
// that does not open answers kPort with the message that says why (none
// when no port is chosen).
Outcome TryOpenPort(Window* owner, const std::string& settings);
// TryOpenPort, with its message shown in a box owned by `owner`.
Outcome OpenPort(Window* owner, const std::string& settings);
void ClosePort();
bool IsPortOpen();
// For this run, the port is the device at `path` instead of a COMn of the
// settings (corvane-cli --port /dev/ttyUSB0): opened whatever "Com" says
// (while it is not 0), and named in messages by that path. An empty path
// goes back to the COMn of the settings.
void UsePortDevicePath(const std::string& path);
int PortHandle();  // -1 while closed
bool SetupPort(Window* owner, const std::string& settings);

}  // namespace corvane
