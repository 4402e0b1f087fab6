#include "platform/posix/open_failure_reason.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace corvane {
namespace {

const std::string kDialoutAdvice =
    "Permission denied. To use serial ports, join the dialout group (sudo "
    "usermod -aG dialout $USER), then log in again";

TEST(OpenFailureReason, DialoutAdviceOnlyForACharacterDevice) {
  char file_pattern[] = "/tmp/corvane-reason-file-XXXXXX";
  const int file = mkstemp(file_pattern);
  ASSERT_GE(file, 0);
  close(file);
  char dir_pattern[] = "/tmp/corvane-reason-dir-XXXXXX";
  ASSERT_NE(mkdtemp(dir_pattern), nullptr);

  struct Case {
    int error;
    std::string device;
    std::string reason;
  };
  const Case cases[] = {
      {EACCES, "/dev/null", kDialoutAdvice},
      {EPERM, "/dev/null",
       "Operation not permitted. To use serial ports, join the dialout group "
       "(sudo usermod -aG dialout $USER), then log in again"},
      {EACCES, file_pattern,
       "Permission denied; a regular file, not a serial device"},
      {EACCES, dir_pattern, "Permission denied; a folder, not a serial device"},
      {EACCES, "/dev/corvane-no-such-tty",
       "Permission denied; there is nothing at that path"},
      {ENOENT, "/dev/corvane-no-such-tty", "No such file or directory"},
      {EISDIR, dir_pattern, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    EXPECT_EQ(OpenFailureReason(c.error, c.device), c.reason);
  }
  unlink(file_pattern);
  rmdir(dir_pattern);
}

}  // namespace
}  // namespace corvane
