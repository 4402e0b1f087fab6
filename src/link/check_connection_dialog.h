// The "Check Connection" dialog behind Radio > Check Connection...: the
// connection check's findings for the chosen port in a list that is read
// line by line (a screen reader hears each finding with its state), can be
// copied whole, and takes the listen and echo tests on buttons.
#pragma once

#include <functional>
#include <vector>

#include "link/connection_finding.h"
#include "platform/dialog.h"

namespace corvane {

inline constexpr const char* kCheckConnectionDialog = "DlgCheckConnection";
const DialogResource& DlgCheckConnection();

inline constexpr int kCheckSummaryId = 101;   // static: counts, or a step
inline constexpr int kCheckFindingsId = 102;  // list box of the findings
inline constexpr int kCheckListenId = 103;
inline constexpr int kCheckEchoId = 104;
inline constexpr int kCheckAgainId = 105;
inline constexpr int kCheckCopyId = 106;
// The whole text of the selected finding, in lines that fit the dialog.
inline constexpr int kCheckDetailId = 107;

// How long the dialog's listen test listens at most.
inline constexpr int kDialogListenSeconds = 15;

// What the dialog runs on the chosen port. `listen` and `echo` are empty
// when no device is chosen; their buttons are then disabled.
struct ConnectionCheckRun {
  std::function<std::vector<ConnectionFinding>()> check;
  std::function<ConnectionFinding()> listen;
  std::function<ConnectionFinding()> echo;
};

class DLGPROCCHECKCONNECTION : public DialogProc {
 public:
  explicit DLGPROCCHECKCONNECTION(ConnectionCheckRun run);
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

  // Every finding shown, the tests' last.
  const std::vector<ConnectionFinding>& findings() const { return findings_; }

 private:
  void RunCheck(DialogContext& dlg);
  void RunTest(DialogContext& dlg,
               const std::function<ConnectionFinding()>& test,
               const std::string& step);
  void ShowFindings(DialogContext& dlg, int select);
  void ShowDetail(DialogContext& dlg);

  ConnectionCheckRun run_;
  std::vector<ConnectionFinding> findings_;
};

// Radio > Check Connection...: checks the port of the "Com" setting. The
// port Corvane holds open is let go for the check, so that the check sees
// the device as any program does, and taken again afterwards.
void CheckConnectionCommand();

}  // namespace corvane
