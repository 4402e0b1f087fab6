// The scripted backend: tests say what happens when a named dialog opens,
// answer message boxes and file dialogs in order, advance a manual clock,
// and read back a transcript of everything that was shown.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_dialog.h"
#include "platform/testing/scratch_data_home.h"
#include "platform/ui.h"

namespace corvane {

class ScriptedUi;

// Settings kept in memory; every write is recorded.
class MemorySettings : public SettingsStore {
 public:
  std::string Read(const std::string& section, const std::string& key,
                   const std::string& fallback) override;
  bool Contains(const std::string& section, const std::string& key) override;
  void Write(const std::string& section, const std::string& key,
             const std::string& value) override;

  std::string Problem() override { return problem_; }
  // The store reports `problem` as the settings file's.
  void SetProblem(const std::string& problem) { problem_ = problem; }

  // Sets a value as if the user's settings file held it (not recorded).
  void Preset(const std::string& section, const std::string& key,
              const std::string& value);
  struct WriteRecord {
    std::string section, key, value;
  };
  const std::vector<WriteRecord>& writes() const { return writes_; }

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
  std::vector<WriteRecord> writes_;
  std::string problem_;
};

// A dialog opened under the scripted backend. It holds the state of every
// control of its resource; the user actions below deliver the same
// notifications to the procedure as a real user's actions would. Its timers
// run on the backend's manual clock.
class TestDialog : public HeadlessDialog {
 public:
  TestDialog(ScriptedUi& ui, const DialogResource& resource, DialogProc& proc,
             Window* owner);

  // --- user actions ---
  // A user cannot act on a disabled control, on a control the dialog does
  // not have, on a dialog that has ended or on a dialog (or the main panel)
  // while another modal dialog is open over it: each of these fails the test
  // and changes nothing. Procedure calls (SetItemText, Select, ...) never
  // notify.
  //
  // Replaces the text of an edit field or a combo box's edit field, cut to
  // the field's current limit as typing would be, then kEditChanged.
  void Type(int id, const std::string& text);
  void SetText(int id, const std::string& text) { Type(id, text); }
  void Leave(int id);  // kKillFocus
  // The focus arrives at a control, by Tab or a click: kSetFocus.
  void Arrive(int id);
  // Any notification, also one no user action above makes for this kind of
  // control, as a toolkit may send it (the focus on a button, a selection
  // change on an edit field).
  void SendNotification(int id, Notify code);
  // Push buttons deliver kClicked; check boxes toggle first; radio buttons
  // are checked first and the other radio buttons of their group box
  // unchecked.
  void Click(int id);
  // Selects an entry of a list, drop-down list or combo box, then
  // kSelChange. A combo box's edit text is left to the procedure.
  void Choose(int id, int pos);
  // Selects a list box line (kSelChange when the selection moves, as the
  // first click of a real double click does), then kDoubleClicked.
  void DoubleClick(int id, int pos);
  // The default button's command with kClicked (command 1 when the dialog
  // has no default button); nothing happens while that button is disabled.
  // Makes a grid cell current and types `text` into it, then
  // kCellChanged, as editing the cell and pressing Enter does.
  void EditCell(int id, GridCell cell, const std::string& text);
  // Selects rows of a grid as Shift or Ctrl with a click does: the current
  // cell moves to the first of `rows`, in the column it was in.
  void SelectRows(int id, const std::vector<int>& rows);
  // Types `text` into the current cell and presses Ctrl+Enter:
  // kCellsChanged, the selected rows left selected.
  void EditSelectedCells(int id, const std::string& text);
  // The keys (portable text, "Ctrl+D") that press a push button of the
  // dialog: that button is clicked.
  void PressKeys(const std::string& keys);
  void PressEnter();
  void PressEscape();  // command 2 with kClicked
  void PressClose();   // the window's close box: OnClose

 protected:
  long long NowMs() const override;
  // A procedure that names a control its dialog lacks fails the test.
  void OnMissingControl(int id) const override;

 private:
  // The control a user acts on, or null (and a test failure) when the
  // action is impossible.
  HeadlessControl* UserTarget(int id, const char* action);
  HeadlessControl* UserGrid(int id, const char* action);
  bool UserCanAct(const char* action);

  ScriptedUi& ui_;
};

class TestMainWindow;

class ScriptedUi : public Ui {
 public:
  using DialogScript = std::function<void(TestDialog&)>;

  // Installs itself as TheUi() for its lifetime. At the end of a test that
  // has not failed otherwise, scripts, answers and file results that were
  // never used fail it: the test expected something that did not happen.
  ScriptedUi();
  ~ScriptedUi() override;

  // The next opening of dialog `name` runs `script` after the procedure's
  // OnInit. Scripts for the same name are used in the order given. A script
  // that leaves its dialog open fails the test and ends it with -1; a
  // dialog opened without a script fails the test.
  void OnDialog(const std::string& name, DialogScript script);
  // Answers the next message boxes in order. A box without a queued answer
  // gets OK when it has only an OK button, and fails the test otherwise.
  void Answer(corvane::Answer answer);
  // Results of the next file dialogs, in order; nullopt means cancelled.
  // As in the real dialogs, the request's default extension is appended to
  // a chosen name that has none. A file dialog without a queued result fails
  // the test and is cancelled.
  // `filter` is the index of the file type the user picks in the list.
  void NextOpenFile(std::optional<std::string> path, int filter = 0);
  void NextSaveFile(std::optional<std::string> path, int filter = 0);

  // Runs inside RunMessageLoop: the test acts on the running main window.
  void OnMessageLoop(std::function<void(TestMainWindow&)> script);

  // Manual clock: runs the timers of open dialogs (and of the main panel)
  // that fall due, in time order, each as often as its period fits.
  // ModalDelay moves the clock without running any dialog timer; a timer
  // that fell due meanwhile fires once at the next Advance, as the window
  // system merges timer messages that were not taken in time.
  void Advance(int ms);
  long long now_ms() const { return now_ms_; }
  // When the next timer of an open dialog (or of the main panel) falls due
  // on the manual clock; nothing when no timer runs.
  std::optional<long long> NextTimerDueMs();

  struct MessageRecord {
    Window* owner = nullptr;
    std::string text, caption;
    Icon icon = Icon::kNone;
    Buttons buttons = Buttons::kOk;
    corvane::Answer answer = corvane::Answer::kOk;
  };
  const std::vector<MessageRecord>& messages() const { return messages_; }
  std::vector<std::string> message_texts() const;
  // Every dialog opened so far, by resource name, in order.
  const std::vector<std::string>& dialogs_opened() const { return dialogs_; }
  const std::vector<FileDialogRequest>& file_requests() const {
    return file_requests_;
  }
  enum class FileDialogKind { kOpen, kSave };
  // Which kind each entry of file_requests() was.
  const std::vector<FileDialogKind>& file_dialog_kinds() const {
    return file_kinds_;
  }
  const std::vector<HelpRequest>& help_requests() const { return help_; }
  int beeps() const { return beeps_; }
  // The texts put on the clipboard, in order.
  const std::vector<std::string>& copied() const { return copied_; }
  // What the clipboard holds now: the last copy, or what the test put there
  // as another program would.
  const ClipboardText& clipboard() const { return clipboard_; }
  void SetClipboardText(const std::string& text) { clipboard_ = {text, {}}; }
  std::vector<int> delays() const { return delays_; }
  MemorySettings& settings() { return settings_; }
  // The user's data folder (XDG_DATA_HOME) while this backend lives: a
  // fresh folder of the test's own.
  const std::string& data_home() const { return data_home_.path(); }
  TestMainWindow* main_window() { return main_.get(); }
  // Dialogs open right now, innermost last.
  const std::vector<TestDialog*>& open_dialogs() const { return open_; }

  // Watches registered through WatchReadable; Fire calls one.
  void FireWatch(int watch_id);
  bool IsWatched(int watch_id) const;

  // --- Ui ---
  corvane::Answer MessageBox(Window* owner, const std::string& text,
                             const Caption& caption, Icon icon,
                             Buttons buttons) override;
  void Beep() override;
  int RunDialog(Window* owner, const DialogResource& resource,
                DialogProc& proc) override;
  std::optional<FileChoice> OpenFileDialog(
      Window* owner, const FileDialogRequest& request) override;
  std::optional<FileChoice> SaveFileDialog(
      Window* owner, const FileDialogRequest& request) override;
  SettingsStore& Settings() override { return settings_; }
  void Help(const HelpRequest& request) override;
  void CopyText(const std::string& text) override {
    CopyFormats(ClipboardText{text, {}});
  }
  void CopyFormats(const ClipboardText& content) override {
    copied_.push_back(content.plain);
    clipboard_ = content;
  }
  std::string ClipboardPlainText() override { return clipboard_.plain; }
  bool ModalDelay(Window* owner, int ms) override;
  MainWindow* CreateMainWindow(const MenuResource& menu,
                               const DialogResource& panel,
                               DialogProc& panel_proc,
                               MainWindowProc& proc) override;
  int RunMessageLoop() override;
  int WatchReadable(int fd, std::function<void()> on_ready) override;
  void Unwatch(int watch_id) override;

 private:
  friend class TestDialog;
  struct QueuedFile {
    std::optional<std::string> path;
    int filter = 0;
  };
  std::optional<FileChoice> NextFile(FileDialogKind kind,
                                     const FileDialogRequest& request,
                                     std::deque<QueuedFile>& queue);
  std::map<std::string, std::deque<DialogScript>> scripts_;
  std::deque<corvane::Answer> answers_;
  std::deque<QueuedFile> open_files_, save_files_;
  std::vector<MessageRecord> messages_;
  std::vector<std::string> dialogs_;
  std::vector<FileDialogRequest> file_requests_;
  std::vector<FileDialogKind> file_kinds_;
  std::vector<HelpRequest> help_;
  std::vector<std::string> copied_;
  ClipboardText clipboard_;
  std::vector<int> delays_;
  int beeps_ = 0;
  long long now_ms_ = 0;
  ScratchDataHome data_home_;
  MemorySettings settings_;
  std::unique_ptr<TestMainWindow> main_;
  std::vector<TestDialog*> open_;
  std::map<int, std::function<void()>> watches_;
  std::function<void(TestMainWindow&)> loop_script_;
  int next_watch_ = 1;
};

// The main window under the scripted backend: its panel is a TestDialog,
// and tests choose menu commands with Command().
class TestMainWindow : public MainWindow {
 public:
  TestMainWindow(ScriptedUi& ui, const MenuResource& menu,
                 const DialogResource& panel, DialogProc& panel_proc,
                 MainWindowProc& proc);

  // Chooses a menu item; a missing or disabled item cannot be chosen, nor
  // any while a modal dialog is open, and trying fails the test.
  void Command(int command);
  void Close();  // the window's close box (not while a dialog is open)
  // A later start of the program hands over the file `path` (not while a
  // dialog is open: the real backend holds it back until none is).
  void HandOverFile(const std::string& path);
  bool destroyed() const { return destroyed_; }
  bool shown() const { return shown_; }
  // Menu item texts in order, with submenus flattened ("&File/&New"); a
  // separator shows as its menu with an empty item ("&File/").
  std::vector<std::string> MenuTexts() const;
  TestDialog& panel() { return *panel_; }

  void SetTitle(const std::string& title) override {
    title_ = title;
    titles_.push_back(title);
  }
  std::string Title() override { return title_; }
  const std::vector<std::string>& titles() const { return titles_; }
  void SetStatus(const std::string& text) override { status_ = text; }
  const std::string& status() const { return status_; }
  void InsertMenuItem(int before_command, const std::string& text,
                      int command) override;
  void EnableMenuItem(int command, bool enabled) override;
  void SetMenuItemText(int command, const std::string& text) override;
  bool IsMenuItemEnabled(int command) override;
  // The text of the item of `command`; empty when the menu has none.
  std::string MenuItemText(int command) const;
  DialogContext& Panel() override { return *panel_; }
  void Show() override { shown_ = true; }
  void Raise() override {}
  void Destroy() override { destroyed_ = true; }

 private:
  bool UserCanAct(const std::string& action);

  ScriptedUi& ui_;
  MenuResource menu_;
  std::map<int, bool> enabled_;
  std::unique_ptr<TestDialog> panel_;
  MainWindowProc& proc_;
  std::string title_;
  std::vector<std::string> titles_;
  std::string status_;
  bool destroyed_ = false;
  bool shown_ = false;
};

}  // namespace corvane
