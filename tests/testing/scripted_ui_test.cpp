// Message boxes, file dialogs, settings, the main window and watches under
// the scripted backend.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/main_owner.h"
#include "testing/probe_dialog.h"

namespace corvane {
namespace {

// Exercises the scripted backend outside modal scripts: message boxes, file dialogs, settings,
// beeps, help, watches and the main window. Answers and file results are queued first, and each
// matching call takes the next one and leaves a record that the test reads back. A call that finds
// its queue empty, or a user action that could not reach its target, raises a non-fatal failure
// and still returns a harmless result. The main window tests share a fixture that creates the
// window with its menu and panel before each test.
TEST(ScriptedMessageBox, RecordsEveryBoxWithTheAnswerGiven) {
  ScriptedUi ui;
  // Constructing a ScriptedUi is enough to make it the backend that TheUi() returns; no separate
  // call installs it.
  EXPECT_EQ(&TheUi(), &ui);
  Window owner;
  ui.Answer(Answer::kNo);
  ui.Answer(Answer::kRetry);
  EXPECT_EQ(ui.MessageBox(&owner, "Save changes?", "Corvane", Icon::kQuestion,
                          Buttons::kYesNoCancel),
            Answer::kNo);
  EXPECT_EQ(ui.MessageBox(nullptr, "Timeout", "Communications Error",
                          Icon::kError, Buttons::kRetryCancel),
            Answer::kRetry);
  // Nothing queued: a box with only OK is simply acknowledged.
  EXPECT_EQ(ui.MessageBox(&owner, "Done", "Corvane", Icon::kInformation,
                          Buttons::kOk),
            Answer::kOk);
  // Stops the test here if records are missing, since the lines below index into them.
  ASSERT_EQ(ui.messages().size(), 3u);
  const ScriptedUi::MessageRecord& first = ui.messages()[0];
  EXPECT_EQ(first.owner, &owner);
  EXPECT_EQ(first.caption, "Corvane");
  EXPECT_EQ(first.icon, Icon::kQuestion);
  EXPECT_EQ(first.buttons, Buttons::kYesNoCancel);
  EXPECT_EQ(first.answer, Answer::kNo);
  EXPECT_EQ(ui.messages()[1].owner, nullptr);
  EXPECT_EQ(ui.message_texts(),
            (std::vector<std::string>{"Save changes?", "Timeout", "Done"}));
}

TEST(ScriptedMessageBox, AQuestionWithoutAnAnswerFailsAndIsCancelled) {
  ScriptedUi ui;
  // Starts as an answer the box could give, so the cancel seen below must come from the call.
  Answer answer = Answer::kYes;
  EXPECT_NONFATAL_FAILURE(
      answer = ui.MessageBox(nullptr, "Overwrite?", "Corvane", Icon::kQuestion,
                             Buttons::kYesNo),
      "no answer queued for the Yes/No message box \"Overwrite?\"");
  // Cancel is returned even though a Yes/No box has no such button, and the box is still recorded.
  EXPECT_EQ(answer, Answer::kCancel);
  EXPECT_EQ(ui.messages().size(), 1u);
}

TEST(ScriptedMessageBox, AnAnswerTheBoxCannotGiveFails) {
  ScriptedUi ui;
  // Yes is no button of a Retry/Cancel box, so the first call fails. The answer is used up all the
  // same, which leaves kOk for the second box.
  ui.Answer(Answer::kYes);
  ui.Answer(Answer::kOk);
  Answer answer = Answer::kYes;
  EXPECT_NONFATAL_FAILURE(
      answer = ui.MessageBox(nullptr, "Timeout", "", Icon::kError,
                             Buttons::kRetryCancel),
      "does not fit the Retry/Cancel buttons");
  EXPECT_EQ(answer, Answer::kCancel);
  // The queue moved on: the next box gets the next answer.
  EXPECT_EQ(ui.MessageBox(nullptr, "Done", "", Icon::kNone, Buttons::kOk),
            Answer::kOk);
}

TEST(ScriptedFileDialog, AnswersFromTheQueueOfItsKind) {
  ScriptedUi ui;
  FileDialogRequest request;
  request.title = "Save As";
  request.default_ext = "rdf";
  // This path has no extension, so default_ext is appended and gives club.rdf. The next one
  // already ends in .rdf and comes back unchanged, the extra dot in club.v2 included.
  ui.NextSaveFile("/home/op/radios/club");
  ui.NextSaveFile("/home/op/radios/club.v2.rdf");
  // A queued nullopt means that the user cancels, which is no failure. An empty queue, tried
  // further down, returns nothing as well but fails the test.
  ui.NextOpenFile(std::nullopt);

  std::optional<FileChoice> first = ui.SaveFileDialog(nullptr, request);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "/home/op/radios/club.rdf");
  EXPECT_EQ(first->title, "club.rdf");
  std::optional<FileChoice> second = ui.SaveFileDialog(nullptr, request);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->path, "/home/op/radios/club.v2.rdf");
  EXPECT_EQ(second->title, "club.v2.rdf");
  EXPECT_FALSE(ui.OpenFileDialog(nullptr, request)) << "cancelled";

  std::optional<FileChoice> unqueued;
  EXPECT_NONFATAL_FAILURE(unqueued = ui.OpenFileDialog(nullptr, request),
                          "no result queued for the Open file dialog");
  EXPECT_FALSE(unqueued);
  // All four requests are kept, also the cancelled one and the one that had no result queued.
  ASSERT_EQ(ui.file_requests().size(), 4u);
  EXPECT_EQ(ui.file_requests()[0].title, "Save As");
  EXPECT_EQ(ui.file_dialog_kinds(), (std::vector<ScriptedUi::FileDialogKind>{
                                        ScriptedUi::FileDialogKind::kSave,
                                        ScriptedUi::FileDialogKind::kSave,
                                        ScriptedUi::FileDialogKind::kOpen,
                                        ScriptedUi::FileDialogKind::kOpen}));
}

TEST(ScriptedSettings, PresetValuesAreReadButOnlyWritesAreRecorded) {
  ScriptedUi ui;
  MemorySettings& settings = ui.settings();
  // settings() gives the test's view and Settings() the program's; both are the same object, so
  // presets reach the program.
  EXPECT_EQ(&ui.Settings(), &settings);
  settings.Preset(kSettingsSection, "Com", "2");
  EXPECT_TRUE(settings.Contains(kSettingsSection, "Com"));
  // Values are looked up by section and key together: the same key in another section is absent.
  EXPECT_FALSE(settings.Contains("Ports", "Com"));
  EXPECT_EQ(settings.Read(kSettingsSection, "Com", "0"), "2");
  EXPECT_EQ(settings.Read(kSettingsSection, "DataDir", "none"), "none");
  settings.Write(kSettingsSection, "Com", "3");
  EXPECT_EQ(settings.Read(kSettingsSection, "Com", "0"), "3");
  // The preset "2" is not listed, so a test can tell what the program saved from what it was
  // given.
  ASSERT_EQ(settings.writes().size(), 1u);
  EXPECT_EQ(settings.writes()[0].key, "Com");
  EXPECT_EQ(settings.writes()[0].value, "3");
}

TEST(ScriptedUiRecords, BeepsHelpAndWatches) {
  ScriptedUi ui;
  ui.Beep();
  ui.Beep();
  ui.Help({HelpKind::kContext, 106});
  EXPECT_EQ(ui.beeps(), 2);
  ASSERT_EQ(ui.help_requests().size(), 1u);
  EXPECT_EQ(ui.help_requests()[0].context, 106);

  int fired = 0;
  // Declared before the callback because the id is known only once WatchReadable returns. The
  // lambda captures it by reference and reads it when the watch fires.
  int watch = 0;
  watch = ui.WatchReadable(7, [&] {
    ++fired;
    ui.Unwatch(watch);  // a callback may remove itself
  });
  EXPECT_TRUE(ui.IsWatched(watch));
  ui.FireWatch(watch);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(ui.IsWatched(watch));
  // Firing a removed watch fails the test and does not run the callback, so fired stays at 1.
  EXPECT_NONFATAL_FAILURE(ui.FireWatch(watch), "is not registered");
  EXPECT_EQ(fired, 1);
}

// --- the main window ---

MenuResource TestMenu() {
  MenuResource menu;
  menu.name = "MainMenu";
  // An item is its text, its command and its children. The entry with empty text and command 0
  // shows up in MenuTexts as "&File/".
  MenuItemResource file{
      "&File", 0, {{"&New", 4, {}}, {"", 0, {}}, {"E&xit", 101, {}}}};
  MenuItemResource vfo{"&VFO", 0, {{"Left A...", 108, {}}}};
  // vfo is placed among the items as a submenu, which gives the tests a command two levels down.
  MenuItemResource memory{"&Memory", 0, {{"&Left bank...", 112, {}}, vfo}};
  menu.menus = {file, memory};
  return menu;
}

// Records what the main window passes on. A close request also destroys the window when one is
// set, so that Close() in a test runs through to destroyed().
class RecordingMainProc : public MainWindowProc {
 public:
  void OnCommand(int command) override { commands.push_back(command); }
  void OnCloseRequest() override {
    ++close_requests;
    if (window != nullptr) window->Destroy();
  }
  void OnOpenFileRequest(const std::string& path) override {
    handed_over.push_back(path);
  }
  std::vector<int> commands;
  std::vector<std::string> handed_over;
  int close_requests = 0;
  // Null until the fixture fills it in, because the procedure has to exist before the window can
  // be created. While it is null, a close request is just counted.
  MainWindow* window = nullptr;
};

// Builds a main window with a menu and a panel for each test. ui_ is declared before panel_proc_,
// which is initialised with its address.
class ScriptedMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before CreateMainWindow, which already runs the panel's init.
    panel_proc_.on_init = [](DialogContext& d) {
      d.SetItemText(kProbeName, "PANEL");
    };
    window_ = ui_.CreateMainWindow(TestMenu(), panel_, panel_proc_, proc_);
    proc_.window = window_;
  }
  const DialogResource panel_ = ProbeResource("DlgPanel");
  ScriptedUi ui_;
  RecordingProc panel_proc_{&ui_};
  RecordingMainProc proc_;
  MainWindow* window_ = nullptr;
};

TEST_F(ScriptedMainWindowTest, PanelIsInitialisedWhenTheWindowIsCreated) {
  // The program's MainWindow and the backend's TestMainWindow are one object, so calls through
  // either are visible in the other.
  ASSERT_EQ(window_, ui_.main_window());
  EXPECT_EQ(panel_proc_.inits, 1);
  EXPECT_EQ(window_->Panel().ItemText(kProbeName), "PANEL");
  EXPECT_EQ(ui_.main_window()->panel().owner(), window_);
  EXPECT_FALSE(ui_.main_window()->shown());
  window_->Show();
  EXPECT_TRUE(ui_.main_window()->shown());
  window_->SetTitle("Corvane - club.rdf");
  EXPECT_EQ(ui_.main_window()->titles(),
            (std::vector<std::string>{"Corvane - club.rdf"}));
}

TEST_F(ScriptedMainWindowTest, MenuItemsInsertFlattenAndEnable) {
  // The new item goes in front of the one with the given command. Command 108 sits inside the VFO
  // submenu, so the search has to descend into submenus.
  window_->InsertMenuItem(101, "&1 List Doc", 902);
  window_->InsertMenuItem(108, "Left 0...", 150);
  EXPECT_EQ(ui_.main_window()->MenuTexts(),
            (std::vector<std::string>{
                "&File/&New", "&File/", "&File/&1 List Doc", "&File/E&xit",
                "&Memory/&Left bank...", "&Memory/&VFO/Left 0...",
                "&Memory/&VFO/Left A..."}));
  EXPECT_NONFATAL_FAILURE(window_->InsertMenuItem(555, "Lost", 556),
                          "no command 555");

  EXPECT_TRUE(window_->IsMenuItemEnabled(902));
  // Asking about an unknown command gives false without a failure, unlike inserting before one.
  EXPECT_FALSE(window_->IsMenuItemEnabled(555));
  window_->EnableMenuItem(112, false);
  EXPECT_FALSE(window_->IsMenuItemEnabled(112));

  TestMainWindow& main = *ui_.main_window();
  main.Command(902);
  main.Command(108);
  EXPECT_NONFATAL_FAILURE(main.Command(112), "it is disabled");
  EXPECT_NONFATAL_FAILURE(main.Command(77), "the menu has no command 77");
  window_->EnableMenuItem(112, true);
  main.Command(112);
  // 112 appears once: the attempt while it was disabled and the unknown 77 did not reach the
  // procedure.
  EXPECT_EQ(proc_.commands, (std::vector<int>{902, 108, 112}));
}

TEST_F(ScriptedMainWindowTest, MessageLoopRunsItsScriptUntilDestroyed) {
  ui_.OnMessageLoop([this](TestMainWindow& main) {
    main.Command(4);
    // Close only asks; the window is gone because RecordingMainProc answers the request with
    // Destroy().
    main.Close();
    EXPECT_TRUE(main.destroyed());
    EXPECT_NONFATAL_FAILURE(main.Command(4), "destroyed");
  });
  EXPECT_EQ(ui_.RunMessageLoop(), 0);
  EXPECT_EQ(proc_.commands, (std::vector<int>{4}));
  EXPECT_EQ(proc_.close_requests, 1);
  // Without a script the loop returns at once.
  EXPECT_EQ(ui_.RunMessageLoop(), 0);
}

TEST_F(ScriptedMainWindowTest, NothingReachesTheWindowUnderAModalDialog) {
  RecordingProc editor(&ui_);
  ui_.OnDialog("DlgEditor", [&](TestDialog& d) {
    TestMainWindow& main = *ui_.main_window();
    EXPECT_NONFATAL_FAILURE(main.Command(4), "DlgEditor is open over");
    EXPECT_NONFATAL_FAILURE(main.Close(), "DlgEditor is open over");
    EXPECT_NONFATAL_FAILURE(main.panel().Click(kProbeSkip),
                            "DlgEditor is open over it");
    d.Click(kIdOk);
  });
  EXPECT_EQ(ui_.RunDialog(window_, ProbeResource("DlgEditor"), editor), 0);
  EXPECT_TRUE(proc_.commands.empty());
  EXPECT_EQ(proc_.close_requests, 0);
  // The refused click was stopped before it reached the panel's procedure.
  EXPECT_TRUE(panel_proc_.delivered.empty());
  ui_.main_window()->panel().Click(kProbeSkip);  // the panel is free again
  EXPECT_TRUE(window_->Panel().IsChecked(kProbeSkip));
}

TEST_F(ScriptedMainWindowTest, PanelTimersRunOnTheClock) {
  window_->Panel().StartTimer(3, 500);
  // One step covers two periods, and both ticks fire at their own times.
  ui_.Advance(1000);
  EXPECT_EQ(panel_proc_.ticks,
            (std::vector<std::pair<int, long long>>{{3, 500}, {3, 1000}}));
}

TEST(ScriptedMainOwner, IsForgottenWithTheBackend) {
  {
    const DialogResource panel = ProbeResource("DlgPanel");
    ScriptedUi ui;
    RecordingProc panel_proc;
    RecordingMainProc proc;
    SetMainOwner(ui.CreateMainWindow(TestMenu(), panel, panel_proc, proc));
    // Shows that the owner was really set, so the null after the block means that destroying the
    // backend cleared it.
    EXPECT_NE(MainOwner(), nullptr);
  }
  EXPECT_EQ(MainOwner(), nullptr);
}

}  // namespace
}  // namespace corvane
