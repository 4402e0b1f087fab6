/*
 * Holds the one record of services and owner windows that the program reaches through free
 * functions. The service getters share a check that stops the program on null, whereas the two
 * owner getters hand out null as an ordinary answer. The SetMainOwner overloads write both window
 * pointers together, so main_window cannot go on naming a window that has stopped being the owner.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log_window.h"
#include "platform/main_owner.h"
#include "platform/print_device.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"

namespace corvane {
namespace {

// A service asked for before its backend is in place is a fault of the
// program's start-up: said once, then stopped.
template <typename Service>
Service& Installed(Service* service, const char* what) {
  if (service == nullptr) {
    std::fprintf(stderr, "corvane: no %s installed\n", what);
    std::abort();
  }
  return *service;
}

}  // namespace

Platform& ThePlatform() {
  // Built on the first call, so it is ready even for code that runs during static initialisation.
  static Platform platform;
  return platform;
}

Ui& TheUi() { return Installed(ThePlatform().ui, "user interface backend"); }
SerialDriver& TheSerialDriver() {
  return Installed(ThePlatform().serial, "serial driver");
}
PrintSystem& ThePrintSystem() {
  return Installed(ThePlatform().print, "print system");
}
LogWindows& TheLogWindows() {
  return Installed(ThePlatform().log_windows, "log windows");
}

Window* MainOwner() { return ThePlatform().main_owner; }
MainWindow* TheMainWindow() { return ThePlatform().main_window; }

void SetMainOwner(MainWindow* window) {
  ThePlatform().main_owner = window;
  ThePlatform().main_window = window;
}

void SetMainOwner(Window* window) {
  ThePlatform().main_owner = window;
  ThePlatform().main_window = nullptr;
}

void SetMainOwner(std::nullptr_t) {
  ThePlatform().main_owner = nullptr;
  ThePlatform().main_window = nullptr;
}

}  // namespace corvane
