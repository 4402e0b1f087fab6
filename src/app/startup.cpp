// Start-up and shutdown: settings, the main window with its panel and menu,
// the serial port, the first document, the command-line file, the template
// reminder, the message loop, and what follows it.
#include "app/startup.h"

#include "app/command_dispatch.h"
#include "app/command_line.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/main_menu.h"
#include "diagnostics/debug_log.h"
#include "editors/main_panel_dialog.h"
#include "link/serial_port.h"
#include "link/transfer_backups.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/app_settings.h"

namespace corvane {
namespace {

constexpr const char* kCannotCreateWindow = TrLater("Cannot create window");
constexpr const char* kTemplateHint = TrLater(
    "One of the first things you should do\n"
    "is create a template file.\n"
    "Select Help|Contents for instructions.");

struct DebugItem {
  const char* text;
  int command;
};
// Inserted in this order before "E&xit".
constexpr DebugItem kDebugItems[] = {
    {"&1 List Doc", kCmdListDoc},
    {"&2 Reference Copy", kCmdReferenceCopy},
    {"&3 Reference Compare", kCmdReferenceCompare},
};

class WNDPROCMAIN : public MainWindowProc {
 public:
  void OnCommand(int command) override { DispatchCommand(command); }
  void OnCloseRequest() override { RequestClose(); }
  void OnOpenFileRequest(const std::string& path) override {
    OpenHandedOverFile(path);
  }
};

}  // namespace

int RunCorvane(const std::vector<std::string>& args) {
  Ui& ui = TheUi();
  ReadAppSettings();
  PruneOldBackups();

  static WNDPROCMAIN window_proc;
  MainWindow* window =
      ui.CreateMainWindow(MainMenu(), DlgMain(), MainPanelProc(), window_proc);
  if (window == nullptr) {
    ui.MessageBox(nullptr, kCannotCreateWindow, kDefaultErrorCaption,
                  Icon::kError, Buttons::kOk);
    return -1;
  }
  SetMainOwner(window);

  if (HasDebugSwitch(args))
    for (const DebugItem& item : kDebugItems)
      window->InsertMenuItem(kCmdExit, item.text, item.command);
  DisableUnavailableCommands(*window);
  ConnectMainWindow();
  window->Show();

  OpenPort(window, kCloneLineSettings);
  NewDocument();
  CommandLineOpen(args);
  // A settings file that cannot be used is told once, over the first
  // document; the run goes on.
  const std::string settings_problem = ui.Settings().Problem();
  if (!settings_problem.empty())
    ui.MessageBox(window, settings_problem, kProductName, Icon::kWarning,
                  Buttons::kOk);
  if (AppSettings().UseTemplate && AppSettings().TemplateFile.empty())
    ui.MessageBox(window, kTemplateHint, kProductName, Icon::kNone,
                  Buttons::kOk);

  const int code = ui.RunMessageLoop();

  DebugLogClose();
  ClosePort();
  DetachMainPanel();
  SetMainOwner(nullptr);
  return code;
}

}  // namespace corvane
