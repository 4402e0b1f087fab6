/*
 * Words the reason why a device path would not open. For a refused permission the system's text is
 * extended by what stat finds at the path: NotASerialDevice answers with an empty string for a
 * character device, and that is what selects the group advice.
 */
#include "platform/posix/open_failure_reason.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/translation.h"

namespace corvane {

std::string NotASerialDevice(const std::string& device) {
  struct stat info {};
  if (stat(device.c_str(), &info) != 0) {
    return errno == ENOENT ? Tr("there is nothing at that path")
                           : Tr("not a serial device");
  }
  if (S_ISCHR(info.st_mode)) return std::string();
  if (S_ISREG(info.st_mode)) return Tr("a regular file, not a serial device");
  if (S_ISDIR(info.st_mode)) return Tr("a folder, not a serial device");
  return Tr("not a serial device");
}

std::string OpenFailureReason(int error, const std::string& device) {
  // Copied at once, since a later library call may reuse the buffer that strerror returns.
  std::string reason = std::strerror(error);
  if (error != EACCES && error != EPERM) return reason;
  const std::string what = NotASerialDevice(device);
  if (what.empty()) {
    reason +=
        Tr(". To use serial ports, join the dialout group "
           "(sudo usermod -aG dialout $USER), then log in again");
  } else {
    reason += TrContext("joiner", "; ") + what;
  }
  return reason;
}

}  // namespace corvane
