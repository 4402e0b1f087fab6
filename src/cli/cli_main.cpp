/*
 * Runs one corvane-cli command and returns its exit status. Wrong arguments, --help and --version
 * are answered before the settings store and the terminal interface exist, so they work without
 * either. The other commands run after the settings are read; those that transfer data go through
 * RunTransfer, which lends the platform a serial driver for that time.
 */
#include "cli/cli_main.h"

#include <cstdio>

#include "cli/check_command.h"
#include "cli/cli_help.h"
#include "cli/cli_options.h"
#include "cli/document_commands.h"
#include "cli/exit_status.h"
#include "cli/transfer_commands.h"
#include "link/serial_port.h"
#include "platform/platform.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/serial_driver.h"
#include "platform/terminal/ini_settings.h"
#include "platform/terminal/terminal_ui.h"
#include "platform/translation.h"
#include "session/app_settings.h"

namespace corvane {
namespace {

constexpr const char* kProgram = "corvane-cli";

int RunTransfer(const CliOptions& options, TerminalUi& ui) {
  TermiosSerialDriver driver(ui);
  // The platform holds only a pointer to this local driver. Before returning, the port is closed
  // while the driver still exists, and then the pointer is cleared so that it does not dangle.
  ThePlatform().serial = &driver;
  ui.CatchInterrupts();
  ui.set_retries(options.retries);
  const int status = options.command == CliCommand::kGet ? RunGet(options, ui)
                     : options.command == CliCommand::kSend
                         ? RunSend(options, ui)
                         : RunVerify(options, ui, stdout);
  ClosePort();
  ThePlatform().serial = nullptr;
  return status;
}

}  // namespace

int RunCli(const std::vector<std::string>& args) {
  const CliParse parse = ParseCliArguments(args);
  const CliOptions& options = parse.options;
  if (!parse.ok()) {
    // Points to the most specific help: a bad option after get suggests 'corvane-cli get --help',
    // while an unknown command suggests 'corvane-cli --help'.
    const std::string command =
        options.command == CliCommand::kNone
            ? std::string()
            : std::string(" ") + CliCommandName(options.command);
    const std::string try_help =
        TrFormat("Try '%s%s --help'.", kProgram, command);
    std::fprintf(stderr, "%s: %s\n%s\n", kProgram, parse.error.c_str(),
                 try_help.c_str());
    return kExitUsage;
  }
  // Tested before the version, so help wins when both are given.
  if (options.help) {
    std::fputs(CliHelp(options.command).c_str(), stdout);
    return kExitDone;
  }
  if (options.version) {
    std::printf("%s\n", CliVersion().c_str());
    return kExitDone;
  }

  // Declared before ui, which is given it, and therefore destroyed after it.
  IniSettingsStore settings(DefaultIniSettingsPath());
  TerminalUi ui(settings, kProgram);
  ReadAppSettings();
  switch (options.command) {
    case CliCommand::kInfo:
      return RunInfo(options, stdout);
    case CliCommand::kList:
      return RunList(options, stdout);
    case CliCommand::kExportCsv:
      return RunExportCsv(options, stdout);
    case CliCommand::kImportCsv:
      return RunImportCsv(options);
    case CliCommand::kDiff:
      return RunDiff(options, stdout);
    case CliCommand::kGet:
    case CliCommand::kSend:
    case CliCommand::kVerify:
      return RunTransfer(options, ui);
    // Not sent through RunTransfer: RunCheck makes its own driver and passes it to the tests
    // directly.
    case CliCommand::kCheck:
      return RunCheck(options, ui, stdout);
    case CliCommand::kNone:
      break;
  }
  return kExitUsage;
}

}  // namespace corvane
