#include "pty_link.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace radiosim {
namespace {

volatile sig_atomic_t stop_requested = 0;

void OnStopSignal(int) { stop_requested = 1; }

constexpr int kPollStepMs = 20;

}  // namespace

void InstallStopHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: waits wake up at once
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

bool StopRequested() { return stop_requested != 0; }

PtyLink::~PtyLink() { Close(); }

bool PtyLink::Create(const std::string& link_path, std::string* error) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    *error =
        std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  const char* name = ptsname(master_);
  if (name == nullptr) {
    *error =
        std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  device_ = name;

  // Raw: on the master these settings are the device side's, so that even a
  // program that does not set the line up itself gets every byte unchanged.
  termios raw{};
  if (tcgetattr(master_, &raw) == 0) {
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    tcsetattr(master_, TCSANOW, &raw);
  }
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  // Open and close the device side once: from now on POLLHUP on the master
  // tells that nobody has it open.
  const int device = open(device_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (device >= 0) close(device);

  if (!link_path.empty()) {
    struct stat info {};
    if (lstat(link_path.c_str(), &info) == 0) {
      if (!S_ISLNK(info.st_mode)) {
        *error = link_path + " exists and is not a symbolic link";
        return false;
      }
      unlink(link_path.c_str());
    }
    if (symlink(device_.c_str(), link_path.c_str()) != 0) {
      *error = link_path + ": " + std::strerror(errno);
      return false;
    }
    link_path_ = link_path;
  }
  return true;
}

bool PtyLink::DeviceOpen() const {
  if (master_ < 0) return false;
  pollfd state{master_, 0, 0};
  if (poll(&state, 1, 0) < 0) return false;
  return (state.revents & POLLHUP) == 0;
}

bool PtyLink::WaitForOpen() const {
  while (!StopRequested()) {
    if (DeviceOpen()) return true;
    // POLLHUP cannot be waited for in poll (it is always reported), so look
    // again after a short while.
    poll(nullptr, 0, kPollStepMs);
  }
  return false;
}

bool PtyLink::WaitForClose(int timeout_ms) const {
  int waited = 0;
  while (!StopRequested()) {
    if (!DeviceOpen()) return true;
    if (timeout_ms >= 0 && waited >= timeout_ms) return false;
    // Take whatever the program sends meanwhile, so that it never blocks.
    TakeWritten();
    pollfd input{master_, POLLIN, 0};
    poll(&input, 1, kPollStepMs);
    waited += kPollStepMs;
  }
  return false;
}

bool PtyLink::WriteAll(const unsigned char* bytes, std::size_t n) const {
  while (n > 0) {
    if (StopRequested() || !DeviceOpen()) return false;
    const ssize_t written = write(master_, bytes, n);
    if (written > 0) {
      bytes += written;
      n -= static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
    pollfd room{master_, POLLOUT, 0};
    poll(&room, 1, kPollStepMs);
  }
  return true;
}

bool PtyLink::TakeWritten() const {
  unsigned char buffer[256];
  for (;;) {
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) break;
    if (echo_ && !WriteAll(buffer, static_cast<std::size_t>(got))) return false;
  }
  return DeviceOpen();
}

void PtyLink::Close() {
  if (master_ >= 0) close(master_);
  master_ = -1;
  if (!link_path_.empty()) unlink(link_path_.c_str());
  link_path_.clear();
}

}  // namespace radiosim
