/*
 * Forks and runs the tool with its settings and data folders moved under `home` and its two output
 * streams sent to files there. Wait polls for the end and then reads those files back. pid_ is the
 * shared state: above zero it means a child not yet reaped, which Signal, Wait and the destructor
 * all test first.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/testing/file_contents.h"

namespace corvane {
namespace cli_test {

std::string SettingsFileUnder(const std::string& home) {
  return home + "/config/corvane/corvane.ini";
}

CliProcess::CliProcess(const std::vector<std::string>& args,
                       const std::string& home)
    : out_path_(home + "/cli.out"), err_path_(home + "/cli.err") {
  const std::string config = home + "/config";
  const std::string data = home + "/data";
  std::vector<std::string> argv_text = {CORVANE_CLI};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into argv_text, which must not change from here on; execv needs the null at
  // the end.
  for (std::string& arg : argv_text) argv.push_back(&arg[0]);
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    // Truncated at each start, so a second run under the same home replaces the first one's
    // output.
    const int out =
        ::open(out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err =
        ::open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
}

CliProcess::~CliProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void CliProcess::Signal(int signal) {
  if (pid_ > 0) ::kill(pid_, signal);
}

CliResult CliProcess::Wait(int timeout_ms) {
  CliResult result;
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (pid_ > 0) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // Once reaped, the number may go to another process; -1 keeps the destructor and Signal from
      // hitting it.
      pid_ = -1;
      // A child killed by signal 9 gives 128 + 9 = 137.
      result.status =
          WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    // The child still runs and pid_ is kept, so Wait can be called again; out and err stay empty.
    if (std::chrono::steady_clock::now() >= end) return result;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  result.out = ReadFileText(out_path_);
  result.err = ReadFileText(err_path_);
  return result;
}

CliResult RunCli(const std::vector<std::string>& args, const std::string& home,
                 int timeout_ms) {
  CliProcess process(args, home);
  return process.Wait(timeout_ms);
}

}  // namespace cli_test
}  // namespace corvane
