// The terminal backend: messages as lines, Retry answered as often as
// allowed, dialogs run by their drivers on real timers, and a signal that
// closes the running dialog.
#include "platform/terminal/terminal_ui.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "link/send_done_dialog.h"
#include "platform/testing/scripted_ui.h"

namespace corvane {
namespace {

class TerminalUiTest : public ::testing::Test {
 protected:
  TerminalUiTest() : err_(std::tmpfile()), ui_(settings_, "tool", err_) {}
  ~TerminalUiTest() override { std::fclose(err_); }

  std::string Written() {
    std::fflush(err_);
    std::rewind(err_);
    std::string text;
    for (int c = std::fgetc(err_); c != EOF; c = std::fgetc(err_))
      text += static_cast<char>(c);
    return text;
  }

  MemorySettings settings_;
  std::FILE* err_;
  TerminalUi ui_;
};

TEST_F(TerminalUiTest, MessagesAreLinesAndRetryIsAnsweredAsAllowed) {
  ui_.set_retries(1);
  EXPECT_EQ(ui_.MessageBox(nullptr, "Receive Timeout", "Communications Error",
                           Icon::kNone, Buttons::kRetryCancel),
            Answer::kRetry);
  EXPECT_EQ(ui_.MessageBox(nullptr, "Receive Timeout", "Communications Error",
                           Icon::kNone, Buttons::kRetryCancel),
            Answer::kCancel);
  EXPECT_EQ(ui_.MessageBox(nullptr, "Cannot open file:\n/x.rdf\n", kProductName,
                           Icon::kError, Buttons::kOk),
            Answer::kOk);
  // Nobody is there to agree: questions get the answer that changes nothing.
  EXPECT_EQ(ui_.MessageBox(nullptr, "Save?", kProductName, Icon::kQuestion,
                           Buttons::kYesNo),
            Answer::kNo);
  EXPECT_EQ(ui_.MessageBox(nullptr, "Save?", kProductName, Icon::kQuestion,
                           Buttons::kYesNoCancel),
            Answer::kCancel);
  EXPECT_EQ(Written(),
            "tool: Communications Error: Receive Timeout\n"
            "  Retrying (0 more allowed).\n"
            "tool: Communications Error: Receive Timeout\n"
            "tool: Cannot open file:\n  /x.rdf\n"
            "tool: Save?\ntool: Save?\n");
  ASSERT_EQ(ui_.messages().size(), 5u);
  EXPECT_EQ(ui_.messages()[0].answer, Answer::kRetry);
}

// Whether a caption is printed follows what the message says of it, not its
// words: a message that names "Corvane" or "Error" as a caption of its own
// gets it on its line like any other.
TEST_F(TerminalUiTest, OnlyACaptionOfTheMessagesOwnIsPrinted) {
  const struct {
    Caption caption;
    const char* line;
  } cases[] = {
      {kProductName, "tool: Saved.\n"},
      {kDefaultErrorCaption, "tool: Saved.\n"},
      {Caption(), "tool: Saved.\n"},
      {Caption(""), "tool: Saved.\n"},
      {Caption("Input Error"), "tool: Input Error: Saved.\n"},
      {Caption(kProductTitle), "tool: Corvane: Saved.\n"},
      {Caption(kGenericErrorTitle), "tool: Error: Saved.\n"},
  };
  std::string expected;
  for (const auto& c : cases) {
    ui_.MessageBox(nullptr, "Saved.", c.caption, Icon::kNone, Buttons::kOk);
    expected += c.line;
    EXPECT_EQ(Written(), expected) << c.caption.text();
  }
  // What the scripted tests read back is the caption's text either way.
  ASSERT_EQ(ui_.messages().size(), 7u);
  EXPECT_EQ(ui_.messages()[0].caption, kProductTitle);
  EXPECT_EQ(ui_.messages()[1].caption, kGenericErrorTitle);
  EXPECT_EQ(ui_.messages()[4].caption, "Input Error");
}

// Counts its timer's ticks and ends itself at the third.
class TickingProc : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override { dlg.StartTimer(1, 10); }
  void OnTimer(DialogContext& dlg, int id) override {
    if (id == 1 && ++ticks == 3) dlg.End(7);
  }
  void OnCommand(DialogContext& dlg, int id, Notify) override {
    if (id == kIdOk) dlg.End(0);
  }
  int ticks = 0;
};

TEST_F(TerminalUiTest, DialogRunsOnItsTimersUntilItEnds) {
  TickingProc proc;
  int turns = 0;
  TerminalUi::DialogDriver driver;
  driver.quiet = true;
  driver.on_loop = [&](TerminalDialog&) { ++turns; };
  ui_.OnDialog("DlgWriteFT51Done", driver);
  EXPECT_EQ(ui_.RunDialog(nullptr, DlgWriteFT51Done(), proc), 7);
  EXPECT_EQ(proc.ticks, 3);
  EXPECT_GT(turns, 0);
  EXPECT_EQ(Written(), "");
}

TEST_F(TerminalUiTest, DriverPressesButtonsAndInstructionsArePrinted) {
  TickingProc proc;
  TerminalUi::DialogDriver driver;
  driver.on_open = [](TerminalDialog& dlg) { dlg.Click(kIdOk); };
  ui_.OnDialog("DlgWriteFT51Done", driver);
  EXPECT_EQ(ui_.RunDialog(nullptr, DlgWriteFT51Done(), proc), 0);
  EXPECT_EQ(proc.ticks, 0);
  EXPECT_EQ(Written().find("tool: If the FT51 automatically powered down "
                           "then\n  the download was successful."),
            0u)
      << Written();
}

// Raises SIGINT at its first tick, as Ctrl-C would; the close box ends it.
class InterruptedProc : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override { dlg.StartTimer(1, 10); }
  void OnTimer(DialogContext&, int) override {
    if (!raised) std::raise(SIGINT);
    raised = true;
  }
  void OnClose(DialogContext& dlg) override {
    closed = true;
    dlg.End(-1);
  }
  bool raised = false;
  bool closed = false;
};

TEST_F(TerminalUiTest, SignalClosesTheRunningDialogAndCancelsQuestions) {
  ui_.CatchInterrupts();
  ui_.set_retries(5);
  InterruptedProc proc;
  TerminalUi::DialogDriver driver;
  driver.quiet = true;
  ui_.OnDialog("DlgWriteFT51Done", driver);
  EXPECT_EQ(ui_.RunDialog(nullptr, DlgWriteFT51Done(), proc), -1);
  EXPECT_TRUE(proc.closed);
  EXPECT_EQ(ui_.interrupted(), SIGINT);
  EXPECT_EQ(ui_.MessageBox(nullptr, "Receive Timeout", "Communications Error",
                           Icon::kNone, Buttons::kRetryCancel),
            Answer::kCancel);
  // A delay after the signal returns at once.
  const long long before = ui_.now_ms();
  EXPECT_TRUE(ui_.ModalDelay(nullptr, 60000));
  EXPECT_LT(ui_.now_ms() - before, 60000);
}

}  // namespace
}  // namespace corvane
