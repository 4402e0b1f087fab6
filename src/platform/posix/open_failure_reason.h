// Why a serial device path could not be opened, in words for the operator.
#pragma once

#include <string>

namespace corvane {

// The system's reason for `error` on opening `device`. A refused permission
// on a character device adds how to join the dialout group; on anything
// else it says what the path is instead (a regular file, a folder, nothing
// at all), since no group would make that a serial port.
std::string OpenFailureReason(int error, const std::string& device);

// What `device` is when it is no character device ("a regular file, not a
// serial device", ...); empty for a character device.
std::string NotASerialDevice(const std::string& device);

}  // namespace corvane
