/*
 * Runs the connection check and then, if asked for, the listen and echo tests on the same driver.
 * Each finding is printed and also kept in one list, from which the exit status is worked out at
 * the end.
 */
#include "cli/check_command.h"

#include <csignal>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "link/connection_request.h"
#include "link/line_tests.h"
#include "link/ui_line_test_host.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/translation.h"
#include "session/app_settings.h"

namespace corvane {

int RunCheck(const CliOptions& options, TerminalUi& ui, std::FILE* out) {
  TermiosSerialDriver driver(ui);
  ui.CatchInterrupts();
  const ConnectionCheckRequest request =
      options.port.empty() ? RequestForPortNumber(AppSettings().Com)
                           : RequestForPortName(options.port);
  std::vector<ConnectionFinding> findings =
      CheckConnectionHere(request, &driver);
  for (const ConnectionFinding& finding : findings)
    std::fprintf(out, "%s\n", FindingLine(finding).c_str());
  std::fflush(out);

  UiLineTestHost host(ui, nullptr, [&ui] { return ui.interrupted() != 0; });
  // Flushed at once, so that a finding is visible while the next test is still waiting, even when
  // the output goes to a pipe.
  auto run_test = [&](const ConnectionFinding& finding) {
    findings.push_back(finding);
    std::fprintf(out, "%s\n", FindingLine(finding).c_str());
    std::fflush(out);
  };
  if (!request.device.empty() && options.listen_seconds > 0) {
    ui.Say(TrFormat("%s (listening for %d s).", Tr(kListenInstruction),
                    options.listen_seconds));
    run_test(ListenTest(driver, request.device, options.listen_seconds, host));
  }
  // An interrupt during the listen test also cancels the echo test, so no bytes are sent after it.
  if (!request.device.empty() && options.echo && ui.interrupted() == 0) {
    ui.Say(
        TrFormat("Echo test: with the radio off, %d bytes go out and "
                 "whatever comes back is read.",
                 static_cast<int>(kEchoPatternSize)));
    run_test(EchoTest(driver, request.device, host));
  }
  // An interrupt outranks the findings: the status tells of the signal even if a problem was
  // already printed.
  if (ui.interrupted() != 0)
    return ui.interrupted() == SIGTERM ? kExitTerminated : kExitInterrupted;
  return AnyProblem(findings) ? kExitPortProblem : kExitDone;
}

}  // namespace corvane
