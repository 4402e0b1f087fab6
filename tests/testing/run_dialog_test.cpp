// Modal dialogs under the scripted backend: scripts in order, nesting, the
// failures a test must hear of, and timers on the manual clock.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "testing/probe_dialog.h"

namespace corvane {
namespace {

// Plays modal dialogs through a ScriptedUi, where RunDialog takes the script queued for the
// resource's name and lets it act as the user until the call returns. A test sets hooks on a
// RecordingProc and queues its scripts with OnDialog before RunDialog, then checks the result and
// what the procedure and the backend recorded. Failures that a test expects are caught with
// EXPECT_NONFATAL_FAILURE, so they count as passes. The timer tests move a manual clock with
// Advance and ModalDelay, which makes tick times exact.
class RunDialogTest : public ::testing::Test {
 protected:
  const DialogResource outer_ = ProbeResource("DlgOuter");
  const DialogResource inner_ = ProbeResource("DlgInner");
  ScriptedUi ui_;
};

TEST_F(RunDialogTest, ScriptsOfANameRunInOrderAfterInit) {
  RecordingProc proc(&ui_);
  proc.on_init = [](DialogContext& d) { d.SetItemText(kProbeName, "INIT"); };
  std::vector<std::string> seen;
  ui_.OnDialog("DlgOuter", [&seen](TestDialog& d) {
    seen.push_back("first:" + d.ItemText(kProbeName));
    d.Click(kIdOk);
  });
  ui_.OnDialog("DlgOuter", [&seen](TestDialog& d) {
    seen.push_back("second");
    d.Click(kIdCancel);
  });
  // Each run uses up one script, in the order queued. No on_command hook is set, so OK ends the
  // dialog with 0 and Cancel with -1.
  EXPECT_EQ(ui_.RunDialog(nullptr, outer_, proc), 0);
  EXPECT_EQ(ui_.RunDialog(nullptr, outer_, proc), -1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first:INIT", "second"}));
  EXPECT_EQ(proc.inits, 2);
  EXPECT_EQ(ui_.dialogs_opened(),
            (std::vector<std::string>{"DlgOuter", "DlgOuter"}));
  EXPECT_TRUE(ui_.open_dialogs().empty());
}

TEST_F(RunDialogTest, TheResultIsWhatTheProcedurePassedToEnd) {
  RecordingProc proc(&ui_);
  proc.on_command = [](DialogContext& d, int id, Notify) {
    if (id == kProbeSkip) d.End(7);
  };
  ui_.OnDialog("DlgOuter", [](TestDialog& d) {
    d.Click(kProbeSkip);
    // End takes effect at once, while the script is still running; RunDialog hands the same 7 back
    // after the script returns.
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.result(), 7);
  });
  EXPECT_EQ(ui_.RunDialog(nullptr, outer_, proc), 7);
}

TEST_F(RunDialogTest, DialogEndedByInitRunsNoScript) {
  RecordingProc proc(&ui_);
  proc.on_init = [](DialogContext& d) { d.End(-1); };
  // No script is queued, which would otherwise fail the test. Ending inside init gets past that
  // check, yet the dialog still counts as opened.
  EXPECT_EQ(ui_.RunDialog(nullptr, outer_, proc), -1);
  EXPECT_EQ(ui_.dialogs_opened().size(), 1u);
}

TEST_F(RunDialogTest, AResourceThatSaysCentredIsCentredOnceInitialised) {
  DialogResource centred = ProbeResource("DlgOuter");
  centred.centred = true;
  RecordingProc proc(&ui_);
  std::vector<bool> in_init;
  proc.on_init = [&in_init](DialogContext& d) {
    // The cast holds because the scripted backend passes its own TestDialog to the procedure as
    // the DialogContext.
    in_init.push_back(static_cast<TestDialog&>(d).centred());
  };
  std::vector<bool> in_script;
  // Two scripts, because each of the two runs below consumes one.
  for (int run = 0; run < 2; ++run)
    ui_.OnDialog("DlgOuter", [&in_script](TestDialog& d) {
      in_script.push_back(d.centred());
      d.Click(kIdOk);
    });
  EXPECT_EQ(ui_.RunDialog(nullptr, centred, proc), 0);
  EXPECT_EQ(ui_.RunDialog(nullptr, outer_, proc), 0);
  // Centring comes after init and before the script: the first run sees false in init and true in
  // the script. The second run uses outer_, which does not ask for centring, and stays false in
  // both.
  EXPECT_EQ(in_init, (std::vector<bool>{false, false}));
  EXPECT_EQ(in_script, (std::vector<bool>{true, false}));
}

TEST_F(RunDialogTest, MisusesFailTheTestAndEndWithMinusOne) {
  RecordingProc proc(&ui_);
  // Starts at 0, a normal OK result, so that -1 can come only from the failed call.
  int result = 0;
  EXPECT_NONFATAL_FAILURE(result = ui_.RunDialog(nullptr, outer_, proc),
                          "DlgOuter opened without a script");
  EXPECT_EQ(result, -1);

  // This script types but never ends the dialog. RunDialog reports that, closes the dialog itself
  // with -1 and takes it off the open list.
  ui_.OnDialog("DlgOuter", [](TestDialog& d) { d.Type(kProbeName, "A"); });
  result = 0;
  EXPECT_NONFATAL_FAILURE(result = ui_.RunDialog(nullptr, outer_, proc),
                          "DlgOuter is still open after its script");
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(ui_.open_dialogs().empty());
}

TEST_F(RunDialogTest, NestedDialogsRunInsideTheOuterScript) {
  RecordingProc inner(&ui_);
  RecordingProc outer(&ui_);
  // A value the inner dialog does not return, so the 3 checked later proves that the nested run
  // finished.
  int inner_result = 99;
  outer.on_command = [&](DialogContext& d, int id, Notify) {
    // The nested RunDialog returns before the outer Click does, so the outer script can check
    // inner_result straight after the click. Passing &d makes the outer dialog the owner.
    if (id == kProbeSkip) inner_result = ui_.RunDialog(&d, inner_, inner);
    if (id == kIdOk) d.End(0);
  };
  // Filled in by the outer script so that the inner one can reach the outer dialog. It stays valid
  // there because the outer script is still on the call stack.
  TestDialog* outer_dialog = nullptr;
  ui_.OnDialog("DlgOuter", [&](TestDialog& d) {
    outer_dialog = &d;
    d.Click(kProbeSkip);
    EXPECT_EQ(inner_result, 3);
    EXPECT_EQ(ui_.open_dialogs().size(), 1u);
    d.Click(kIdOk);
  });
  ui_.OnDialog("DlgInner", [&](TestDialog& d) {
    ASSERT_EQ(ui_.open_dialogs().size(), 2u);
    // The list of open dialogs runs from the outermost to the innermost.
    EXPECT_EQ(ui_.open_dialogs().back(), &d);
    EXPECT_EQ(d.owner(), outer_dialog);
    // The outer dialog takes no input while this one is open.
    EXPECT_NONFATAL_FAILURE(outer_dialog->Click(kIdOk),
                            "dialog DlgInner is open over it");
    EXPECT_FALSE(outer_dialog->ended());
    // The script ends the dialog directly, without a command going through the inner procedure.
    d.End(3);
  });
  EXPECT_EQ(ui_.RunDialog(nullptr, outer_, outer), 0);
  EXPECT_EQ(ui_.dialogs_opened(),
            (std::vector<std::string>{"DlgOuter", "DlgInner"}));
}

TEST_F(RunDialogTest, TheResourceHandedInIsTheOneShown) {
  DialogResource renamed = ProbeResource("DlgOuter");
  // The name stays DlgOuter, so the script is still found; just the caption differs from the
  // fixture's resource.
  renamed.caption = "Replaced";
  RecordingProc proc(&ui_);
  ui_.OnDialog("DlgOuter", [](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Replaced");
    d.PressEscape();
  });
  EXPECT_EQ(ui_.RunDialog(nullptr, renamed, proc), -1);
}

TEST_F(RunDialogTest, UnusedScriptsAndAnswersFailTheTest) {
  // The failure is raised when the ScriptedUi is destroyed. The inner block makes that happen
  // inside the macro, which catches only failures raised by its own statement; the two checks
  // below work the same way.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUi ui;
        ui.OnDialog("DlgNeverOpened", [](TestDialog&) {});
      },
      "DlgNeverOpened never ran");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUi ui;
        ui.Answer(Answer::kYes);
      },
      "answer(s) never used");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUi ui;
        ui.NextSaveFile("/tmp/a.rdf");
      },
      "Save file result(s) never used");
}

// --- timers on the manual clock ---

TEST_F(RunDialogTest, TimersFireAtEveryPeriodInTimeOrder) {
  RecordingProc proc(&ui_);
  proc.on_init = [](DialogContext& d) {
    d.StartTimer(1, 60);
    d.StartTimer(2, 100);
  };
  ui_.OnDialog("DlgOuter", [&](TestDialog& d) {
    // One millisecond short of the first period, so nothing may have fired yet.
    ui_.Advance(59);
    EXPECT_TRUE(proc.ticks.empty());
    ui_.Advance(1);
    ui_.Advance(140);  // 120, 180 and 100, 200 fall inside one step
    EXPECT_EQ(ui_.now_ms(), 200);
    // The clock stands at 200 and timer 2 has already ticked for that moment. The next 60 ms reach
    // 260 and bring just timer 1's tick at 240.
    d.KillTimer(2);
    ui_.Advance(60);
    d.Click(kIdOk);
  });
  ui_.RunDialog(nullptr, outer_, proc);
  // Each pair is the timer id and the clock time at which it fired, also when several ticks fall
  // inside one Advance.
  EXPECT_EQ(proc.ticks,
            (std::vector<std::pair<int, long long>>{
                {1, 60}, {2, 100}, {1, 120}, {1, 180}, {2, 200}, {1, 240}}));
}

TEST_F(RunDialogTest, TimersStopWhenKilledOrWhenTheDialogEnds) {
  RecordingProc proc(&ui_);
  proc.on_init = [](DialogContext& d) { d.StartTimer(1, 60); };
  // The text typed by the script chooses what the handler does, so one procedure covers both ways
  // of stopping a timer from within its own tick.
  proc.on_timer = [](DialogContext& d, int) {
    if (d.ItemText(kProbeName) == "KILL") d.KillTimer(1);
    if (d.ItemText(kProbeName) == "END") d.End(5);
  };
  ui_.OnDialog("DlgOuter", [&](TestDialog& d) {
    d.Type(kProbeName, "KILL");
    ui_.Advance(300);
    EXPECT_FALSE(d.timer_running(1));
    d.StartTimer(1, 60);  // restarted from now (300)
    d.Type(kProbeName, "END");
    // The tick at 360 ends the dialog with 5 and silences the timer, but Advance still carries the
    // clock through to 600.
    ui_.Advance(300);
  });
  EXPECT_EQ(ui_.RunDialog(nullptr, outer_, proc), 5);
  EXPECT_EQ(proc.ticks,
            (std::vector<std::pair<int, long long>>{{1, 60}, {1, 360}}));
  EXPECT_EQ(ui_.now_ms(), 600);
}

TEST_F(RunDialogTest, ModalDelayRunsNoTimerAndMissedTicksMerge) {
  RecordingProc proc(&ui_);
  proc.on_init = [](DialogContext& d) { d.StartTimer(1, 60); };
  ui_.OnDialog("DlgOuter", [&](TestDialog& d) {
    // The periods at 60, 120 and 180 pass during the delay without a tick, although the clock does
    // move to 200.
    EXPECT_TRUE(ui_.ModalDelay(&d, 200));
    EXPECT_TRUE(proc.ticks.empty());
    EXPECT_EQ(ui_.now_ms(), 200);
    ui_.Advance(40);  // one merged tick at once, then on the period again
    d.Click(kIdOk);
  });
  ui_.RunDialog(nullptr, outer_, proc);
  EXPECT_EQ(ui_.delays(), (std::vector<int>{200}));
  // The three missed ticks arrive as one at 200. The next comes at 240 and not 260, because the
  // period is still counted from the timer's start at 0.
  EXPECT_EQ(proc.ticks,
            (std::vector<std::pair<int, long long>>{{1, 200}, {1, 240}}));
}

TEST_F(RunDialogTest, OuterTimersKeepRunningUnderANestedDialog) {
  RecordingProc inner(&ui_);
  RecordingProc outer(&ui_);
  outer.on_init = [](DialogContext& d) { d.StartTimer(1, 60); };
  inner.on_init = [](DialogContext& d) { d.StartTimer(1, 50); };
  outer.on_command = [&](DialogContext& d, int id, Notify) {
    if (id == kProbeSkip) ui_.RunDialog(&d, inner_, inner);
    if (id == kIdOk) d.End(0);
  };
  ui_.OnDialog("DlgOuter", [&](TestDialog& d) {
    d.Click(kProbeSkip);
    ui_.Advance(60);  // the inner dialog's timer has gone with it
    d.Click(kIdOk);
  });
  ui_.OnDialog("DlgInner", [&](TestDialog& d) {
    // Both dialogs' timers run here: the inner one ticks at 50 and 100, the outer one at 60 and
    // 120.
    ui_.Advance(120);
    d.Click(kIdOk);
  });
  ui_.RunDialog(nullptr, outer_, outer);
  EXPECT_EQ(inner.ticks,
            (std::vector<std::pair<int, long long>>{{1, 50}, {1, 100}}));
  // The tick at 180 comes from the Advance made after the inner dialog closed. The inner timer
  // would have been due at 150, but its list above stops at 100.
  EXPECT_EQ(outer.ticks, (std::vector<std::pair<int, long long>>{
                             {1, 60}, {1, 120}, {1, 180}}));
}

}  // namespace
}  // namespace corvane
