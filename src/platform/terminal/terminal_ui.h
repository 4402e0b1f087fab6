// The terminal backend of the platform interfaces, for corvane-cli: the
// same dialog procedures run on headless dialogs inside a poll loop with
// real timers and descriptor watches; message boxes become lines on stderr
// and are answered as configured (Retry as often as allowed, then Cancel);
// file dialogs are cancelled, as nobody is there to choose. What an
// operator would press in a dialog is done by a driver the tool registers
// for the dialog's name.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless_dialog.h"
#include "platform/ui.h"

namespace corvane {

class TerminalUi;

// A dialog running in the terminal: its timers run on the real clock.
class TerminalDialog : public HeadlessDialog {
 public:
  TerminalDialog(TerminalUi& ui, const DialogResource& resource,
                 DialogProc& proc, Window* owner);

  // What an operator does: presses a button (nothing happens while it is
  // disabled or when the dialog has ended) or closes the window.
  void Click(int id);
  void Close();

 protected:
  long long NowMs() const override;

 private:
  TerminalUi& ui_;
};

class TerminalUi : public Ui {
 public:
  // `program` prefixes every line written to `err`.
  TerminalUi(SettingsStore& settings, std::string program,
             std::FILE* err = stderr);
  ~TerminalUi() override;
  TerminalUi(const TerminalUi&) = delete;
  TerminalUi& operator=(const TerminalUi&) = delete;

  // What the tool does in dialog `name`: `on_open` right after the
  // procedure's OnInit, `on_loop` on every turn of the event loop while the
  // dialog runs. Either may be empty.
  // The dialog's static texts (its instructions) are printed as it opens
  // unless `quiet`.
  struct DialogDriver {
    std::function<void(TerminalDialog&)> on_open;
    std::function<void(TerminalDialog&)> on_loop;
    bool quiet = false;
  };
  void OnDialog(const std::string& name, DialogDriver driver);

  // Retry/Cancel questions are answered Retry this many times in all, then
  // Cancel.
  void set_retries(int retries) { retries_left_ = retries; }

  // SIGINT and SIGTERM stop what runs: a running dialog is closed as by its
  // close box, a delay ends, and every later question is answered Cancel.
  void CatchInterrupts();
  // The signal that stopped the run, 0 while none came.
  int interrupted() const { return interrupted_; }

  // A line that stays at the bottom of a terminal and is redrawn in place
  // (the progress bar); nothing is drawn when `err` is no terminal.
  bool status_line_possible() const { return err_is_tty_; }
  void ShowStatus(const std::string& line);
  // Leaves the status line as it is and moves below it.
  void EndStatus();

  // Writes `text` as one or more lines of the tool's on `err`.
  void Say(const std::string& text);

  struct MessageRecord {
    std::string text, caption;
    Icon icon = Icon::kNone;
    Buttons buttons = Buttons::kOk;
    corvane::Answer answer = corvane::Answer::kOk;
  };
  const std::vector<MessageRecord>& messages() const { return messages_; }

  long long now_ms() const;

  // --- Ui ---
  corvane::Answer MessageBox(Window* owner, const std::string& text,
                             const Caption& caption, Icon icon,
                             Buttons buttons) override;
  void Beep() override {}
  int RunDialog(Window* owner, const DialogResource& resource,
                DialogProc& proc) override;
  std::optional<FileChoice> OpenFileDialog(
      Window* owner, const FileDialogRequest& request) override;
  std::optional<FileChoice> SaveFileDialog(
      Window* owner, const FileDialogRequest& request) override;
  SettingsStore& Settings() override { return settings_; }
  void Help(const HelpRequest& /*request*/) override {}
  bool ModalDelay(Window* owner, int ms) override;
  // The terminal has no main window: null, and the loop returns at once.
  MainWindow* CreateMainWindow(const MenuResource& menu,
                               const DialogResource& panel,
                               DialogProc& panel_proc,
                               MainWindowProc& proc) override;
  int RunMessageLoop() override { return 0; }
  int WatchReadable(int fd, std::function<void()> on_ready) override;
  void Unwatch(int watch_id) override;

 private:
  // Waits up to `timeout_ms` for a watched descriptor or a signal and runs
  // the callbacks of those that are ready.
  void PollOnce(int timeout_ms);
  // Runs the timers of `dlg` that are due; the time until the next one.
  long long FireTimers(TerminalDialog& dlg);
  void ClearStatus();
  void PrintInstructions(const DialogResource& resource);

  SettingsStore& settings_;
  std::string program_;
  std::FILE* err_;
  bool err_is_tty_ = false;
  bool status_shown_ = false;
  std::string status_;
  int retries_left_ = 0;
  int interrupted_ = 0;
  std::map<std::string, DialogDriver> drivers_;
  std::vector<MessageRecord> messages_;
  struct Watch {
    int fd;
    std::function<void()> on_ready;
  };
  std::map<int, Watch> watches_;
  int next_watch_ = 1;
  bool catching_ = false;
};

}  // namespace corvane
