/*
 * Checks the text that explains why a port could not be opened: the system's reason, extended for
 * permission errors by what the path is or how to gain access. Existing paths provide the kinds to
 * tell apart: /dev/null as a character device, and a file and a folder in a scratch directory.
 */
#include "platform/posix/open_failure_reason.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/testing/operator_language.h"
#include "platform/testing/scratch_folder.h"

namespace corvane {
namespace {

const std::string kDialoutAdvice =
    "Permission denied. To use serial ports, join the dialout group (sudo "
    "usermod -aG dialout $USER), then log in again";

TEST(OpenFailureReason, DialoutAdviceOnlyForACharacterDevice) {
  ScratchFolder scratch("corvane-reason");
  const std::string file_path = scratch.File("file");
  // The file has to exist, or the path would be reported as holding nothing.
  WriteFileText(file_path, "");
  const std::string folder_path = scratch.Sub("dir");

  struct Case {
    int error;
    std::string device;
    std::string reason;
  };
  // The error decides as much as the path does: the missing device gets an added clause under
  // EACCES but only the system's words under ENOENT.
  const Case cases[] = {
      {EACCES, "/dev/null", kDialoutAdvice},
      {EPERM, "/dev/null",
       "Operation not permitted. To use serial ports, join the dialout group "
       "(sudo usermod -aG dialout $USER), then log in again"},
      {EACCES, file_path,
       "Permission denied; a regular file, not a serial device"},
      {EACCES, folder_path, "Permission denied; a folder, not a serial device"},
      {EACCES, "/dev/corvane-no-such-tty",
       "Permission denied; there is nothing at that path"},
      {ENOENT, "/dev/corvane-no-such-tty", "No such file or directory"},
      {EISDIR, folder_path, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    EXPECT_EQ(OpenFailureReason(c.error, c.device), c.reason);
  }
}

// In German the program's own words are German; the system's reason
// before them comes from the C library.
TEST(OpenFailureReason, SaysWhatThePathIsInTheOperatorsLanguage) {
  ScratchFolder scratch("corvane-reason");
  const std::string file_path = scratch.File("file");
  WriteFileText(file_path, "");
  const std::string folder_path = scratch.Sub("dir");
  OperatorLanguage german(CORVANE_BUILD_LOCALE_DIR, "de");
  EXPECT_EQ(NotASerialDevice(file_path),
            "eine gewöhnliche Datei, kein serielles Gerät");
  EXPECT_EQ(NotASerialDevice(folder_path), "ein Ordner, kein serielles Gerät");
  EXPECT_EQ(NotASerialDevice("/dev/corvane-no-such-tty"),
            "unter diesem Pfad gibt es nichts");
  EXPECT_EQ(NotASerialDevice("/dev/null"), "");
  const std::string reason = OpenFailureReason(EACCES, file_path);
  const std::string tail = "; eine gewöhnliche Datei, kein serielles Gerät";
  // Without this check a shorter reason would make the subtraction below wrap around and substr
  // throw. Being strictly greater, it also demands some system text before the tail.
  ASSERT_GT(reason.size(), tail.size());
  EXPECT_EQ(reason.substr(reason.size() - tail.size()), tail);
}

}  // namespace
}  // namespace corvane
