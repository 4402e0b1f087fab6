/*
 * Holds the run's user interface backend, main owner window and serial driver in file-local
 * pointers, set and read through plain functions. The pointers are not owned: nothing here deletes
 * them, so each object must outlive its use.
 */
#include "platform/ui.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {
namespace {
Ui* installed_ui = nullptr;
}  // namespace

Ui& TheUi() {
  if (installed_ui == nullptr) {
    std::fputs("corvane: no user interface backend installed\n", stderr);
    std::abort();
  }
  return *installed_ui;
}

void InstallUi(Ui* ui) { installed_ui = ui; }

}  // namespace corvane

#include "platform/main_owner.h"

namespace corvane {
namespace {
Window* main_owner = nullptr;
}  // namespace

// Null until SetMainOwner is called; unlike TheUi, this does not abort then.
Window* MainOwner() { return main_owner; }
void SetMainOwner(Window* window) { main_owner = window; }

}  // namespace corvane

#include "platform/serial_driver.h"

namespace corvane {
namespace {
SerialDriver* installed_serial = nullptr;
}  // namespace

// InstallSerialDriver must come first.
SerialDriver& TheSerialDriver() {
  if (installed_serial == nullptr) {
    std::fputs("corvane: no serial driver installed\n", stderr);
    std::abort();
  }
  return *installed_serial;
}
void InstallSerialDriver(SerialDriver* driver) { installed_serial = driver; }

}  // namespace corvane
