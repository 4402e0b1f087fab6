// corvane-cli run as a process of its own, as a script runs it: its own
// settings and data folders, its output and messages caught in files.
#pragma once

#include <string>
#include <vector>

namespace corvane {
namespace cli_test {

struct CliResult {
  int status = -1;  // exit status; 128 + n when killed by signal n
  std::string out, err;
};

class CliProcess {
 public:
  // Starts corvane-cli with `args`; `home` holds its settings folder
  // (config/corvane/corvane.ini) and data folder (data/).
  CliProcess(const std::vector<std::string>& args, const std::string& home);
  ~CliProcess();  // kills it if it still runs
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;

  void Signal(int signal);
  // Waits up to `timeout_ms` for the end; status -1 when it still runs.
  CliResult Wait(int timeout_ms);

 private:
  int pid_ = -1;
  std::string out_path_, err_path_;
};

// Runs corvane-cli to its end.
CliResult RunCli(const std::vector<std::string>& args, const std::string& home,
                 int timeout_ms = 60000);

// The settings file the tool reads under `home`.
std::string SettingsFileUnder(const std::string& home);

}  // namespace cli_test
}  // namespace corvane
