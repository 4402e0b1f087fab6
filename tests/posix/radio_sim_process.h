// The simulated radio as a child process: started with its mode and
// options, it names its pseudo-terminal on the first line of its output.
#pragma once

#include <string>
#include <vector>

namespace corvane {
namespace e2e {

class RadioSimProcess {
 public:
  // Runs the simulator binary with `args`; its messages go to `log_path`.
  RadioSimProcess(const std::vector<std::string>& args,
                  const std::string& log_path);
  ~RadioSimProcess();  // ends the process if it still runs
  RadioSimProcess(const RadioSimProcess&) = delete;
  RadioSimProcess& operator=(const RadioSimProcess&) = delete;

  // The device the simulator offers as the serial port; empty when it did
  // not start.
  const std::string& device() const { return device_; }
  // Waits up to `timeout_ms` for the process to end: its exit status, or -1
  // when it is still running.
  int Wait(int timeout_ms);
  // Asks it to stop (SIGTERM) and waits for it.
  int Stop();
  // Everything it printed after the device line, once it has ended.
  std::string Output();

 private:
  std::string ReadLine(int timeout_ms);

  int pid_ = -1;
  int out_fd_ = -1;
  int status_ = -1;
  std::string device_;
  std::string buffered_;
};

// The path of the simulator binary of this build.
std::string RadioSimBinary();

}  // namespace e2e
}  // namespace corvane
