// Start-up benchmark: runs Corvane and the baseline Qt program alternately,
// each told to quit right after its main window has first been painted
// (CORVANE_EXIT_AFTER_SHOW=1), and prints the median wall time from the
// start of the process to its end and the peak resident memory (VmHWM, as
// the kernel reports it at exit), side by side and as ratios.
//
//   corvane_startup_bench [corvane-program] [runs]
//
// Corvane runs with settings of its own in a scratch directory (no port,
// no template reminder) so that nothing waits for the operator.
//
// Then Corvane in a translated language (LANGUAGE set to the first language
// the build has a catalog for, German when there is one) against Corvane in
// English, alternately in the same run, with the ratio of the medians.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kTargetRatio = 1.3;
// A translated start against the English one.
constexpr double kTranslatedTargetRatio = 1.1;
constexpr int kDefaultRuns = 15;
constexpr int kRunTimeoutSeconds = 20;

struct Run {
  bool ok = false;
  double ms = 0;
  long peak_kb = 0;
};

bool IsExecutable(const std::string& path) {
  return access(path.c_str(), X_OK) == 0;
}

// One run of `program`; its output goes to /dev/null.
Run RunOnce(const std::string& program, const std::vector<std::string>& env) {
  Run run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    for (const std::string& setting : env) putenv(strdup(setting.c_str()));
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  // A program that does not quit is stopped and counts as failed.
  for (int waited = 0;; ++waited) {
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (waited > kRunTimeoutSeconds * 1000) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const auto end = std::chrono::steady_clock::now();
  run.ms = std::chrono::duration<double, std::milli>(end - start).count();
  run.peak_kb = usage.ru_maxrss;  // kilobytes: the process's VmHWM
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A scratch settings directory: no serial port, template off, every key
// present, so Corvane shows no message at start.
std::string MakeScratch(std::vector<std::string>& env) {
  char pattern[] = "/tmp/corvane-startup-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) return std::string();
  const std::string base = dir;
  mkdir((base + "/config").c_str(), 0700);
  mkdir((base + "/config/corvane").c_str(), 0700);
  mkdir((base + "/runtime").c_str(), 0700);
  std::ofstream ini(base + "/config/corvane/corvane.ini");
  ini << "[Corvane]\nCom=0\nUseTemplate=0\nAllowAnyFrequency=0\n";
  env.push_back("XDG_CONFIG_HOME=" + base + "/config");
  env.push_back("XDG_RUNTIME_DIR=" + base + "/runtime");
  env.push_back("CORVANE_EXIT_AFTER_SHOW=1");
  return base;
}

// The language of the first catalog in the locale/ folder beside
// `program` (the build folder's), German first; empty when there is none.
std::string TranslatedLanguage(const std::string& program) {
  const std::string folder =
      program.substr(0, program.rfind('/') + 1) + "locale/";
  struct stat info {};
  if (stat((folder + "de/LC_MESSAGES/corvane.mo").c_str(), &info) == 0)
    return "de";
  std::string found;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name[0] == '.') continue;
      if (stat((folder + name + "/LC_MESSAGES/corvane.mo").c_str(), &info) ==
          0) {
        found = name;
        break;
      }
    }
    closedir(dir);
  }
  return found;
}

void CompareTranslatedStart(const std::string& corvane,
                            const std::vector<std::string>& env, int runs) {
  const std::string language = TranslatedLanguage(corvane);
  if (language.empty()) {
    std::printf(
        "translated start skipped: the build has no catalog (po/*.po)\n");
    return;
  }
  std::vector<std::string> english_env = env;
  english_env.push_back("LANGUAGE=");
  std::vector<std::string> translated_env = env;
  translated_env.push_back("LANGUAGE=" + language);
  RunOnce(corvane, translated_env);
  std::vector<double> english_ms, translated_ms;
  for (int i = 0; i < runs; ++i) {
    const Run a = RunOnce(corvane, english_env);
    const Run b = RunOnce(corvane, translated_env);
    if (!a.ok || !b.ok) {
      std::printf("translated start: %s did not start and quit cleanly%s\n",
                  corvane.c_str(), !b.ok ? " in the translated language" : "");
      return;
    }
    english_ms.push_back(a.ms);
    translated_ms.push_back(b.ms);
  }
  const double t_e = Median(english_ms), t_t = Median(translated_ms);
  std::printf("\nStart-up in another language, median of %d runs each\n", runs);
  std::printf("%-18s %12s\n", "", "time (ms)");
  std::printf("%-18s %12.1f\n", "English", t_e);
  const std::string label = "LANGUAGE=" + language;
  std::printf("%-18s %12.1f\n", label.c_str(), t_t);
  const double ratio = t_t / t_e;
  std::printf("%-18s %12.2f   (target: at most %.1f)\n", "ratio", ratio,
              kTranslatedTargetRatio);
  std::printf("%s\n", ratio <= kTranslatedTargetRatio ? "within target"
                                                      : "OVER TARGET");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string corvane = argc > 1 ? argv[1] : CORVANE_DEFAULT_PROGRAM;
#ifdef CORVANE_BASELINE_PROGRAM
  const std::string baseline = CORVANE_BASELINE_PROGRAM;
#else
  const std::string baseline;
#endif
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultRuns;

  if (!IsExecutable(corvane)) {
    std::printf(
        "startup benchmark skipped: %s does not exist yet "
        "(build the corvane target first)\n",
        corvane.c_str());
    return 0;
  }
  if (baseline.empty() || !IsExecutable(baseline)) {
    std::printf(
        "startup benchmark skipped: the baseline program is not "
        "built (configure with CORVANE_WITH_QT=ON)\n");
    return 0;
  }
  std::vector<std::string> env;
  const std::string scratch = MakeScratch(env);
  if (scratch.empty()) {
    std::printf("startup benchmark: cannot make a scratch directory\n");
    return 1;
  }

  // One run of each first, to fill the file cache; not counted.
  RunOnce(corvane, env);
  RunOnce(baseline, env);
  std::vector<double> corvane_ms, baseline_ms, corvane_kb, baseline_kb;
  for (int i = 0; i < runs; ++i) {
    const Run a = RunOnce(corvane, env);
    const Run b = RunOnce(baseline, env);
    if (!a.ok || !b.ok) {
      std::printf("startup benchmark: %s did not start and quit cleanly\n",
                  !a.ok ? corvane.c_str() : baseline.c_str());
      return 1;
    }
    corvane_ms.push_back(a.ms);
    baseline_ms.push_back(b.ms);
    corvane_kb.push_back(static_cast<double>(a.peak_kb));
    baseline_kb.push_back(static_cast<double>(b.peak_kb));
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf(
      "Start-up to main window shown (and quit), median of %d runs; "
      "platform %s\n",
      runs, platform != nullptr ? platform : "default");
  std::printf("%-10s %12s %18s\n", "", "time (ms)", "peak memory (MB)");
  const double t_c = Median(corvane_ms), t_b = Median(baseline_ms);
  const double m_c = Median(corvane_kb) / 1024,
               m_b = Median(baseline_kb) / 1024;
  std::printf("%-10s %12.1f %18.1f\n", "corvane", t_c, m_c);
  std::printf("%-10s %12.1f %18.1f\n", "baseline", t_b, m_b);
  const double time_ratio = t_c / t_b, memory_ratio = m_c / m_b;
  std::printf("%-10s %12.2f %18.2f   (target: at most %.1f)\n", "ratio",
              time_ratio, memory_ratio, kTargetRatio);
  const bool met = time_ratio <= kTargetRatio && memory_ratio <= kTargetRatio;
  std::printf("%s\n", met ? "within target" : "OVER TARGET");

  CompareTranslatedStart(corvane, env, runs);

  const std::string cleanup = "rm -rf '" + scratch + "'";
  if (std::system(cleanup.c_str()) != 0) {
    // Leaves a scratch directory in /tmp; nothing else to do.
  }
  return 0;
}
