// The Corvane program: the Qt user interface, the termios serial driver,
// and the run of the application shell.
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/startup.h"
#include "platform/log_window.h"
#include "platform/platform.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/print_device.h"
#include "platform/qt/qt_log_window.h"
#include "platform/qt/qt_print_system.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_ui.h"
#include "platform/serial_driver.h"
#include "platform/translation.h"
#include "platform/ui.h"

int main(int argc, char** argv) {
  // The toolkit takes its own options out of argv first.
  corvane::QtUi ui(argc, argv);
  // After the toolkit has set the locale from the environment.
  corvane::StartTranslations(corvane::ThisProgramsCatalogFolder());
  corvane::InstallQtTranslations();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A copy that is running already comes to the front instead, and opens
  // the file this start was given.
  if (ui.ActivateRunningInstance(corvane::CommandLineFilePath(args))) return -1;
  corvane::ThePlatform().ui = &ui;
  corvane::TermiosSerialDriver serial(ui);
  corvane::ThePlatform().serial = &serial;
  corvane::QtPrintSystem printing;
  corvane::ThePlatform().print = &printing;
  corvane::QtLogWindows log_windows;
  corvane::ThePlatform().log_windows = &log_windows;

  const int code = corvane::RunCorvane(args);

  corvane::ThePlatform().log_windows = nullptr;
  corvane::ThePlatform().print = nullptr;
  corvane::ThePlatform().serial = nullptr;
  corvane::ThePlatform().ui = nullptr;
  return code;
}
