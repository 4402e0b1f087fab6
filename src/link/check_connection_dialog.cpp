/*
 * Checks the serial port of the "Com" setting and shows what was found, with a listen and an echo
 * test on request. CheckConnectionCommand releases a port that is held open, packs the check and
 * the tests into a ConnectionCheckRun and runs the dialog, whose procedure calls them on opening
 * and from its buttons. The results gather in findings_, from which the list, the summary, the
 * detail text and the copied text are built. A check replaces findings_ and a test appends to it,
 * and both then call ShowFindings to bring the controls up to date.
 */
#include "link/check_connection_dialog.h"

#include <string>
#include <utility>

#include "link/connection_request.h"
#include "link/line_tests.h"
#include "link/serial_port.h"
#include "link/ui_line_test_host.h"
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/serial_driver.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/app_settings.h"

namespace corvane {
namespace {

constexpr std::size_t kDetailLineLength = 72;

// The count is passed twice: once to choose the singular or plural form and once to fill in the
// number.
std::string Findings(int count) {
  return FormatText(
      TrPlural("%d finding", "%d findings", static_cast<unsigned long>(count)),
      count);
}

// "2 problems, 1 warning." or "No problem found."
std::string Summary(const std::vector<ConnectionFinding>& findings) {
  // Only problems and warnings are counted by state; findings in other states show up just in the
  // total.
  int problems = 0;
  int warnings = 0;
  for (const ConnectionFinding& finding : findings) {
    if (finding.state == FindingState::kProblem) ++problems;
    if (finding.state == FindingState::kWarning) ++warnings;
  }
  if (problems == 0 && warnings == 0)
    return TrFormat("No problem found: %s, all fine.",
                    Findings(static_cast<int>(findings.size())));
  std::string text;
  if (problems > 0)
    text = FormatText(TrPlural("%d problem", "%d problems",
                               static_cast<unsigned long>(problems)),
                      problems);
  if (warnings > 0) {
    // The comma is needed only when problems were named first; with warnings alone the text starts
    // with their number.
    if (!text.empty()) text += ", ";
    text += FormatText(TrPlural("%d warning", "%d warnings",
                                static_cast<unsigned long>(warnings)),
                       warnings);
  }
  // Two problems and one warning in a list of five give "2 problems, 1 warning among 5 findings."
  return TrFormat("%s among %s.", text,
                  Findings(static_cast<int>(findings.size())));
}

// Breaks `text` into lines of at most `width` characters at blanks (a
// longer word, a command for one, keeps a line of its own).
std::string WrappedLines(const std::string& text, std::size_t width) {
  // Here line is the length of the current output line and at is the start of the next word. With
  // width 10, "abcd efghij kl" breaks before "efghij", as 4 + 1 + 6 is 11, and "kl" then joins it,
  // as 6 + 1 + 2 is 9.
  std::string out;
  std::size_t line = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    // The test for a line already begun keeps an overlong first word from being preceded by an
    // empty line.
    if (line > 0 && line + 1 + word.size() > width) {
      out += "\n";
      line = 0;
    } else if (line > 0) {
      out += " ";
      ++line;
    }
    out += word;
    line += word.size();
    // Steps over the blank. After the last word end is the text's size, so at passes it and the
    // loop stops.
    at = end + 1;
  }
  return out;
}

}  // namespace

// The resource is built on the first call and kept, so the returned reference stays valid. The
// texts of the two statics are placeholders that the first check replaces.
const DialogResource& DlgCheckConnection() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = kCheckConnectionDialog;
    r.caption = "Check Connection";
    r.controls = {
        Static(kCheckSummaryId, "Checking the connection...", {0, 0, 1, 5}),
        ListBox(kCheckFindingsId, "Findings", {1, 0, 1, 5}),
        Static(kCheckDetailId, "No finding chosen.", {2, 0, 1, 5}),
        Button(kCheckListenId, "&Listen", {3, 0}),
        Button(kCheckEchoId, "&Echo", {3, 1}),
        Button(kCheckAgainId, "Check &again", {3, 2}),
        Button(kCheckCopyId, "&Copy", {3, 3}),
        Button(kIdHelp, "Help", {3, 4}),
        DefaultButton(kIdCancel, "Close", {4, 4}),
    };
    return r;
  }();
  return resource;
}

DLGPROCCHECKCONNECTION::DLGPROCCHECKCONNECTION(ConnectionCheckRun run)
    : run_(std::move(run)) {}

// The check runs before OnInit returns, so the list is filled from the start. The buttons follow
// whether a test was supplied, not what the check finds.
void DLGPROCCHECKCONNECTION::OnInit(DialogContext& dlg) {
  dlg.Enable(kCheckListenId, static_cast<bool>(run_.listen));
  dlg.Enable(kCheckEchoId, static_cast<bool>(run_.echo));
  RunCheck(dlg);
}

void DLGPROCCHECKCONNECTION::OnCommand(DialogContext& dlg, int id,
                                       Notify code) {
  // Selection changes must be handled before the next test, which drops every notification other
  // than a click.
  if (id == kCheckFindingsId && code == Notify::kSelChange) {
    ShowDetail(dlg);
    return;
  }
  if (code != Notify::kClicked) return;
  switch (id) {
    case kCheckListenId:
      RunTest(dlg, run_.listen,
              TrFormat("%s (listening for up to %d s)...",
                       Tr(kListenInstruction), kDialogListenSeconds));
      break;
    case kCheckEchoId:
      RunTest(dlg, run_.echo,
              TrFormat("Echo test with the radio off: sending %d bytes...",
                       static_cast<int>(kEchoPatternSize)));
      break;
    case kCheckAgainId:
      RunCheck(dlg);
      break;
    case kCheckCopyId: {
      std::string text;
      for (const ConnectionFinding& finding : findings_)
        text += FindingLine(finding) + "\n";
      // Copies the same lines the list shows, one per finding, in list order and including those
      // of the tests.
      TheUi().CopyText(text);
      // The counts stay in front of the confirmation, which disappears with the next check or
      // test, when ShowFindings sets the summary anew.
      dlg.SetItemText(kCheckSummaryId, Summary(findings_) + " " +
                                           Tr("The findings are copied."));
      break;
    }
    case kIdHelp:
      TheUi().Help({HelpKind::kContext, kHelpConnectionCheck});
      break;
    case kIdCancel:
      dlg.End(-1);
      break;
    default:
      break;
  }
}

void DLGPROCCHECKCONNECTION::RunCheck(DialogContext& dlg) {
  // The whole list is replaced, so findings of earlier listen and echo tests go too. A missing
  // check function gives an empty list, since calling an empty std::function would throw.
  findings_ = run_.check ? run_.check() : std::vector<ConnectionFinding>();
  ShowFindings(dlg, 0);
}

void DLGPROCCHECKCONNECTION::RunTest(
    DialogContext& dlg, const std::function<ConnectionFinding()>& test,
    const std::string& step) {
  if (!test) return;
  // Said before the test runs, where a screen reader reads it.
  dlg.SetItemText(kCheckSummaryId, step);
  // The new finding goes last and is then selected by its index: after four earlier findings it is
  // number 4, counted from 0.
  findings_.push_back(test());
  ShowFindings(dlg, static_cast<int>(findings_.size()) - 1);
}

void DLGPROCCHECKCONNECTION::ShowFindings(DialogContext& dlg, int select) {
  // The list is rebuilt in the order of findings_, so a position in the list box is also an index
  // into findings_. ShowDetail relies on this, and so does SetEntryName in the loop.
  dlg.ResetList(kCheckFindingsId);
  for (std::size_t i = 0; i < findings_.size(); ++i) {
    const ConnectionFinding& finding = findings_[i];
    dlg.AddEntry(kCheckFindingsId, FindingLine(finding));
    // Spoken without the padding that lines the states up.
    dlg.SetEntryName(kCheckFindingsId, static_cast<int>(i),
                     std::string(Tr(FindingStateWord(finding.state))) + ": " +
                         Tr(finding.subject) + ": " + finding.text);
  }
  dlg.SetItemText(kCheckSummaryId, Summary(findings_));
  if (!findings_.empty()) dlg.Select(kCheckFindingsId, select);
  // Called directly, so that the detail text is also brought up to date when the list is empty and
  // nothing was selected.
  ShowDetail(dlg);
  dlg.Focus(kCheckFindingsId);
}

void DLGPROCCHECKCONNECTION::ShowDetail(DialogContext& dlg) {
  const int pos = dlg.Selection(kCheckFindingsId);
  // Without a valid selection the detail is cleared, so that it cannot keep the text of a finding
  // no longer chosen.
  if (pos < 0 || pos >= static_cast<int>(findings_.size())) {
    dlg.SetItemText(kCheckDetailId, std::string());
    return;
  }
  const ConnectionFinding& finding = findings_[static_cast<std::size_t>(pos)];
  dlg.SetItemText(kCheckDetailId,
                  WrappedLines(Tr(finding.subject) + ": " + finding.text,
                               kDetailLineLength));
}

void CheckConnectionCommand() {
  Window* owner = MainOwner();
  // Remembered so that only a port that was open before is opened again at the end.
  const bool was_open = IsPortOpen();
  if (was_open) ClosePort();

  SerialDriver& serial = TheSerialDriver();
  const ConnectionCheckRequest request =
      RequestForPortNumber(AppSettings().Com);
  UiLineTestHost host(TheUi(), owner);
  ConnectionCheckRun run;
  // The functions hold request, serial and host by reference, so those locals must outlive the
  // dialog; they do, as RunDialog is called within this function.
  run.check = [&] { return CheckConnectionHere(request, &serial); };
  // Without a device both tests stay empty, which is what OnInit looks at to disable their
  // buttons.
  if (!request.device.empty()) {
    run.listen = [&] {
      return ListenTest(serial, request.device, kDialogListenSeconds, host);
    };
    run.echo = [&] { return EchoTest(serial, request.device, host); };
  }
  DLGPROCCHECKCONNECTION proc(std::move(run));
  TheUi().RunDialog(owner, DlgCheckConnection(), proc);

  // Taken back silently: the check has told what stands in its way.
  if (was_open) TryOpenPort(owner, kCloneLineSettings);
}

}  // namespace corvane
