/*
 * Points XDG_DATA_HOME at a new temporary folder and, on destruction, puts the earlier value back
 * and deletes the folder. If the folder cannot be made, the test fails and the variable stays as
 * it was.
 */
#include "platform/testing/scratch_data_home.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "platform/testing/test_failure.h"

namespace corvane {

ScratchDataHome::ScratchDataHome() {
  if (const char* value = std::getenv("XDG_DATA_HOME")) previous_ = value;
  std::string pattern =
      (std::filesystem::temp_directory_path() / "corvane-data-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer.
  if (::mkdtemp(&pattern[0]) == nullptr) {
    FailScripted("cannot create a data folder for the test");
    return;
  }
  path_ = pattern;
  ::setenv("XDG_DATA_HOME", path_.c_str(), 1);
}

ScratchDataHome::~ScratchDataHome() {
  if (previous_)
    ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  if (path_.empty()) return;
  // Taking an error code keeps remove_all from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace corvane
