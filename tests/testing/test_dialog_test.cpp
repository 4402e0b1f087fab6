// The controls of a TestDialog: built from the resource, changed by the
// procedure, and acted on by the user as a real dialog would be.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "testing/probe_dialog.h"

namespace corvane {
namespace {

// Drives a TestDialog directly, without RunDialog or a script. The tests call it from both sides:
// as the user with Click, Type, Choose and the key presses, and as the procedure with calls such
// as SetItemText, Select and Enable. User actions change the control first and then reach the
// RecordingProc, whose delivered list shows what arrived and in which order, while changes made by
// program leave no entry there. The backend, resource and procedure are declared before dlg_
// because it is constructed from them.
class TestDialogTest : public ::testing::Test {
 protected:
  ScriptedUi ui_;
  DialogResource resource_ = ProbeResource();
  RecordingProc proc_{&ui_};
  TestDialog dlg_{ui_, resource_, proc_, nullptr};
};

TEST_F(TestDialogTest, StartsFromTheResource) {
  EXPECT_EQ(dlg_.Title(), "Probe");
  EXPECT_EQ(dlg_.ItemText(kProbeSkip), "Skip");
  EXPECT_EQ(dlg_.ItemText(kProbeName), "");
  EXPECT_EQ(dlg_.limit(kProbeName), 5);
  // 0 is what a control without a text limit reports.
  EXPECT_EQ(dlg_.limit(kProbeSkip), 0);
  EXPECT_FALSE(dlg_.IsEnabled(kProbeErase));
  EXPECT_TRUE(dlg_.IsEnabled(kIdOk));
  ASSERT_EQ(dlg_.EntryCount(kProbeList), 3);
  EXPECT_EQ(dlg_.EntryText(kProbeList, 2), "3");
  EXPECT_EQ(dlg_.EntryCount(kProbeTone), 2);
  // -1 means that no entry is selected; in the same way a focus of 0 means that no control has it.
  EXPECT_EQ(dlg_.Selection(kProbeList), -1);
  EXPECT_TRUE(dlg_.redraw_on(kProbeList));
  EXPECT_EQ(dlg_.focus(), 0);
  EXPECT_FALSE(dlg_.ended());
}

TEST_F(TestDialogTest, TypingIsCutToTheCurrentLimitButSettingIsNot) {
  // Seven characters against the resource's limit of 5, so "FG" is dropped.
  dlg_.Type(kProbeName, "ABCDEFG");
  EXPECT_EQ(dlg_.ItemText(kProbeName), "ABCDE");
  dlg_.LimitText(kProbeName, 2);
  // Type replaces the whole text: the result is "XY", with nothing left of "ABCDE".
  dlg_.Type(kProbeName, "XYZ");
  EXPECT_EQ(dlg_.ItemText(kProbeName), "XY");
  dlg_.Type(kProbeTone, "123.4");  // a combo box's edit field is cut too
  EXPECT_EQ(dlg_.ItemText(kProbeTone), "123.");
  // One notification for each Type call, however many characters it has and even when the text was
  // cut.
  EXPECT_EQ(proc_.delivered,
            (std::vector<Delivered>{{kProbeName, Notify::kEditChanged},
                                    {kProbeName, Notify::kEditChanged},
                                    {kProbeTone, Notify::kEditChanged}}));

  dlg_.SetItemText(kProbeName, "LONGER");
  EXPECT_EQ(dlg_.ItemText(kProbeName), "LONGER");
  // The optional second argument caps what is read and leaves the control's text alone.
  EXPECT_EQ(dlg_.ItemText(kProbeName, 3), "LON");
  EXPECT_EQ(proc_.delivered.size(), 3u) << "setting by program must not notify";
}

TEST_F(TestDialogTest, TypingNeverSplitsACharacter) {
  dlg_.LimitText(kProbeName, 2);
  dlg_.Type(kProbeName, "\xC3\xA9\xC3\xA9\xC3\xA9");  // three e-acute
  // The limit counts characters, not bytes: two characters of two bytes each remain, four bytes in
  // all.
  EXPECT_EQ(dlg_.ItemText(kProbeName), "\xC3\xA9\xC3\xA9");
}

TEST_F(TestDialogTest, RadioButtonsAreExclusiveWithinTheirGroupBoxOnly) {
  // High and Low share one group box, VHF and UHF the other, so a click in one must leave the
  // other alone.
  dlg_.Click(kProbeHigh);
  dlg_.Click(kProbeVhf);
  dlg_.Click(kProbeUhf);
  EXPECT_FALSE(dlg_.IsChecked(kProbeVhf));
  EXPECT_TRUE(dlg_.IsChecked(kProbeUhf));
  EXPECT_TRUE(dlg_.IsChecked(kProbeHigh)) << "other group box untouched";
  EXPECT_FALSE(dlg_.IsChecked(kProbeLow));

  // The procedure may check several; only a click clears the others.
  dlg_.SetChecked(kProbeLow, true);
  EXPECT_TRUE(dlg_.IsChecked(kProbeHigh));
  dlg_.Click(kProbeLow);
  EXPECT_FALSE(dlg_.IsChecked(kProbeHigh));

  // Four clicks give four entries; the SetChecked call in between is not among them.
  EXPECT_EQ(proc_.delivered,
            (std::vector<Delivered>{{kProbeHigh, Notify::kClicked},
                                    {kProbeVhf, Notify::kClicked},
                                    {kProbeUhf, Notify::kClicked},
                                    {kProbeLow, Notify::kClicked}}));
}

TEST_F(TestDialogTest, CheckBoxTogglesBeforeTheProcedureHearsOfIt) {
  std::vector<bool> seen;
  proc_.on_command = [&seen](DialogContext& d, int id, Notify) {
    // Reads the state from inside the notification: a handler that asks IsChecked gets the new
    // value, not the one before the click.
    seen.push_back(d.IsChecked(id));
  };
  dlg_.Click(kProbeSkip);
  dlg_.Click(kProbeSkip);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(TestDialogTest, ImpossibleUserActionsFailAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(TestDialog&)> act;
    const char* failure;
  };
  // The last field is a part of the expected failure text. The list holds three entries with
  // indexes 0 to 2, so choosing 3 is the first index past the end.
  const std::vector<Case> cases = {
      {"click disabled", [](TestDialog& d) { d.Click(kProbeErase); },
       "disabled"},
      {"unknown control", [](TestDialog& d) { d.Click(555); },
       "no such control"},
      {"type into a list", [](TestDialog& d) { d.Type(kProbeList, "x"); },
       "no edit field"},
      {"click a static", [](TestDialog& d) { d.Click(kLayoutIdBase); },
       "not a button"},
      {"choose past the end", [](TestDialog& d) { d.Choose(kProbeList, 3); },
       "has 3 entries"},
      {"double-click a combo",
       [](TestDialog& d) { d.DoubleClick(kProbeTone, 0); }, "not a list box"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure, since all cases report from the same line.
    SCOPED_TRACE(c.what);
    EXPECT_NONFATAL_FAILURE(c.act(dlg_), c.failure);
  }
  dlg_.Enable(kProbeName, false);
  EXPECT_NONFATAL_FAILURE(dlg_.Type(kProbeName, "ABC"), "disabled");
  EXPECT_EQ(dlg_.ItemText(kProbeName), "");
  EXPECT_EQ(dlg_.Selection(kProbeList), -1);
  // Refused actions do not reach the procedure, so a test cannot pass on a click the user could
  // not have made.
  EXPECT_TRUE(proc_.delivered.empty());
}

TEST_F(TestDialogTest, ProcedureAddressingAnUnknownControlFailsHarmlessly) {
  EXPECT_NONFATAL_FAILURE(dlg_.SetItemText(777, "x"), "no control 777");
  // Starts non-empty to show that the failed read really returns an empty string.
  std::string text = "unset";
  EXPECT_NONFATAL_FAILURE(text = dlg_.ItemText(777), "no control 777");
  EXPECT_EQ(text, "");
  // Neither 0 nor a valid count, so the final 0 must have come from EntryCount.
  int count = -5;
  EXPECT_NONFATAL_FAILURE(count = dlg_.AddEntry(777, "a"), "no control 777");
  EXPECT_NONFATAL_FAILURE(count = dlg_.EntryCount(777), "no control 777");
  EXPECT_EQ(count, 0) << "entries added to an unknown control are not kept";
}

TEST_F(TestDialogTest, ChoosingInAComboBoxLeavesItsEditTextToTheProcedure) {
  dlg_.Type(kProbeTone, "88.5");
  // Choose moves the selection to entry 1 and notifies, but "88.5" stays in the edit field until
  // the procedure replaces it.
  dlg_.Choose(kProbeTone, 1);
  EXPECT_EQ(dlg_.Selection(kProbeTone), 1);
  EXPECT_EQ(dlg_.ItemText(kProbeTone), "88.5");
  // Selecting by program shows the entry, as the real control does.
  dlg_.Select(kProbeTone, 0);
  EXPECT_EQ(dlg_.ItemText(kProbeTone), "67.0");
  // A drop-down list reads as its selected entry.
  dlg_.Choose(kProbeDisplay, 1);
  EXPECT_EQ(dlg_.ItemText(kProbeDisplay), "On");
  EXPECT_EQ(proc_.delivered.back(),
            (Delivered{kProbeDisplay, Notify::kSelChange}));
}

TEST_F(TestDialogTest, DoubleClickSelectsTheLineFirst) {
  std::vector<int> selection_seen;
  proc_.on_command = [&selection_seen](DialogContext& d, int id, Notify) {
    selection_seen.push_back(d.Selection(id));
  };
  dlg_.DoubleClick(kProbeList, 2);
  // The first double-click sends a selection change and then the double-click. This one sends just
  // the double-click, which makes three notifications in all.
  dlg_.DoubleClick(kProbeList, 2);  // already selected: no selection change
  EXPECT_EQ(proc_.delivered,
            (std::vector<Delivered>{{kProbeList, Notify::kSelChange},
                                    {kProbeList, Notify::kDoubleClicked},
                                    {kProbeList, Notify::kDoubleClicked}}));
  // The selection is already 2 in the first notification, so a handler can rely on it in either
  // one.
  EXPECT_EQ(selection_seen, (std::vector<int>{2, 2, 2}));
}

TEST_F(TestDialogTest, ListEditingKeepsTheSelectedEntry) {
  dlg_.Select(kProbeList, 1);  // "2"
  // Inserting in front moves "2" from index 1 to 2, and the selection follows the entry rather
  // than the index.
  dlg_.InsertEntry(kProbeList, 0, "0");
  EXPECT_EQ(dlg_.EntryText(kProbeList, dlg_.Selection(kProbeList)), "2");
  // Index -1 appends: with "0" in front the list had four entries, so "4" lands at index 4.
  dlg_.InsertEntry(kProbeList, -1, "4");
  EXPECT_EQ(dlg_.EntryText(kProbeList, 4), "4");
  dlg_.RemoveEntry(kProbeList, 0);
  EXPECT_EQ(dlg_.EntryText(kProbeList, dlg_.Selection(kProbeList)), "2");
  // Removing the selected entry itself clears the selection instead of passing it to a neighbour.
  dlg_.RemoveEntry(kProbeList, dlg_.Selection(kProbeList));
  EXPECT_EQ(dlg_.Selection(kProbeList), -1);
  // AddEntry returns the new index: three entries are left at this point, so "5" gets 3.
  EXPECT_EQ(dlg_.AddEntry(kProbeList, "5"), 3);
  dlg_.SetTopIndex(kProbeList, 2);
  EXPECT_EQ(dlg_.TopIndex(kProbeList), 2);
  // Emptying the list also takes the top index back from 2 to 0.
  dlg_.ResetList(kProbeList);
  EXPECT_EQ(dlg_.EntryCount(kProbeList), 0);
  EXPECT_EQ(dlg_.TopIndex(kProbeList), 0);
}

TEST_F(TestDialogTest, KeysReachTheirCommands) {
  // Escape arrives as an ordinary click on Cancel, and the procedure then ends the dialog with -1.
  dlg_.PressEscape();
  EXPECT_EQ(dlg_.result(), -1);
  EXPECT_EQ(proc_.delivered.back(), (Delivered{kIdCancel, Notify::kClicked}));

  RecordingProc other(&ui_);
  // Needs a dialog of its own, because dlg_ has ended and an ended dialog refuses further input.
  TestDialog second(ui_, resource_, other, nullptr);
  second.Enable(kIdOk, false);
  second.PressEnter();  // the default button is disabled: nothing happens
  EXPECT_TRUE(other.delivered.empty());
  second.Enable(kIdOk, true);
  second.PressEnter();
  EXPECT_EQ(other.delivered,
            (std::vector<Delivered>{{kIdOk, Notify::kClicked}}));
  EXPECT_TRUE(second.ended());
  EXPECT_EQ(second.result(), 0);
  EXPECT_NONFATAL_FAILURE(second.Click(kIdOk), "the dialog has ended");

  RecordingProc third(&ui_);
  TestDialog closing(ui_, resource_, third, nullptr);
  // Closing the window takes its own path: the procedure's close handler runs and no Cancel
  // command is delivered, though the result is -1 as well.
  closing.PressClose();
  EXPECT_EQ(third.closes, 1);
  EXPECT_EQ(closing.result(), -1);
  EXPECT_TRUE(third.delivered.empty());
}

TEST_F(TestDialogTest, RecordsDrawingAndFocusRequests) {
  dlg_.SetTabStops(kProbeList, {24, 60});
  dlg_.SetRedraw(kProbeList, false);
  dlg_.Invalidate(kProbeErase);
  dlg_.Invalidate(kProbeErase);
  dlg_.Focus(kProbeName);
  dlg_.CenterOverOwner();
  EXPECT_EQ(dlg_.tab_stops(kProbeList), (std::vector<int>{24, 60}));
  EXPECT_FALSE(dlg_.redraw_on(kProbeList));
  // Each Invalidate call is counted; repeated ones are not merged.
  EXPECT_EQ(dlg_.invalidations(kProbeErase), 2);
  EXPECT_EQ(dlg_.invalidations(kProbeList), 0);
  EXPECT_EQ(dlg_.focus(), kProbeName);
  EXPECT_TRUE(dlg_.centred());
  dlg_.Leave(kProbeName);
  // The kill-focus notification comes from Leave, the user's action. The earlier Focus call was
  // made by program and delivered nothing.
  EXPECT_EQ(proc_.delivered,
            (std::vector<Delivered>{{kProbeName, Notify::kKillFocus}}));
}

}  // namespace
}  // namespace corvane
