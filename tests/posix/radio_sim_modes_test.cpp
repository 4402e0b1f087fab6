// The radio simulator end to end: the termios driver at the device side of
// its pseudo-terminal, as Corvane uses it. Only the bytes and outcomes are
// checked here; the pace is for a benchmark.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/posix/termios_serial_driver.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/scripted_ui.h"

#ifndef CORVANE_RADIO_SIM
#define CORVANE_RADIO_SIM ""
#endif

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kImage = 3869;
constexpr std::size_t kRdf = 10429;
// The image fills bytes 1620 to 5488 of the file, so a wrong offset in the simulator shows up as
// different bytes.
constexpr std::size_t kRdfImageAt = 1620;

// A linear congruential generator: the same seed gives the same bytes on every run. Bits 16 to 23
// are taken because the lowest bits of such a generator repeat after short periods.
Bytes Pattern(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  unsigned x = seed;
  for (std::uint8_t& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 16);
  }
  return bytes;
}

// The checksum is the sum of the bytes modulo 256; the cast keeps the low byte.
std::uint8_t Sum(const Bytes& image) {
  unsigned sum = 0;
  for (std::uint8_t b : image) sum += b;
  return static_cast<std::uint8_t>(sum);
}

// A simulator process started by the test: its device and its output.
class Simulator {
 public:
  // Forks the simulator with its standard output on a pipe and takes the first line as the device
  // name. If the program cannot be run, the child exits with 127, the pipe reaches its end and
  // device() stays empty.
  explicit Simulator(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDERR_FILENO);
      dup2(null, STDIN_FILENO);
      close(out[0]);
      std::vector<char*> argv;
      std::string program = CORVANE_RADIO_SIM;
      argv.push_back(program.data());
      // execv wants pointers to writable characters, so the arguments are copied, and the copy
      // must live until the call.
      std::vector<std::string> copy = args;
      for (std::string& arg : copy) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      // _exit skips the exit handlers and stream buffers that the child inherited from the test
      // process.
      _exit(127);
    }
    // As long as the parent held a write end, reading would never meet the end of the output after
    // the simulator exits.
    close(out[1]);
    out_ = out[0];
    device_ = ReadLine(5000);
  }
  ~Simulator() {
    // Once reaped, the process number may belong to another process, so no signal is sent then.
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  const std::string& device() const { return device_; }

  // A line of standard output, without its newline; empty after a timeout.
  std::string ReadLine(int timeout_ms) {
    std::string line;
    const Clock::time_point end =
        Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < end) {
      pollfd p{out_, POLLIN, 0};
      // Waiting in slices of 10 ms lets the loop look at its deadline again.
      if (poll(&p, 1, 10) <= 0) continue;
      char c;
      // Reading single bytes leaves whatever follows the newline in the pipe for the next call, so
      // no buffer is needed.
      if (read(out_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return line;
  }
  // The exit status, or -1 if it did not end within `timeout_ms`.
  int Wait(int timeout_ms) {
    const Clock::time_point end =
        Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        // A process ended by a signal gives -1 as well, but exited_ is already set, so the
        // destructor leaves it alone.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(10000);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  std::string device_;
};

class RadioSimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(access(CORVANE_RADIO_SIM, X_OK), 0)
        << "the simulator is built beside the tests: " << CORVANE_RADIO_SIM;
  }
  void TearDown() override {
    // A test that closes the port itself sets handle_ to -1, which prevents a second close here.
    if (handle_ >= 0) driver_.Close(handle_);
  }
  std::string WriteFile(const std::string& name, const Bytes& bytes) {
    const std::string path = dir_ + "/" + name;
    WriteFileBytes(path, bytes);
    return path;
  }
  Bytes ReadFile(const std::string& path) { return ReadFileBytes(path); }
  void OpenPort(const std::string& device) {
    std::string reason;
    handle_ = driver_.Open(device, 8192, 512, &reason);
    ASSERT_GE(handle_, 0) << reason;
    ASSERT_TRUE(driver_.Configure(handle_, "9600,N,8,2"));
  }
  // Reads until `n` bytes came or nothing came for `quiet_ms`.
  Bytes Receive(std::size_t n, int quiet_ms = 1000) {
    Bytes got;
    // The silence is measured from the last bytes that came, so a slow but steady stream is not
    // cut off. The result may exceed `n`, since a read takes up to 512 bytes.
    Clock::time_point last = Clock::now();
    while (got.size() < n &&
           Clock::now() - last < std::chrono::milliseconds(quiet_ms)) {
      std::uint8_t buffer[512];
      const int count = driver_.Read(handle_, buffer, sizeof buffer);
      if (count < 0) break;
      if (count > 0) {
        got.insert(got.end(), buffer, buffer + count);
        last = Clock::now();
      } else {
        usleep(2000);
      }
    }
    return got;
  }
  void Send(const Bytes& bytes) {
    std::size_t sent = 0;
    std::string reason;
    while (sent < bytes.size()) {
      // The driver may take only part of the data, so the next call continues at the first byte
      // not yet taken. Zero means nothing was taken this time, and the loop pauses before trying
      // again.
      const int taken =
          driver_.Write(handle_, bytes.data() + sent,
                        static_cast<int>(bytes.size() - sent), &reason);
      ASSERT_GE(taken, 0) << reason;
      sent += static_cast<std::size_t>(taken);
      if (taken == 0) usleep(2000);
    }
  }

  // The order of the members matters: dir_ is initialised from scratch_, and driver_ from ui_.
  ScratchFolder scratch_{"corvane-sim"};
  const std::string dir_ = scratch_.path();
  ScriptedUi ui_;
  TermiosSerialDriver driver_{ui_};
  int handle_ = -1;
};

TEST_F(RadioSimTest, OutSendsTheImageOfARadioFileAndItsChecksum) {
  const Bytes file = Pattern(kRdf, 7);
  const Bytes image(file.begin() + kRdfImageAt,
                    file.begin() + kRdfImageAt + kImage);
  Simulator sim({"out", WriteFile("radio.rdf", file), "--start-delay", "100",
                 "--bad-checksum"});
  ASSERT_FALSE(sim.device().empty());
  OpenPort(sim.device());
  const Bytes got = Receive(kImage + 1, 3000);
  ASSERT_EQ(got.size(), kImage + 1);
  EXPECT_EQ(Bytes(got.begin(), got.begin() + kImage), image);
  // With --bad-checksum the simulator sends the true sum plus one; the cast wraps 255 to 0.
  EXPECT_EQ(got.back(), static_cast<std::uint8_t>(Sum(image) + 1));
  // It keeps the line until the device is closed.
  EXPECT_EQ(sim.Wait(100), -1);
  driver_.Close(handle_);
  handle_ = -1;
  EXPECT_EQ(sim.Wait(3000), 0);
}

TEST_F(RadioSimTest, OutStopsEarlyAndSendsAGlitchFirst) {
  const Bytes image = Pattern(kImage, 3);
  Simulator sim({"out", WriteFile("image.raw", image), "--start-delay", "100",
                 "--stop-after", "40", "--glitch"});
  OpenPort(sim.device());
  // One glitch byte and 40 image bytes are expected. Asking for 42 would reveal a surplus byte, so
  // the call ends through 500 ms of silence.
  const Bytes got = Receive(41 + 1, 500);
  Bytes expected{0x00};
  expected.insert(expected.end(), image.begin(), image.begin() + 40);
  EXPECT_EQ(got, expected);
}

TEST_F(RadioSimTest, OutPullsTheCable) {
  Simulator sim({"out", WriteFile("image.raw", Pattern(kImage, 5)),
                 "--start-delay", "100", "--hangup-after", "30"});
  OpenPort(sim.device());
  // Bytes still queued at the hang-up may be lost, so 30 is an upper limit and not an exact count.
  EXPECT_LE(Receive(kImage, 500).size(), 30u);
  EXPECT_EQ(sim.Wait(3000), 0);
  EXPECT_TRUE(driver_.IsHungUp(handle_));
}

TEST_F(RadioSimTest, InChecksAndKeepsTheImage) {
  for (bool good : {true, false}) {
    SCOPED_TRACE(good ? "good checksum" : "bad checksum");
    const Bytes image = Pattern(kImage, good ? 11 : 12);
    const std::string out = dir_ + (good ? "/good.img" : "/bad.img");
    const std::string log = dir_ + "/reads.log";
    Simulator sim({"in", out, "--log", log});
    OpenPort(sim.device());
    Bytes stream = image;
    // The bad round sends the sum plus 3, which differs from the true sum modulo 256.
    stream.push_back(static_cast<std::uint8_t>(Sum(image) + (good ? 0 : 3)));
    stream.insert(stream.end(), {1, 2, 3});  // beyond the checksum: unread
    Send(stream);
    EXPECT_EQ(sim.ReadLine(5000), good ? "checksum ok" : "checksum bad");
    EXPECT_EQ(sim.Wait(3000), good ? 0 : 1);
    EXPECT_EQ(ReadFile(out), image);

    // One line per read; the sizes add up to the stream.
    std::ifstream reads(log);
    std::string line;
    std::size_t total = 0;
    double last_ms = -1;
    while (std::getline(reads, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      double ms = 0;
      std::size_t count = 0, offset = 0;
      ASSERT_TRUE(fields >> ms >> count >> offset) << line;
      // Each offset must equal the sum of the earlier counts: reads of 100 and 50 bytes are logged
      // at offsets 0 and 100.
      EXPECT_EQ(offset, total);
      EXPECT_GE(ms, last_ms);
      total += count;
      last_ms = ms;
    }
    // The image and its checksum make 3870 bytes; the three extra ones must not appear in the log.
    EXPECT_EQ(total, kImage + 1);
    driver_.Close(handle_);
    handle_ = -1;
  }
}

TEST_F(RadioSimTest, InPullsTheCable) {
  Simulator sim({"in", dir_ + "/cut.img", "--hangup-after", "100"});
  OpenPort(sim.device());
  Send(Pattern(100, 1));
  // Status 2 sets a pulled cable apart from the 0 and 1 of a good and a bad checksum.
  EXPECT_EQ(sim.Wait(3000), 2);
  EXPECT_TRUE(driver_.IsHungUp(handle_));
  std::string reason;
  const std::uint8_t byte = 0;
  // The result has to be negative: Send treats 0 as a reason to try again and would never finish
  // on a dead line.
  EXPECT_LT(driver_.Write(handle_, &byte, 1, &reason), 0);
}

}  // namespace
}  // namespace corvane
