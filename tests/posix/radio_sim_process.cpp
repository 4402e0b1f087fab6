/*
 * Runs the simulated radio as a child process and follows it through a pipe on its standard
 * output. The constructor waits up to five seconds for the first line, the device name. ReadLine
 * and Output share buffered_, so text read beyond a newline is kept, and Wait stores the exit
 * status that Stop and the destructor consult.
 */
#include "radio_sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace corvane {
namespace e2e {

std::string RadioSimBinary() {
#ifdef CORVANE_RADIO_SIM
  return CORVANE_RADIO_SIM;
#else
  return "corvane-radio-sim";
#endif
}

RadioSimProcess::RadioSimProcess(const std::vector<std::string>& args,
                                 const std::string& log_path) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return;
  const std::string binary = RadioSimBinary();
  // Built before the fork, so the child need not allocate memory; the pointers refer to `binary`
  // and `args`, which stay alive until execv.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ == 0) {
    const int null_fd = open("/dev/null", O_RDONLY);
    const int log_fd =
        open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null_fd, STDIN_FILENO);
    dup2(pipe_fds[1], STDOUT_FILENO);
    if (log_fd >= 0) dup2(log_fd, STDERR_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  // Closing the parent's write end lets read report the end of the output when the child exits.
  close(pipe_fds[1]);
  out_fd_ = pipe_fds[0];
  if (pid_ < 0) return;
  device_ = ReadLine(5000);
}

RadioSimProcess::~RadioSimProcess() {
  if (pid_ > 0 && status_ < 0) Stop();
  if (out_fd_ >= 0) close(out_fd_);
}

std::string RadioSimProcess::ReadLine(int timeout_ms) {
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    // One chunk can hold several lines, so the buffer is searched before the pipe is polled.
    const std::size_t newline = buffered_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffered_.substr(0, newline);
      buffered_.erase(0, newline + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          end - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return std::string();
    pollfd input{out_fd_, POLLIN, 0};
    if (poll(&input, 1, static_cast<int>(left)) <= 0) continue;
    char chunk[256];
    const ssize_t got = read(out_fd_, chunk, sizeof chunk);
    if (got <= 0) return std::string();
    buffered_.append(chunk, static_cast<std::size_t>(got));
  }
}

int RadioSimProcess::Wait(int timeout_ms) {
  if (pid_ <= 0) return -1;
  if (status_ >= 0) return status_;
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Death by a signal is stored as 128, because a negative status_ means that the process has
      // not been reaped.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      return status_;
    }
    // Tested after waitpid, so a timeout of 0 still checks once.
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

int RadioSimProcess::Stop() {
  if (pid_ <= 0) return -1;
  if (status_ >= 0) return status_;
  kill(pid_, SIGTERM);
  if (Wait(3000) < 0) {
    // SIGKILL cannot be caught or ignored; the second Wait reaps the process.
    kill(pid_, SIGKILL);
    Wait(3000);
  }
  return status_;
}

std::string RadioSimProcess::Output() {
  std::string all = buffered_;
  buffered_.clear();
  if (out_fd_ < 0) return all;
  char chunk[256];
  for (;;) {
    pollfd input{out_fd_, POLLIN, 0};
    // A zero timeout takes only what is already there and never blocks.
    if (poll(&input, 1, 0) <= 0) break;
    const ssize_t got = read(out_fd_, chunk, sizeof chunk);
    if (got <= 0) break;
    all.append(chunk, static_cast<std::size_t>(got));
  }
  return all;
}

}  // namespace e2e
}  // namespace corvane
