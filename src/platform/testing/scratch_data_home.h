// The user's data folder during a test: XDG_DATA_HOME points at a fresh
// folder of its own while the object lives, so that nothing a test runs
// (the backups of transfers, their pruning at start) reads or writes the
// data of the user who runs the tests.
#pragma once

#include <optional>
#include <string>

namespace corvane {

class ScratchDataHome {
 public:
  ScratchDataHome();
  ~ScratchDataHome();
  ScratchDataHome(const ScratchDataHome&) = delete;
  ScratchDataHome& operator=(const ScratchDataHome&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::optional<std::string> previous_;  // XDG_DATA_HOME before, if set
};

}  // namespace corvane
