// The platform services of this run, in one place: the window system (Ui),
// the serial driver, the print system, the log windows, and the window
// that owns the program's top-level dialogs and messages. Each backend
// puts itself in while it lives: the Qt, termios and terminal ones in the
// programs, the scripted and fake ones in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane {

class Ui;
class SerialDriver;
class PrintSystem;
class LogWindows;
class Window;
class MainWindow;

struct Platform {
  Ui* ui = nullptr;
  SerialDriver* serial = nullptr;
  PrintSystem* print = nullptr;
  LogWindows* log_windows = nullptr;
  // The window that owns top-level dialogs and messages; null before the
  // main window exists (and in tests without one).
  Window* main_owner = nullptr;
  // The same window as a main window, when it is one.
  MainWindow* main_window = nullptr;
  // Lists the serial devices present; empty: the system's own listing.
  std::function<std::vector<std::string>()> serial_devices;
};

Platform& ThePlatform();

}  // namespace corvane
