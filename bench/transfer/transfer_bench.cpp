// Times whole clone transfers against the simulated FT-51 on a
// pseudo-terminal, and measures the CPU the program uses while the receive
// dialog waits for a radio that never starts.
//
// The program runs on the scripted window system driven by a real event
// loop: the serial device is watched with ppoll, and the manual clock is
// moved to each transfer tick exactly when it falls due in real time, so
// the transfer code runs as it does under the desktop event loop.
//
//   receive: first byte read -> dialog ended with success, against the
//            line time of 3870 bytes at 9600 baud, 11 bits a byte (4.434 s)
//   send:    OK -> checksum written, against 161 ticks of 60 ms (9.66 s),
//            and the largest gap between the writes the radio saw
//   idle:    CPU time over 10 s of waiting, as a share of one core
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_settings.h"
#include "document/file_state.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "link/clone_receive.h"
#include "link/clone_send.h"
#include "link/link_session.h"
#include "link/serial_port.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/testing/scripted_ui.h"
#include "radio_sim_process.h"

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLineSeconds = 3870.0 * 11.0 / 9600.0;  // 4.434 s
constexpr double kPacedSendSeconds = 161 * 0.060;        // 9.66 s
constexpr int kIdleSeconds = 10;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
         usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// The scripted backend with a real event loop.
class BenchUi : public ScriptedUi {
 public:
  int WatchReadable(int fd, std::function<void()> on_ready) override {
    const int id = next_id_++;
    watches_[id] = Watch{fd, std::move(on_ready)};
    return id;
  }
  void Unwatch(int watch_id) override { watches_.erase(watch_id); }

  // Runs until `done` or `timeout_s`. The transfer timer started at clock
  // time `timer_origin_ms` with the 60 ms period: each tick is delivered
  // when its real time comes, and the loop sleeps in between.
  bool RunUntil(const std::function<bool()>& done, double timeout_s,
                long long timer_origin_ms) {
    const Clock::time_point real_start = Clock::now();
    const long long clock_start = now_ms();
    while (!done()) {
      if (SecondsSince(real_start) > timeout_s) return false;
      const long long period = kTransferTickMs;
      const long long next_tick =
          timer_origin_ms +
          ((now_ms() - timer_origin_ms) / period + 1) * period;
      const Clock::time_point due =
          real_start + std::chrono::milliseconds(next_tick - clock_start);
      WaitForInput(due);
      if (Clock::now() >= due) Advance(static_cast<int>(next_tick - now_ms()));
    }
    return true;
  }

 private:
  struct Watch {
    int fd;
    std::function<void()> on_ready;
  };
  void WaitForInput(Clock::time_point until) {
    std::vector<pollfd> fds;
    std::vector<int> ids;
    for (const auto& [id, watch] : watches_) {
      fds.push_back(pollfd{watch.fd, POLLIN, 0});
      ids.push_back(id);
    }
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return;
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec timeout{static_cast<time_t>(ns / 1000000000),
                     static_cast<long>(ns % 1000000000)};
    if (ppoll(fds.empty() ? nullptr : fds.data(), fds.size(), &timeout,
              nullptr) <= 0)
      return;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      auto it = watches_.find(ids[i]);
      if (it == watches_.end()) continue;
      std::function<void()> callback = it->second.on_ready;
      callback();
    }
  }

  std::map<int, Watch> watches_;
  int next_id_ = 1;
};

// Passes everything to the real driver and notes when bytes move.
class TimingDriver : public SerialDriver {
 public:
  explicit TimingDriver(SerialDriver& real) : real_(real) {}

  bool first_read_seen = false;
  Clock::time_point first_read;
  std::vector<Clock::time_point> write_times;  // writes that took bytes

  int Open(const std::string& device, int rx, int tx,
           std::string* reason) override {
    return real_.Open(device, rx, tx, reason);
  }
  bool Configure(int handle, const std::string& mode) override {
    return real_.Configure(handle, mode);
  }
  void Close(int handle) override { real_.Close(handle); }
  int Read(int handle, std::uint8_t* buffer, int n) override {
    const int got = real_.Read(handle, buffer, n);
    if (got > 0 && !first_read_seen) {
      first_read_seen = true;
      first_read = Clock::now();
    }
    return got;
  }
  int Write(int handle, const std::uint8_t* bytes, int n,
            std::string* reason) override {
    const int taken = real_.Write(handle, bytes, n, reason);
    if (taken > 0) write_times.push_back(Clock::now());
    return taken;
  }
  void Flush(int handle, SerialQueue queue) override {
    real_.Flush(handle, queue);
  }
  int TakeErrors(int handle) override { return real_.TakeErrors(handle); }
  bool TakeErrorEvent(int handle) override {
    return real_.TakeErrorEvent(handle);
  }
  bool EnableNotification(int handle, std::function<void(int)> notify,
                          int rx_threshold) override {
    return real_.EnableNotification(handle, std::move(notify), rx_threshold);
  }

 private:
  SerialDriver& real_;
};

struct Bench {
  BenchUi ui;
  TermiosSerialDriver termios{ui};
  TimingDriver driver{termios};
  std::string dir;

  Bench() {
    InstallSerialDriver(&driver);
    dir = std::filesystem::temp_directory_path().string() +
          "/corvane-transfer-bench-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    AppSettings().Com = 1;
    AppSettings().UseTemplate = false;
    InitRadioDoc(CurrentDoc());
    for (int i = 0; i < kCloneImageSize; ++i)
      CurrentDoc().Image()[i] = static_cast<std::uint8_t>(i * 31 + 7);
  }
  ~Bench() {
    ClosePort();
    InstallSerialDriver(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  std::unique_ptr<e2e::RadioSimProcess> StartRadio(
      const std::vector<std::string>& args) {
    ClosePort();
    auto sim =
        std::make_unique<e2e::RadioSimProcess>(args, dir + "/radio-sim.log");
    if (sim->device().empty()) return nullptr;
    ui.settings().Preset("Ports", "COM1", sim->device());
    if (!OpenPort(nullptr, kCloneLineSettings)) return nullptr;
    return sim;
  }
};

bool MeasureReceive(Bench& bench) {
  const std::string image = bench.dir + "/radio.img";
  {
    std::ofstream out(image, std::ios::binary);
    out.write(reinterpret_cast<const char*>(CurrentDoc().Image()),
              kCloneImageSize);
  }
  auto sim = bench.StartRadio({"out", image, "--start-delay", "300"});
  if (sim == nullptr) return false;
  bench.driver.first_read_seen = false;
  Clock::time_point ended;
  bench.ui.OnDialog("DlgReadFT51", [&](TestDialog& d) {
    bench.ui.RunUntil([&] { return d.ended(); }, 30, bench.ui.now_ms());
    ended = Clock::now();
  });
  std::vector<std::uint8_t> target(kCloneImageSize);
  const bool ok = ReceiveImage(nullptr, target.data());
  if (!ok || !bench.driver.first_read_seen) {
    std::printf("receive: FAILED\n");
    return false;
  }
  const double seconds =
      std::chrono::duration<double>(ended - bench.driver.first_read).count();
  std::printf(
      "receive: %.3f s from the first byte read to success; line time "
      "%.3f s; ratio %.3f (target <= 1.02)\n",
      seconds, kLineSeconds, seconds / kLineSeconds);
  return true;
}

// The largest gap between reads in the simulator's log, in ms.
double LargestLoggedGap(const std::string& log_path) {
  std::ifstream log(log_path);
  std::string line;
  double previous = -1, largest = 0;
  while (std::getline(log, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double ms = 0;
    fields >> ms;
    if (previous >= 0) largest = std::max(largest, ms - previous);
    previous = ms;
  }
  return largest;
}

bool MeasureSend(Bench& bench) {
  const std::string log = bench.dir + "/in.log";
  auto sim =
      bench.StartRadio({"in", bench.dir + "/received.img", "--log", log});
  if (sim == nullptr) return false;
  bench.driver.write_times.clear();
  Clock::time_point ok_pressed;
  bench.ui.OnDialog("DlgWriteFT51", [&](TestDialog& d) {
    const long long origin = bench.ui.now_ms();
    // Pressed just after a tick: a whole tick passes before the first write.
    bench.ui.RunUntil([] { return false; }, 0.090, origin);
    ok_pressed = Clock::now();
    d.Click(kIdOk);
    bench.ui.RunUntil([&] { return d.ended(); }, 30, origin);
  });
  bench.ui.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
  ScratchDoc() = CurrentDoc();
  const bool ok = SendImage(nullptr, ScratchDoc().Image());
  const int status = sim->Wait(5000);
  if (!ok || bench.driver.write_times.empty() || status != 0) {
    std::printf("send: FAILED (simulator status %d)\n", status);
    return false;
  }
  const double seconds = std::chrono::duration<double>(
                             bench.driver.write_times.back() - ok_pressed)
                             .count();
  double largest_write_gap = 0;
  for (std::size_t i = 1; i < bench.driver.write_times.size(); ++i)
    largest_write_gap = std::max(
        largest_write_gap,
        std::chrono::duration<double, std::milli>(
            bench.driver.write_times[i] - bench.driver.write_times[i - 1])
            .count());
  std::printf(
      "send: %.3f s from OK to the checksum written; paced time %.2f s; "
      "ratio %.3f (target <= 1.01)\n",
      seconds, kPacedSendSeconds, seconds / kPacedSendSeconds);
  std::printf(
      "send: largest gap between writes %.1f ms in the program, %.1f ms as "
      "the radio read them (tick 60 ms)\n",
      largest_write_gap, LargestLoggedGap(log));
  return true;
}

bool MeasureIdle(Bench& bench) {
  auto sim = bench.StartRadio(
      {"out", bench.dir + "/radio.img", "--start-delay", "100000000"});
  if (sim == nullptr) return false;
  double cpu = 0;
  bool waited = false;
  bench.ui.OnDialog("DlgReadFT51", [&](TestDialog& d) {
    const double cpu_start = CpuSeconds();
    bench.ui.RunUntil([] { return false; }, kIdleSeconds, bench.ui.now_ms());
    cpu = CpuSeconds() - cpu_start;
    waited = !d.ended();
    d.Click(kIdCancel);
  });
  std::vector<std::uint8_t> target(kCloneImageSize);
  ReceiveImage(nullptr, target.data());
  if (!waited) {
    std::printf("idle: FAILED (the dialog did not wait)\n");
    return false;
  }
  std::printf(
      "idle: %.4f s of CPU in %d s waiting for the radio; %.3f %% of one "
      "core (target < 1 %%)\n",
      cpu, kIdleSeconds, 100.0 * cpu / kIdleSeconds);
  return true;
}

}  // namespace
}  // namespace corvane

int main() {
  corvane::Bench bench;
  bool ok = corvane::MeasureReceive(bench);
  ok = corvane::MeasureSend(bench) && ok;
  ok = corvane::MeasureIdle(bench) && ok;
  return ok ? 0 : 1;
}
