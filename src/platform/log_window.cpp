/*
 * Keeps one pointer to the log window factory and hands it out by reference; asking while it is
 * null prints a line and aborts.
 */
#include "platform/log_window.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {
namespace {
LogWindows* installed_log_windows = nullptr;
}  // namespace

LogWindows& TheLogWindows() {
  if (installed_log_windows == nullptr) {
    std::fputs("corvane: no log windows installed\n", stderr);
    std::abort();
  }
  return *installed_log_windows;
}

void InstallLogWindows(LogWindows* log_windows) {
  installed_log_windows = log_windows;
}

}  // namespace corvane
