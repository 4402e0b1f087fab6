// The Corvane program: the Qt user interface, the termios serial driver,
// and the run of the application shell.
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/startup.h"
#include "platform/log_window.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/print_device.h"
#include "platform/qt/qt_log_window.h"
#include "platform/qt/qt_print_system.h"
#include "platform/qt/qt_ui.h"
#include "platform/serial_driver.h"
#include "platform/ui.h"

int main(int argc, char** argv) {
  // The toolkit takes its own options out of argv first.
  corvane::QtUi ui(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A copy that is running already comes to the front instead, and opens
  // the file this start was given.
  if (ui.ActivateRunningInstance(corvane::CommandLineFilePath(args))) return -1;
  corvane::InstallUi(&ui);
  corvane::TermiosSerialDriver serial(ui);
  corvane::InstallSerialDriver(&serial);
  corvane::QtPrintSystem printing;
  corvane::InstallPrintSystem(&printing);
  corvane::QtLogWindows log_windows;
  corvane::InstallLogWindows(&log_windows);

  const int code = corvane::RunCorvane(args);

  corvane::InstallLogWindows(nullptr);
  corvane::InstallPrintSystem(nullptr);
  corvane::InstallSerialDriver(nullptr);
  corvane::InstallUi(nullptr);
  return code;
}
