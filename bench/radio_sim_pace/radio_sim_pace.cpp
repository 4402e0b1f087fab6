// Runs the radio simulator in "out" mode and measures how long the image
// and checksum take to arrive, against the 9600-baud 8N2 line (11 bits a
// byte): the ratio should be close to 1.00, and the arrival time of each
// 500-byte mark should stay on the line's schedule.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#ifndef CORVANE_RADIO_SIM
#define CORVANE_RADIO_SIM "corvane-radio-sim"
#endif

namespace {

using Clock = std::chrono::steady_clock;
// The 3869 image bytes written below plus one checksum byte.
constexpr int kStreamBytes = 3870;
// A start bit, 8 data bits and 2 stop bits make 11 bits, so a byte takes about 1.146 ms.
constexpr double kMsPerByte = 11.0 * 1000.0 / 9600.0;

}  // namespace

int main() {
  char image_path[] = "/tmp/corvane-pace-XXXXXX";
  const int image_fd = mkstemp(image_path);
  if (image_fd < 0) return 1;
  std::vector<unsigned char> image(3869);
  for (std::size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<unsigned char>(i * 7);
  if (write(image_fd, image.data(), image.size()) !=
      static_cast<ssize_t>(image.size()))
    return 1;
  close(image_fd);

  int out[2];
  if (pipe(out) != 0) return 1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDERR_FILENO);
    dup2(null, STDIN_FILENO);
    execl(CORVANE_RADIO_SIM, CORVANE_RADIO_SIM, "out", image_path,
          "--start-delay", "200", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With this copy of the write end open, the read below would never see end of file if the child
  // exited without printing, and would block. Closed, that case leaves the device name empty.
  close(out[1]);
  std::string device;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') device += c;
  if (device.empty()) {
    std::fprintf(stderr, "the simulator did not start: %s\n",
                 CORVANE_RADIO_SIM);
    return 1;
  }

  const int fd = open(device.c_str(), O_RDWR | O_NOCTTY);
  termios raw{};
  tcgetattr(fd, &raw);
  // In the terminal's line mode, input would be held until a newline and some byte values changed
  // or swallowed, spoiling both count and timing.
  cfmakeraw(&raw);
  tcsetattr(fd, TCSANOW, &raw);

  int received = 0;
  Clock::time_point first;
  std::vector<double> marks;  // arrival of bytes 500, 1000, ...
  while (received < kStreamBytes) {
    pollfd p{fd, POLLIN, 0};
    // Three seconds of silence end the loop; the short count is reported only after the child and
    // the temporary file are gone.
    if (poll(&p, 1, 3000) <= 0) break;
    unsigned char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    const Clock::time_point now = Clock::now();
    // The clock starts at the first data read, so start-up and the start delay stay out of the
    // figures.
    if (received == 0) first = now;
    received += static_cast<int>(got);
    // A mark takes the time of the read that reached it: going from 450 to 550 bytes records byte
    // 500.
    while (static_cast<int>(marks.size() + 1) * 500 <= received)
      marks.push_back(
          std::chrono::duration<double, std::milli>(now - first).count());
  }
  const double elapsed =
      std::chrono::duration<double, std::milli>(Clock::now() - first).count();
  close(fd);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  unlink(image_path);

  if (received != kStreamBytes) {
    std::fprintf(stderr, "received %d of %d bytes\n", received, kStreamBytes);
    return 1;
  }
  // The first byte is time zero, leaving 3869 intervals, about 4433 ms.
  const double expected = (kStreamBytes - 1) * kMsPerByte;
  std::printf(
      "radio-sim pace: %d bytes in %.1f ms, line time %.1f ms, "
      "ratio %.3f\n",
      received, elapsed, expected, elapsed / expected);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // Likewise byte 500 is due after 499 intervals, about 571.8 ms.
    const double due = ((i + 1) * 500 - 1) * kMsPerByte;
    std::printf("  byte %4zu at %7.1f ms (line %7.1f ms, ratio %.3f)\n",
                (i + 1) * 500, marks[i], due, marks[i] / due);
  }
  // The ratios are only printed; a slow pace does not change the exit status.
  return 0;
}
