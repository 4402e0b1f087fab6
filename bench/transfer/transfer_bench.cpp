// Times whole clone transfers against the simulated FT-51 on a
// pseudo-terminal, and measures the CPU the program uses while the receive
// dialog waits for a radio that never starts.
//
// The dialogs run on the desktop backend with its event loop, precise
// timers and descriptor notifiers, exactly as in the program; a thin
// procedure around each transfer dialog plays the operator (presses OK or
// Cancel at a set time).
//
//   receive: first byte read -> dialog ended with success, against the
//            line time of 3870 bytes at 9600 baud, 11 bits a byte (4.434 s)
//   send:    OK -> checksum written, against 161 ticks of 60 ms (9.66 s),
//            with the largest gap between writes, in the program and as the
//            radio read them
//   idle:    CPU time over 10 s of waiting, as a share of one core
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/radio_doc.h"
#include "link/receive_dialog.h"
#include "link/send_dialog.h"
#include "link/serial_port.h"
#include "model/new_document.h"
#include "platform/platform.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/qt/qt_ui.h"
#include "radio_sim_process.h"
#include "session/app_settings.h"
#include "session/documents.h"

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLineSeconds = 3870.0 * 11.0 / 9600.0;  // 4.434 s
constexpr double kPacedSendSeconds = 161 * 0.060;        // 9.66 s
constexpr int kIdleMs = 10000;
constexpr int kIdleSettleMs = 500;  // the dialog has shown itself by then
// Timers of the operator, apart from the dialog's own timer 1.
constexpr int kOperatorTimerBase = 50;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
         usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// A transfer dialog's procedure with an operator in front of it: each
// action runs once, `after_ms` after the dialog opened.
class OperatorProc : public DialogProc {
 public:
  struct Action {
    int after_ms;
    std::function<void(DialogContext&, DialogProc&)> run;
  };
  OperatorProc(DialogProc& inner, std::vector<Action> actions)
      : inner_(inner), actions_(std::move(actions)) {}

  void OnInit(DialogContext& dlg) override {
    inner_.OnInit(dlg);
    for (std::size_t i = 0; i < actions_.size(); ++i)
      dlg.StartTimer(kOperatorTimerBase + static_cast<int>(i),
                     actions_[i].after_ms);
  }
  void OnCommand(DialogContext& dlg, int id, Notify code) override {
    inner_.OnCommand(dlg, id, code);
  }
  void OnTimer(DialogContext& dlg, int timer_id) override {
    const int action = timer_id - kOperatorTimerBase;
    if (action < 0 || action >= static_cast<int>(actions_.size())) {
      inner_.OnTimer(dlg, timer_id);
      return;
    }
    dlg.KillTimer(timer_id);
    actions_[action].run(dlg, inner_);
  }
  void OnClose(DialogContext& dlg) override { inner_.OnClose(dlg); }
  void OnPaint(DialogContext& dlg, int id, Canvas& canvas) override {
    inner_.OnPaint(dlg, id, canvas);
  }

 private:
  DialogProc& inner_;
  std::vector<Action> actions_;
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
  bool IsHungUp(int handle) override { return real_.IsHungUp(handle); }

 private:
  SerialDriver& real_;
};

class Bench {
 public:
  Bench(int& argc, char** argv, const std::string& dir)
      : dir_(dir), ui_(argc, argv), termios_(ui_), driver_(termios_) {
    ThePlatform().serial = &driver_;
    AppSettings().Com = 1;
    AppSettings().UseTemplate = false;
    InitRadioDoc(CurrentDoc());
    for (int i = 0; i < kCloneImageSize; ++i)
      CurrentDoc().Image()[i] = static_cast<std::uint8_t>(i * 31 + 7);
    std::ofstream out(ImagePath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(CurrentDoc().Image()),
              kCloneImageSize);
  }
  ~Bench() {
    ClosePort();
    ThePlatform().serial = nullptr;
  }

  bool MeasureReceive();
  bool MeasureSend();
  bool MeasureIdle();

 private:
  std::string ImagePath() const { return dir_ + "/radio.img"; }
  std::unique_ptr<e2e::RadioSimProcess> StartRadio(
      const std::vector<std::string>& args) {
    ClosePort();
    auto sim =
        std::make_unique<e2e::RadioSimProcess>(args, dir_ + "/radio-sim.log");
    if (sim->device().empty()) {
      std::printf("the simulator did not start: %s\n",
                  e2e::RadioSimBinary().c_str());
      return nullptr;
    }
    ui_.Settings().Write("Ports", "COM1", sim->device());
    if (!OpenPort(nullptr, kCloneLineSettings)) return nullptr;
    return sim;
  }

  std::string dir_;
  QtUi ui_;
  TermiosSerialDriver termios_;
  TimingDriver driver_;
};

bool Bench::MeasureReceive() {
  auto sim = StartRadio({"out", ImagePath(), "--start-delay", "300"});
  if (sim == nullptr) return false;
  driver_.first_read_seen = false;
  std::vector<std::uint8_t> target(kCloneImageSize);
  DLGPROCREADFT51 receive(target.data());
  OperatorProc dialog(receive, {});
  const bool ok = ui_.RunDialog(nullptr, DlgReadFT51(), dialog) == 0;
  const Clock::time_point ended = Clock::now();
  if (!ok || !driver_.first_read_seen) {
    std::printf("receive: FAILED\n");
    return false;
  }
  const double seconds = Seconds(ended - driver_.first_read);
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

bool Bench::MeasureSend() {
  const std::string log = dir_ + "/in.log";
  auto sim = StartRadio({"in", dir_ + "/received.img", "--log", log});
  if (sim == nullptr) return false;
  driver_.write_times.clear();
  ScratchDoc() = CurrentDoc();
  Clock::time_point ok_pressed;
  DLGPROCWRITEFT51 send(ScratchDoc().Image());
  // The operator reads the instructions for a moment, then presses OK.
  OperatorProc dialog(send, {{250, [&](DialogContext& dlg, DialogProc& proc) {
                                ok_pressed = Clock::now();
                                proc.OnCommand(dlg, kIdOk, Notify::kClicked);
                              }}});
  const bool ok = ui_.RunDialog(nullptr, DlgWriteFT51(), dialog) == 0;
  const int status = sim->Wait(5000);
  if (!ok || driver_.write_times.empty() || status != 0) {
    std::printf("send: FAILED (simulator status %d)\n", status);
    return false;
  }
  const double seconds = Seconds(driver_.write_times.back() - ok_pressed);
  double largest_write_gap = 0;
  for (std::size_t i = 1; i < driver_.write_times.size(); ++i)
    largest_write_gap = std::max(
        largest_write_gap,
        1000 * Seconds(driver_.write_times[i] - driver_.write_times[i - 1]));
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

bool Bench::MeasureIdle() {
  // A radio that is never started.
  auto sim = StartRadio({"out", ImagePath(), "--start-delay", "100000000"});
  if (sim == nullptr) return false;
  std::vector<std::uint8_t> target(kCloneImageSize);
  double cpu_start = 0, cpu = 0;
  DLGPROCREADFT51 receive(target.data());
  OperatorProc dialog(
      receive,
      {{kIdleSettleMs,
        [&](DialogContext&, DialogProc&) { cpu_start = CpuSeconds(); }},
       {kIdleSettleMs + kIdleMs, [&](DialogContext& dlg, DialogProc& proc) {
          cpu = CpuSeconds() - cpu_start;
          proc.OnCommand(dlg, kIdCancel, Notify::kClicked);
        }}});
  ui_.RunDialog(nullptr, DlgReadFT51(), dialog);
  std::printf(
      "idle: %.4f s of CPU in %.0f s waiting for the radio; %.3f %% of one "
      "core (target < 1 %%)\n",
      cpu, kIdleMs / 1000.0, 100.0 * cpu / (kIdleMs / 1000.0));
  return true;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  const std::string dir = std::filesystem::temp_directory_path().string() +
                          "/corvane-transfer-bench-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  // The port mapping goes to a settings file of this run, not the user's.
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  bool ok = true;
  {
    corvane::Bench bench(argc, argv, dir);
    ok = bench.MeasureReceive() && ok;
    ok = bench.MeasureSend() && ok;
    ok = bench.MeasureIdle() && ok;
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return ok ? 0 : 1;
}
