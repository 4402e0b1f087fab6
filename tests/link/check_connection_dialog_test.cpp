// The Check Connection dialog: the findings as a list that is read line by
// line, the listen and echo tests on buttons, Copy and Help, and the port
// Corvane holds let go for the check and taken again.
#include "link/check_connection_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/serial_port.h"
#include "link_fixture.h"
#include "platform/help_contexts.h"

namespace corvane {
namespace {

using ::testing::HasSubstr;

// One finding of each state, so that the padding, the spoken names and the summary counts can all
// be checked on a single list.
const std::vector<ConnectionFinding> kChecked = {
    {FindingState::kFine, "Port", "COM1 is /dev/ttyUSB0."},
    {FindingState::kProblem, "Permission", "You may not open it."},
    {FindingState::kWarning, "ModemManager", "It may probe the port."},
};

// Canned results in place of a real check. The check callback keeps the pointer and counts its
// runs through it, so the counter must outlive the dialog that uses the run.
ConnectionCheckRun FakeRun(int* checks) {
  ConnectionCheckRun run;
  run.check = [checks] {
    ++*checks;
    return kChecked;
  };
  run.listen = [] {
    return ConnectionFinding{FindingState::kFine, "Listen test", "Heard."};
  };
  run.echo = [] {
    return ConnectionFinding{FindingState::kFine, "Echo test", "Silent."};
  };
  return run;
}

// Reads the findings list as it stands at the moment of the call, so a test must call it again
// after a button has changed the list.
std::vector<std::string> Entries(TestDialog& d) {
  std::vector<std::string> entries;
  for (int i = 0; i < d.EntryCount(kCheckFindingsId); ++i)
    entries.push_back(d.EntryText(kCheckFindingsId, i));
  return entries;
}

TEST(CheckConnectionDialog, ShowsTheFindingsOneALineReadWithTheirState) {
  ScriptedUi ui;
  int checks = 0;
  DLGPROCCHECKCONNECTION proc(FakeRun(&checks));
  ui.OnDialog(kCheckConnectionDialog, [&](TestDialog& d) {
    // The state is padded to nine columns so that the titles line up: "fine" takes five blanks,
    // "problem" and "warning" two.
    EXPECT_EQ(Entries(d),
              (std::vector<std::string>{
                  "fine     Port: COM1 is /dev/ttyUSB0.",
                  "problem  Permission: You may not open it.",
                  "warning  ModemManager: It may probe the port."}));
    // The entry's name, unlike its text, has a colon in place of the padding.
    EXPECT_EQ(d.entry_name(kCheckFindingsId, 1),
              "problem: Permission: You may not open it.");
    // Fine findings appear only in the total.
    EXPECT_EQ(d.ItemText(kCheckSummaryId),
              "1 problem, 1 warning among 3 findings.");
    // The list has the focus, at its first line.
    EXPECT_EQ(d.focus(), kCheckFindingsId);
    EXPECT_EQ(d.Selection(kCheckFindingsId), 0);
    // The whole text of the line chosen, for eyes that meet a line too
    // long for the list.
    EXPECT_EQ(d.ItemText(kCheckDetailId), "Port: COM1 is /dev/ttyUSB0.");
    d.Choose(kCheckFindingsId, 1);
    EXPECT_EQ(d.ItemText(kCheckDetailId), "Permission: You may not open it.");
    d.Click(kIdCancel);
  });
  EXPECT_EQ(ui.RunDialog(nullptr, DlgCheckConnection(), proc), -1);
  // Opening the dialog runs the check by itself, without a click, and exactly once.
  EXPECT_EQ(checks, 1);
}

TEST(CheckConnectionDialog, ListenAndEchoAddTheirFindingsAndCopyTakesAll) {
  ScriptedUi ui;
  int checks = 0;
  DLGPROCCHECKCONNECTION proc(FakeRun(&checks));
  ui.OnDialog(kCheckConnectionDialog, [&](TestDialog& d) {
    d.Click(kCheckListenId);
    d.Click(kCheckEchoId);
    const std::vector<std::string> entries = Entries(d);
    // Three findings from the check and one from each line test, added at the end in the order of
    // the clicks.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[3], "fine     Listen test: Heard.");
    EXPECT_EQ(entries[4], "fine     Echo test: Silent.");
    EXPECT_EQ(d.Selection(kCheckFindingsId), 4);  // the newest finding
    d.Click(kCheckCopyId);
    EXPECT_THAT(d.ItemText(kCheckSummaryId),
                HasSubstr("The findings are copied."));
    d.Click(kIdHelp);
    d.Click(kCheckAgainId);  // a new check starts the list anew
    EXPECT_EQ(Entries(d).size(), 3u);
    d.PressEscape();
  });
  ui.RunDialog(nullptr, DlgCheckConnection(), proc);
  // One check on opening and one for the Again button; the listen and echo tests do not repeat it.
  EXPECT_EQ(checks, 2);
  ASSERT_EQ(ui.copied().size(), 1u);
  // The copy was taken before the new check, so it still has all five findings, each ended by a
  // line feed.
  EXPECT_EQ(ui.copied()[0],
            "fine     Port: COM1 is /dev/ttyUSB0.\n"
            "problem  Permission: You may not open it.\n"
            "warning  ModemManager: It may probe the port.\n"
            "fine     Listen test: Heard.\n"
            "fine     Echo test: Silent.\n");
  ASSERT_EQ(ui.help_requests().size(), 1u);
  EXPECT_EQ(ui.help_requests()[0].context, kHelpConnectionCheck);
}

TEST(CheckConnectionDialog, ALongFindingIsShownWhole) {
  ScriptedUi ui;
  ConnectionCheckRun run;
  // "ModemManager: " and one run make 14 + 30 = 44 characters; a blank and a second run would make
  // 75, over the limit of 72. Two runs alone make 61 and fit, and the fourth goes on a line of its
  // own.
  const std::string text(30, 'x');
  run.check = [&] {
    return std::vector<ConnectionFinding>{
        {FindingState::kWarning, "ModemManager",
         text + " " + text + " " + text + " " + text}};
  };
  DLGPROCCHECKCONNECTION proc(run);
  ui.OnDialog(kCheckConnectionDialog, [&](TestDialog& d) {
    // Lines of at most 72 characters, broken at blanks.
    EXPECT_EQ(d.ItemText(kCheckDetailId),
              "ModemManager: " + text + "\n" + text + " " + text + "\n" + text);
    d.Click(kIdCancel);
  });
  ui.RunDialog(nullptr, DlgCheckConnection(), proc);
}

TEST(CheckConnectionDialog, WithoutADeviceTheLineTestsCannotBeChosen) {
  ScriptedUi ui;
  int checks = 0;
  ConnectionCheckRun run = FakeRun(&checks);
  // A missing callback is what disables its button; copying depends on neither.
  run.listen = nullptr;
  run.echo = nullptr;
  DLGPROCCHECKCONNECTION proc(run);
  ui.OnDialog(kCheckConnectionDialog, [&](TestDialog& d) {
    EXPECT_FALSE(d.IsEnabled(kCheckListenId));
    EXPECT_FALSE(d.IsEnabled(kCheckEchoId));
    EXPECT_TRUE(d.IsEnabled(kCheckCopyId));
    d.Click(kIdCancel);
  });
  ui.RunDialog(nullptr, DlgCheckConnection(), proc);
}

// Runs the whole command against the fixture's scripted dialogs and serial port, where the tests
// above drive the dialog with canned findings.
class CheckConnectionCommandTest : public linktest::LinkFixture {};

TEST_F(CheckConnectionCommandTest, ThePortIsLetGoForTheCheckAndTakenAgain) {
  // Without a port open at the start, the checks that it is closed and opened again would prove
  // nothing.
  ASSERT_TRUE(IsPortOpen());
  // Starts as true so that the test fails if the dialog never opens and the callback never runs.
  bool open_during = true;
  std::vector<std::string> lines;
  ui_.OnDialog(kCheckConnectionDialog, [&](TestDialog& d) {
    open_during = serial_.is_open();
    lines = Entries(d);
    d.Click(kCheckEchoId);
    lines = Entries(d);
    d.Click(kIdCancel);
  });
  CheckConnectionCommand();
  EXPECT_FALSE(open_during);
  EXPECT_TRUE(IsPortOpen());
  // The same device must come back, not merely some open port.
  EXPECT_EQ(serial_.open_device(), "/dev/ttyUSB0");
  ASSERT_FALSE(lines.empty());
  // rfind with position 0 matches only at the start, so this tests the prefix and leaves the rest
  // of the line open.
  EXPECT_EQ(lines[0].rfind("fine     Port: COM1 is /dev/ttyUSB0", 0), 0u)
      << lines[0];
  // The echo test went to the port's device, and nothing else was written.
  EXPECT_EQ(serial_.written().size(), 16u);
  EXPECT_THAT(lines.back(), HasSubstr("Echo test: Silent"));
}

}  // namespace
}  // namespace corvane
