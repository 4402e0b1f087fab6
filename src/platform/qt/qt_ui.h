// The platform on Qt 6 Widgets: the user interface of the program.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

class QApplication;
class QSocketNotifier;

namespace corvane {

class HandedOverFiles;
class HelpWindow;
class QtMainWindow;
class QtSettingsStore;
class SingleInstance;

class QtUi : public Ui {
 public:
  // Creates the QApplication and installs itself as TheUi().
  QtUi(int& argc, char** argv);
  ~QtUi() override;
  QtUi(const QtUi&) = delete;
  QtUi& operator=(const QtUi&) = delete;

  // Single instance per user through a local socket: true when another
  // Corvane already runs (it has been asked to raise its main window and to
  // open `file`, a full path, when one is given); the caller then ends with
  // -1. Otherwise starts listening and returns false.
  bool ActivateRunningInstance(const std::string& file = std::string());

  QtMainWindow* main_window() const { return main_.get(); }
  // The help window once help has been asked for; null before.
  HelpWindow* help_window() const { return help_.get(); }

  // --- Ui ---
  Answer MessageBox(Window* owner, const std::string& text,
                    const Caption& caption, Icon icon,
                    Buttons buttons) override;
  void Beep() override;
  int RunDialog(Window* owner, const DialogResource& resource,
                DialogProc& proc) override;
  std::optional<FileChoice> OpenFileDialog(
      Window* owner, const FileDialogRequest& request) override;
  std::optional<FileChoice> SaveFileDialog(
      Window* owner, const FileDialogRequest& request) override;
  SettingsStore& Settings() override;
  void Help(const HelpRequest& request) override;
  void CopyText(const std::string& text) override;
  void CopyFormats(const ClipboardText& content) override;
  std::string ClipboardPlainText() override;
  bool ModalDelay(Window* owner, int ms) override;
  MainWindow* CreateMainWindow(const MenuResource& menu,
                               const DialogResource& panel,
                               DialogProc& panel_proc,
                               MainWindowProc& proc) override;
  int RunMessageLoop() override;
  int WatchReadable(int fd, std::function<void()> on_ready) override;
  void Unwatch(int watch_id) override;

 private:
  struct Watch;
  // Ends the message loop with `code`, now or as soon as it runs.
  void QuitLoop(int code, bool end_every_loop = false);
  void OnWatchReady(int watch_id);

  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QtSettingsStore> settings_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<QtMainWindow> main_;
  std::unique_ptr<SingleInstance> instance_;
  std::unique_ptr<HandedOverFiles> handed_over_;
  std::map<int, std::unique_ptr<Watch>> watches_;
  int next_watch_ = 1;
  bool quit_requested_ = false;
  bool loop_running_ = false;
  int quit_code_ = 0;
};

}  // namespace corvane
