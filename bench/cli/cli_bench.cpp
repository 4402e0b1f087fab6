// Times corvane-cli against the simulated FT-51 on a pseudo-terminal and
// against a trivial program:
//
//   get:  the simulator starting to send -> corvane-cli ended with the file
//         written, against the line time of 3870 bytes at 9600 baud, 11
//         bits a byte (4.434 s); the window keeps this within 1.02
//   send: corvane-cli started -> ended, less the 200 ms pause after opening
//         the port, against 161 ticks of 60 ms (9.66 s), and the span the
//         radio saw from its first byte to the checksum plus the first
//         tick; the window keeps this within 1.01
//   info: the mean time of corvane-cli info on a radio file against a C++
//         program that prints one line, both run here; target at most 3
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_process.h"
#include "document/radio_doc.h"
#include "model/new_document.h"
#include "platform/testing/file_contents.h"
#include "radio_sim_process.h"

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLineSeconds = 3870.0 * 11.0 / 9600.0;  // 4.434 s
constexpr double kPacedSendSeconds = 161 * 0.060;        // 9.66 s
constexpr double kOpenPauseSeconds = 0.200;
constexpr int kInfoRuns = 200;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The first and last read times in the simulator's "in" log, in ms.
bool LoggedSpan(const std::string& log_path, double& first, double& last) {
  std::ifstream log(log_path);
  std::string line;
  bool any = false;
  while (std::getline(log, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double ms = 0;
    fields >> ms;
    if (!any) first = ms;
    last = ms;
    any = true;
  }
  return any;
}

class Bench {
 public:
  explicit Bench(std::string dir) : dir_(std::move(dir)) {
    RadioDoc doc;
    InitRadioDoc(doc);
    for (int i = 0; i < kCloneImageSize; ++i)
      doc.Image()[i] = static_cast<std::uint8_t>(i * 31 + 7);
    std::ofstream(Path("radio.img"), std::ios::binary)
        .write(reinterpret_cast<const char*>(doc.Image()), kCloneImageSize);
    InitRadioDoc(doc);
    std::ofstream(Path("doc.rdf"), std::ios::binary)
        .write(reinterpret_cast<const char*>(doc.data()), kRadioDocSize);
  }

  bool Get();
  bool Send();
  bool Info();

 private:
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

bool Bench::Get() {
  const std::string log = Path("sim-out.log");
  e2e::RadioSimProcess sim({"out", Path("radio.img"), "--start-delay", "1000"},
                           log);
  if (sim.device().empty()) {
    std::printf("get: the simulator did not start\n");
    return false;
  }
  cli_test::CliProcess cli(
      {"get", "--port", sim.device(), "-o", Path("got.rdf")}, dir_);
  // The simulator says when it begins to send.
  Clock::time_point sending;
  for (;;) {
    if (ReadFileText(log).find("Sending the image") != std::string::npos) {
      sending = Clock::now();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  cli_test::CliResult result = cli.Wait(1);
  while (result.status < 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    result = cli.Wait(0);
  }
  const double seconds = Seconds(Clock::now() - sending);
  if (result.status != 0) {
    std::printf("get: FAILED (status %d)\n%s", result.status,
                result.err.c_str());
    return false;
  }
  std::printf(
      "get: %.3f s from the radio's first byte to the file written and the "
      "tool ended; line time %.3f s; ratio %.3f (target <= 1.02)\n",
      seconds, kLineSeconds, seconds / kLineSeconds);
  return true;
}

bool Bench::Send() {
  const std::string log = Path("in.log");
  e2e::RadioSimProcess sim({"in", Path("received.img"), "--log", log},
                           Path("sim-in.log"));
  if (sim.device().empty()) {
    std::printf("send: the simulator did not start\n");
    return false;
  }
  const Clock::time_point start = Clock::now();
  cli_test::CliProcess cli(
      {"send", Path("doc.rdf"), "--port", sim.device(), "--no-template"}, dir_);
  cli_test::CliResult result = cli.Wait(1);
  while (result.status < 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    result = cli.Wait(0);
  }
  const double seconds = Seconds(Clock::now() - start) - kOpenPauseSeconds;
  const int sim_status = sim.Wait(5000);
  double first = 0, last = 0;
  if (result.status != 0 || sim_status != 0 || !LoggedSpan(log, first, last)) {
    std::printf("send: FAILED (status %d, simulator %d)\n%s", result.status,
                sim_status, result.err.c_str());
    return false;
  }
  std::printf(
      "send: %.3f s from the start of the tool to its end, less the %.0f ms "
      "pause after opening; paced time %.2f s; ratio %.3f (target <= 1.01)\n",
      seconds, 1000 * kOpenPauseSeconds, kPacedSendSeconds,
      seconds / kPacedSendSeconds);
  const double radio_seconds = (last - first) / 1000.0 + 0.060;
  std::printf(
      "send: as the radio read it, %.3f s from the first byte to the checksum "
      "plus the first tick; ratio %.3f\n",
      radio_seconds, radio_seconds / kPacedSendSeconds);
  return true;
}

// The mean wall time of `runs` runs of `argv`, its output discarded, both
// programs started and awaited alike.
double MeanRun(const std::vector<std::string>& argv, int runs, bool& ok) {
  std::vector<std::string> text = argv;
  std::vector<char*> args;
  for (std::string& arg : text) args.push_back(&arg[0]);
  args.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < runs; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execv(args[0], args.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
  }
  return Seconds(Clock::now() - start) / runs;
}

bool Bench::Info() {
  bool ok = true;
  // Interleaved rounds, so that the machine's load falls on both alike.
  double info = 0, baseline = 0;
  for (int round = 0; round < 4; ++round) {
    baseline += MeanRun({CORVANE_ONE_LINE}, kInfoRuns / 4, ok);
    info += MeanRun({CORVANE_CLI, "info", Path("doc.rdf")}, kInfoRuns / 4, ok);
  }
  info /= 4;
  baseline /= 4;
  if (!ok) {
    std::printf("info: FAILED\n");
    return false;
  }
  std::printf(
      "info: %.2f ms a run of corvane-cli info; %.2f ms a program that "
      "prints one line; ratio %.2f (target <= 3)\n",
      1000 * info, 1000 * baseline, info / baseline);
  return true;
}

}  // namespace
}  // namespace corvane

int main() {
  const std::string dir = std::filesystem::temp_directory_path().string() +
                          "/corvane-cli-bench-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  // The tool reads the settings and keeps backups of this run, not the
  // user's.
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  bool ok = true;
  {
    corvane::Bench bench(dir);
    ok = bench.Get() && ok;
    ok = bench.Send() && ok;
    ok = bench.Info() && ok;
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return ok ? 0 : 1;
}
