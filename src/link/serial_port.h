// The serial port the radio is cloned over: COM1-COM9, each mapped to a
// device path, opened with the clone-mode line settings.
#pragma once

#include <string>

#include "platform/message_box.h"

namespace corvane {

inline constexpr const char* kCloneLineSettings = "9600,N,8,2";

bool OpenPort(Window* owner, const std::string& settings);
void ClosePort();
bool IsPortOpen();
int PortHandle();  // -1 while closed
bool SetupPort(Window* owner, const std::string& settings);

}  // namespace corvane
