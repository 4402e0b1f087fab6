// The platform services Corvane runs on: message boxes, modal dialogs, the
// main window and its menu, file dialogs, settings, help, timers. One
// implementation is installed for the whole run: the Qt backend in the
// program, the scripted backend in tests.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_resource.h"
#include "platform/message_box.h"

namespace corvane {

// Per-user settings: named sections of string values.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The text of `key`, or `fallback` when the key is absent.
  virtual std::string Read(const std::string& section, const std::string& key,
                           const std::string& fallback) = 0;
  virtual bool Contains(const std::string& section, const std::string& key) = 0;
  virtual void Write(const std::string& section, const std::string& key,
                     const std::string& value) = 0;
  // Why the store cannot read or keep the settings, for the one report at
  // start-up (what failed, the file, the reason and what the program does
  // instead, on lines of their own); empty when all is well.
  virtual std::string Problem() { return std::string(); }
};

inline constexpr const char* kSettingsSection = "Corvane";

struct FileFilter {
  std::string description;  // "Radio Files (*.rdf)"
  std::string pattern;      // "*.rdf"
};

struct FileDialogRequest {
  std::string title;
  std::vector<FileFilter> filters;  // the first one is selected
  std::string initial_dir;
  std::string initial_name;        // file name offered at start
  std::string default_ext;         // "rdf", appended to a name without one
  bool must_exist = false;         // Open: the file must exist
  bool confirm_overwrite = false;  // Save: ask before replacing a file
};

struct FileChoice {
  std::string path;   // full path of the chosen file
  std::string title;  // its file name without directory
  int filter = 0;     // index in the request's filters of the type chosen
};

enum class HelpKind {
  kContents,       // the help file's contents page
  kContext,        // one topic by context number
  kKeywordSearch,  // the keyword index, with an empty key
  kHowToUse,       // the viewer's own help
  kQuit,           // the application no longer needs the help file
};
// Text for the clipboard: plain text, and beside it the same content in
// other formats by MIME type ("text/csv").
struct ClipboardText {
  std::string plain;
  std::map<std::string, std::string> formats;
};

struct HelpRequest {
  HelpKind kind = HelpKind::kContents;
  int context = 0;  // for kContext: 101 to 112
};

// Handling of the main window's messages, provided by the application shell.
class MainWindowProc {
 public:
  virtual ~MainWindowProc() = default;
  virtual void OnCommand(int command) = 0;
  virtual void OnCloseRequest() = 0;  // E&xit or the close box
  // A later start of the program handed over the file at the full path
  // `path` (a file opened from the desktop while this one runs). Not sent
  // while a modal dialog is open.
  virtual void OnOpenFileRequest(const std::string& path) = 0;
};

class MainWindow : public Window {
 public:
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Title() = 0;
  // A line about the document's state below the panel ("Received from the
  // radio: ..."), also read by screen readers when the window comes back;
  // empty: none.
  virtual void SetStatus(const std::string& /*text*/) {}
  // Inserts a command item before the item of `before_command`.
  virtual void InsertMenuItem(int before_command, const std::string& text,
                              int command) = 0;
  virtual void EnableMenuItem(int command, bool enabled) = 0;
  // Replaces the text of the item of `command` ("&Undo Merge").
  virtual void SetMenuItemText(int command, const std::string& text) = 0;
  virtual bool IsMenuItemEnabled(int command) = 0;
  // The modeless main settings panel that fills the client area.
  virtual DialogContext& Panel() = 0;
  virtual void Show() = 0;
  virtual void Raise() = 0;
  // Destroys the window; the message loop then ends with 0.
  virtual void Destroy() = 0;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // A null owner means a box of its own (start-up failures).
  virtual Answer MessageBox(Window* owner, const std::string& text,
                            const Caption& caption, Icon icon,
                            Buttons buttons) = 0;
  virtual void Beep() = 0;

  // Runs the dialog `resource` modally over `owner`; returns the value the
  // procedure passed to End. The resource outlives the dialog.
  virtual int RunDialog(Window* owner, const DialogResource& resource,
                        DialogProc& proc) = 0;

  virtual std::optional<FileChoice> OpenFileDialog(
      Window* owner, const FileDialogRequest& request) = 0;
  virtual std::optional<FileChoice> SaveFileDialog(
      Window* owner, const FileDialogRequest& request) = 0;

  virtual SettingsStore& Settings() = 0;
  virtual void Help(const HelpRequest& request) = 0;
  // Puts `text` on the clipboard, for the operator to paste elsewhere.
  virtual void CopyText(const std::string& /*text*/) {}
  // Puts text on the clipboard in several formats at once: a program that
  // takes one of the other formats pastes that one.
  virtual void CopyFormats(const ClipboardText& content) {
    CopyText(content.plain);
  }
  // The text on the clipboard; empty when it holds none.
  virtual std::string ClipboardPlainText() { return std::string(); }

  // Blocks for `ms` milliseconds while no window takes input.
  virtual bool ModalDelay(Window* owner, int ms) = 0;

  // Creates the main window from its menu and the panel resource `panel`
  // driven by `panel_proc`; the window is not shown yet.
  virtual MainWindow* CreateMainWindow(const MenuResource& menu,
                                       const DialogResource& panel,
                                       DialogProc& panel_proc,
                                       MainWindowProc& proc) = 0;
  // Runs until the main window is destroyed; returns the quit code.
  virtual int RunMessageLoop() = 0;

  // Calls `on_ready` from the event loop whenever file descriptor `fd` has
  // data or a condition to read; returns a watch id for Unwatch.
  virtual int WatchReadable(int fd, std::function<void()> on_ready) = 0;
  virtual void Unwatch(int watch_id) = 0;
};

// The backend of this run (the Qt one in the program), from the Platform.
Ui& TheUi();

}  // namespace corvane
