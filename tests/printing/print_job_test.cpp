// The print job against a fake printer: page breaks from the resolution,
// page height and line height, copies printed one after the other with the
// progress dialog, Cancel, and the failures of the print system.
#include "printing/print_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "platform/main_owner.h"
#include "platform/testing/fake_print_system.h"
#include "platform/testing/scripted_ui.h"
#include "printing/print_lines.h"
#include "printing/print_test_support.h"
#include "printing/printing_dialog.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace {

using printtest::FillBothSides;
using printtest::NewEmptyDocument;

// The window the program's dialogs belong to in these tests.
class OwnerWindow : public Window {};

// Each test scripts the fake print dialog and device, sends a command through DispatchCommand, and
// then reads what the fake recorded. The 87 lines are the file line plus, for each of the two
// Sides, 4 heading lines and 39 channels: 1 + 2 * (4 + 39).
class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CurrentDoc() and Files() reach state outside the fixture, so it is reset before this test's
    // document and title go into it.
    ResetSession();
    NewEmptyDocument(CurrentDoc());
    FillBothSides(CurrentDoc());  // 87 lines
    Files().FileTitle = "CLUB.RDF";
    SetMainOwner(&owner);
    // 100 dpi, an 11-inch page, lines of 60 dots: a line starts while
    // y < 1000, so 17 lines a page.
    printer.device().dpi_x = 100;
    printer.device().dpi_y = 100;
    // The y of that rule counts from the first line of text, not from the top edge. The 17th line
    // lies 16 * 60 = 960 dots below the first, under the limit of 1100 - 100 = 1000, although it
    // is drawn at 50 + 960 = 1010.
    printer.device().page_height = 1100;
    // The two metrics add up to the 60 dots between one line and the next.
    printer.device().metrics = FontMetrics{50, 10};
  }
  // The main owner is held outside the fixture and would otherwise still point at a window that
  // dies with this test.
  void TearDown() override { SetMainOwner(nullptr); }

  // Builds the expected text anew from the same document and title as the job, so pages are
  // compared with the text builder's own result. The document must stay within the size limit of
  // PrintText, because the builder returns no value beyond it.
  std::vector<std::string> Lines() const {
    return BuildPrintText(CurrentDoc(), "CLUB.RDF")->Lines();
  }
  // Joins the two progress texts of a page, as in "Copy 1 of 2|Page 3", so that one comparison
  // checks page order, copy number and page number together. With a single copy the part before
  // the bar is empty.
  std::vector<std::string> PageTexts() const {
    std::vector<std::string> texts;
    for (const FakePrintSystem::Page& page : printer.pages())
      texts.push_back(page.copy_text + "|" + page.page_text);
    return texts;
  }
  // Matches whole entries, arguments included: "StartDoc CLUB.RDF" is found, a bare "StartDoc"
  // would count 0.
  int Count(const std::string& call) const {
    return static_cast<int>(
        std::count(printer.calls().begin(), printer.calls().end(), call));
  }

  // Declared before the printer, which is constructed with it; members are destroyed in reverse
  // order, so the printer goes first.
  ScriptedUi ui;
  FakePrintSystem printer{ui};
  OwnerWindow owner;
};

TEST_F(PrintJobTest, PagesBreakWhereTheNextLineWouldPassOneInchAboveTheEnd) {
  printer.NextPrintDialog(1);
  DispatchCommand(kCmdPrint);

  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 87u);
  const std::vector<FakePrintSystem::Page>& pages = printer.pages();
  ASSERT_EQ(pages.size(), 6u);
  std::vector<std::string> printed;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_TRUE(pages[p].ended) << p;
    // Five full pages and a rest: 5 * 17 + 2 = 87.
    EXPECT_EQ(pages[p].lines.size(), p < 5 ? 17u : 2u) << p;
    for (std::size_t i = 0; i < pages[p].lines.size(); ++i) {
      const FakePrintSystem::Line& line = pages[p].lines[i];
      EXPECT_EQ(line.x, 50);
      // The left and top margins are half an inch, 100 / 2 = 50 dots, and each page starts again
      // at the top margin.
      EXPECT_EQ(line.y, 50 + 60 * static_cast<int>(i));
      printed.push_back(line.text);
    }
  }
  // Joining the pages must give back the text exactly, so no line is lost or printed twice at a
  // page break.
  EXPECT_EQ(printed, lines);
  EXPECT_EQ(printer.calls().front(), "SetAbortProc");
  EXPECT_EQ(printer.calls()[1], "StartDoc CLUB.RDF");
  // EndDoc has to be the last call before the device is released, so it is looked up from the end
  // of the log.
  EXPECT_EQ(printer.calls()[printer.calls().size() - 2], "EndDoc");
  EXPECT_EQ(printer.calls().back(), "Release");
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PrintJobTest, HalvesOfTheResolutionRoundTowardZero) {
  printer.device().dpi_x = 301;
  printer.device().dpi_y = 203;
  // Less the inch of 203 dots, 60 dots remain, and at 20 dots a line that is exactly 3 lines. A
  // fourth would start at offset 60, which is no longer below the limit.
  printer.device().page_height = 203 + 3 * 20;  // 3 lines a page
  // Without metrics from the device the job falls back to a fixed line height.
  printer.device().metrics = std::nullopt;      // 20 dots a line
  printer.NextPrintDialog(1);
  DispatchCommand(kCmdPrint);
  ASSERT_FALSE(printer.pages().empty());
  const std::vector<FakePrintSystem::Line>& first = printer.pages()[0].lines;
  ASSERT_EQ(first.size(), 3u);
  // Odd resolutions show the rounding: 301 / 2 gives 150 and 203 / 2 gives 101. The third line is
  // then at 101 + 2 * 20 = 141.
  EXPECT_EQ(first[0].x, 150);
  EXPECT_EQ(first[0].y, 101);
  EXPECT_EQ(first[2].y, 141);
  EXPECT_EQ(printer.pages().size(), 29u);  // 87 lines, 3 a page
}

TEST_F(PrintJobTest, TwoCopiesRestartPageNumbersAndShowWhichCopy) {
  printer.NextPrintDialog(2);
  DispatchCommand(kCmdPrint);
  std::vector<std::string> expected;
  for (int copy = 1; copy <= 2; ++copy)
    for (int page = 1; page <= 6; ++page)
      expected.push_back("Copy " + std::to_string(copy) + " of 2|Page " +
                         std::to_string(page));
  EXPECT_EQ(PageTexts(), expected);
  // Both copies belong to one document, so it is started and ended once, not once per copy.
  EXPECT_EQ(Count("StartDoc CLUB.RDF"), 1);
  EXPECT_EQ(Count("EndDoc"), 1);
}

// A finished job says on the main window's status line how many pages went
// where (a screen reader hears it); a cancelled one says nothing.
TEST_F(PrintJobTest, AFinishedJobSaysSoOnTheStatusLine) {
  EXPECT_EQ(PrintedStatus(12, "Office_Laser"),
            "Printed 12 pages to Office_Laser");
  EXPECT_EQ(PrintedStatus(1, "/home/op/club.pdf"),
            "Printed 1 page to /home/op/club.pdf");
  // Without a destination name the sentence ends in a full stop; with one it ends in the name, so
  // that a path is not followed by a stray dot.
  EXPECT_EQ(PrintedStatus(3, ""), "Printed 3 pages.");

  // The main window needs a handler object, but no event of it matters here, so each handler is
  // empty.
  struct NoCommands : MainWindowProc {
    void OnCommand(int) override {}
    void OnCloseRequest() override {}
    void OnOpenFileRequest(const std::string&) override {}
  } window_proc;
  DialogProc panel;
  DialogResource panel_resource;
  panel_resource.name = "DlgMain";
  MainWindow* window =
      ui.CreateMainWindow(MenuResource(), panel_resource, panel, window_proc);
  // Replaces the plain owner from SetUp, because the status line belongs to a real main window.
  SetMainOwner(window);
  printer.NextPrintDialog(2);
  DispatchCommand(kCmdPrint);
  // The count covers the pages of both copies, 2 * 6 = 12, and not the pages of the text.
  EXPECT_EQ(ui.main_window()->status(), "Printed 12 pages.");
}

TEST_F(PrintJobTest, OneCopyLeavesTheCopyLineEmpty) {
  printer.NextPrintDialog(1);
  DispatchCommand(kCmdPrint);
  ASSERT_EQ(printer.pages().size(), 6u);
  for (const FakePrintSystem::Page& page : printer.pages())
    EXPECT_EQ(page.copy_text, "");
  EXPECT_EQ(printer.pages()[5].page_text, "Page 6");
}

TEST_F(PrintJobTest, ProgressDialogNamesTheFileWhileTheMainWindowIsDisabled) {
  printer.NextPrintDialog(1);
  DispatchCommand(kCmdPrint);
  // The fake still hands out the dialog after the job has closed it, so its texts and focus can be
  // read here.
  ASSERT_NE(printer.progress(), nullptr);
  EXPECT_EQ(printer.progress()->Resource().name, "DlgPrinting");
  EXPECT_EQ(printer.progress()->owner(), &owner);
  EXPECT_EQ(printer.progress()->ItemText(kPrintingFileText),
            "Printing CLUB.RDF");
  EXPECT_EQ(printer.progress()->focus(), kIdCancel);
  EXPECT_EQ(printer.dialog_owner(), &owner);
  // The flag is recorded page by page, since after the job the window is enabled again and could
  // no longer show it.
  for (const FakePrintSystem::Page& page : printer.pages())
    EXPECT_TRUE(page.owner_disabled);
  // Afterwards: the window takes input again and the dialog is gone.
  EXPECT_FALSE(printer.IsDisabled(&owner));
  EXPECT_FALSE(printer.progress_open());
}

TEST_F(PrintJobTest, CancelStopsBeforeTheNextCopyWithoutEndingTheDocument) {
  printer.NextPrintDialog(3);
  // The operator presses Cancel while page 2 of the first copy starts.
  printer.OnDispatch([&](TestDialog* progress) {
    ASSERT_NE(progress, nullptr);
    // Page 1 is still being drawn, so let it finish. The next line clicks once it has ended and
    // before a second page is recorded.
    if (printer.pages().size() == 1 && !printer.pages()[0].ended) return;
    if (printer.pages().size() == 1) progress->Click(kIdCancel);
  });
  DispatchCommand(kCmdPrint);

  // Only page 1 of copy 1 reached the paper. Pages 2 to 6 of that copy were still attempted, which
  // gives the 5 refusals below; had copies 2 and 3 been attempted too, there would be 5 + 6 + 6 =
  // 17.
  ASSERT_EQ(printer.pages().size(), 1u);
  EXPECT_EQ(printer.pages()[0].copy_text, "Copy 1 of 3");
  EXPECT_EQ(printer.pages()[0].lines.size(), 17u);
  // The rest of copy 1 went to the device, which refused it.
  EXPECT_EQ(Count("refused StartPage"), 5);
  EXPECT_EQ(Count("EndDoc"), 0);
  EXPECT_EQ(printer.calls().back(), "Release");
  // A cancel is the operator's own wish and is not reported as a failure.
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_FALSE(printer.IsDisabled(&owner));
  EXPECT_FALSE(printer.progress_open());
}

TEST_F(PrintJobTest, EscapeCancelsLikeTheButton) {
  printer.NextPrintDialog(2);
  printer.OnDispatch([&](TestDialog* progress) {
    // Escape is pressed at the first dispatch that has a dialog, which comes before any page has
    // started, so the page list stays empty.
    if (progress != nullptr) progress->PressEscape();
  });
  DispatchCommand(kCmdPrint);
  EXPECT_TRUE(printer.pages().empty());
  EXPECT_EQ(Count("EndDoc"), 0);
}

TEST_F(PrintJobTest, FocusLeavingCancelIsNoCommand) {
  printer.NextPrintDialog(2);
  printer.OnDispatch([&](TestDialog* progress) {
    // The button reports the loss of focus under the same id as a click. The job must tell the two
    // apart, or moving the focus would stop the printing; here both copies come out, 2 * 6 = 12
    // pages.
    if (progress != nullptr) progress->Leave(kIdCancel);
  });
  DispatchCommand(kCmdPrint);
  EXPECT_EQ(printer.pages().size(), 12u);
  EXPECT_EQ(Count("EndDoc"), 1);
}

// One way for the print system to fail and what must follow. The last two fields differ by stage:
// a failure before the first page leaves neither pages nor an EndDoc call, while a failing EndDoc
// comes after the pages and is itself in the log.
struct FailureCase {
  const char* what;
  // A plain function pointer, which the lambdas of the cases can convert to because they capture
  // nothing.
  void (*fail)(FakePrintSystem::DeviceSettings& settings);
  const char* message;
  bool pages_printed;
  bool document_ended;
};

class PrintFailureTest : public PrintJobTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailureTest, ShowsItsMessageAndCleansUp) {
  const FailureCase& c = GetParam();
  // The device must be set to fail before the command runs, since the whole job is over when
  // DispatchCommand returns.
  c.fail(printer.device());
  printer.NextPrintDialog(2);
  DispatchCommand(kCmdPrint);

  // Exactly one message, even though two copies were asked for: the failure is not repeated for
  // the second copy.
  ASSERT_EQ(ui.messages().size(), 1u) << c.what;
  const ScriptedUi::MessageRecord& m = ui.messages()[0];
  EXPECT_EQ(m.text, c.message);
  EXPECT_EQ(m.caption, "ERROR");
  EXPECT_EQ(m.icon, Icon::kError);
  EXPECT_EQ(m.owner, nullptr);
  EXPECT_EQ(printer.pages().empty(), !c.pages_printed) << c.what;
  EXPECT_EQ(Count("EndDoc"), c.document_ended ? 1 : 0) << c.what;
  // The document is started even when the abort hook could not be set.
  EXPECT_EQ(Count("StartDoc CLUB.RDF"), 1) << c.what;
  // Release and the enabling of the owner are needed on the failing paths too, or the program
  // would be left with a window that takes no input.
  EXPECT_EQ(printer.calls().back(), "Release");
  EXPECT_FALSE(printer.IsDisabled(&owner));
  EXPECT_FALSE(printer.progress_open());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PrintFailureTest,
    ::testing::Values(FailureCase{"abort hook",
                                  [](FakePrintSystem::DeviceSettings& s) {
                                    s.fail_abort_proc = true;
                                  },
                                  "Printing Failed (1).", false, false},
                      FailureCase{"start of document",
                                  [](FakePrintSystem::DeviceSettings& s) {
                                    s.fail_start_doc = true;
                                  },
                                  "Printing Failed (2).", false, false},
                      FailureCase{"end of document",
                                  [](FakePrintSystem::DeviceSettings& s) {
                                    s.fail_end_doc = true;
                                  },
                                  "Printing Failed (3)", true, true}));

// What the print system says about a failure goes on a line of its own
// under the failure's text.
TEST_P(PrintFailureTest, PutsTheDevicesReasonOnALineOfItsOwn) {
  const FailureCase& c = GetParam();
  c.fail(printer.device());
  // The test above leaves the reason unset and expects the bare message, so the line break appears
  // only together with a reason.
  printer.device().failure_reason = "No space left on device";
  printer.NextPrintDialog(1);
  DispatchCommand(kCmdPrint);
  ASSERT_EQ(ui.messages().size(), 1u) << c.what;
  EXPECT_EQ(ui.messages()[0].text,
            std::string(c.message) + "\nNo space left on device");
  EXPECT_EQ(ui.messages()[0].caption, "ERROR");
}

TEST_F(PrintJobTest, BothEarlyFailuresShowTheirMessagesInOrder) {
  // A failed abort hook does not end the job at once: the start of the document is still tried, so
  // both messages appear.
  printer.device().fail_abort_proc = true;
  printer.device().fail_start_doc = true;
  printer.NextPrintDialog(1);
  DispatchCommand(kCmdPrint);
  EXPECT_EQ(ui.message_texts(),
            (std::vector<std::string>{"Printing Failed (1).",
                                      "Printing Failed (2)."}));
  EXPECT_TRUE(printer.pages().empty());
}

TEST_F(PrintJobTest, CancelledPrintDialogPrintsNothing) {
  // No value stands for a dialog closed with Cancel; a number stands for the copies chosen.
  printer.NextPrintDialog(std::nullopt);
  DispatchCommand(kCmdPrint);
  EXPECT_EQ(printer.print_dialogs(), 1);
  // Not even the abort hook is set or the device released, because the job has not begun.
  EXPECT_TRUE(printer.calls().empty());
  EXPECT_EQ(printer.progress(), nullptr);
  EXPECT_FALSE(printer.IsDisabled(&owner));
}

TEST_F(PrintJobTest, PreviewDrawsOneCopyOfTheSamePages) {
  DispatchCommand(kCmdPrintPreview);
  EXPECT_EQ(printer.previews(), 1);
  EXPECT_EQ(printer.print_dialogs(), 0);
  EXPECT_EQ(printer.dialog_owner(), &owner);
  ASSERT_EQ(printer.pages().size(), 6u);
  std::vector<std::string> drawn;
  for (const FakePrintSystem::Page& page : printer.pages())
    for (const FakePrintSystem::Line& line : page.lines)
      drawn.push_back(line.text);
  EXPECT_EQ(drawn, Lines());
  // The preview runs through the same document calls as a print job, but without print dialog or
  // progress dialog.
  EXPECT_EQ(Count("EndDoc"), 1);
  EXPECT_EQ(printer.progress(), nullptr);
}

TEST_F(PrintJobTest, UncollatedCopiesRepeatEachPageInPageOrder) {
  printer.NextPrintDialog(3, /*collate=*/false);
  DispatchCommand(kCmdPrint);
  std::vector<std::string> expected;
  for (int page = 1; page <= 6; ++page)
    for (int copy = 1; copy <= 3; ++copy)
      expected.push_back("Copy " + std::to_string(copy) + " of 3|Page " +
                         std::to_string(page));
  EXPECT_EQ(PageTexts(), expected);
  // Each page holds the same lines in all three of its copies.
  const std::vector<FakePrintSystem::Page>& pages = printer.pages();
  ASSERT_EQ(pages.size(), 18u);
  const std::vector<std::string> lines = Lines();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_TRUE(pages[p].ended) << p;
    // p - p % 3 is the first copy of the same page: for p = 7 it is 6, so entries 6, 7 and 8 are
    // compared with entry 6.
    EXPECT_EQ(pages[p].lines, pages[p - p % 3].lines) << p;
    ASSERT_FALSE(pages[p].lines.empty()) << p;
    EXPECT_EQ(pages[p].lines.front().text, lines[(p / 3) * 17]) << p;
  }
  EXPECT_EQ(Count("StartDoc CLUB.RDF"), 1);
  EXPECT_EQ(Count("EndDoc"), 1);
}

TEST_F(PrintJobTest, CollatedCopiesFollowEachOtherWhole) {
  printer.NextPrintDialog(2, /*collate=*/true);
  DispatchCommand(kCmdPrint);
  const std::vector<FakePrintSystem::Page>& pages = printer.pages();
  ASSERT_EQ(pages.size(), 12u);
  for (std::size_t p = 0; p < 6; ++p)
    EXPECT_EQ(pages[p].lines, pages[p + 6].lines) << p;
  // Guards the comparison above: if any two pages compared equal, it would prove nothing.
  EXPECT_NE(pages[0].lines, pages[1].lines);
}

TEST_F(PrintJobTest, CancelOfUncollatedCopiesStopsBeforeTheNextPage) {
  printer.NextPrintDialog(2, /*collate=*/false);
  // Cancel once page 1 has been started in both its copies.
  printer.OnDispatch([&](TestDialog* progress) {
    ASSERT_NE(progress, nullptr);
    // Both copies of page 1 are out by then. With uncollated copies the job stops between pages,
    // so page 2 is not printed even once.
    if (printer.pages().size() == 2 && printer.pages()[1].ended)
      progress->Click(kIdCancel);
  });
  DispatchCommand(kCmdPrint);
  ASSERT_EQ(printer.pages().size(), 2u);
  EXPECT_EQ(printer.pages()[0].lines, printer.pages()[1].lines);
  EXPECT_EQ(Count("EndDoc"), 0);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_FALSE(printer.IsDisabled(&owner));
}

// Print in the preview runs the print command's own dialog and job: the
// copies are printed by the program, with the progress dialog and Cancel.
TEST_F(PrintJobTest, PrintFromThePreviewRunsThePrintCommandsJob) {
  printer.PrintFromPreview(true);
  printer.NextPrintDialog(2);
  DispatchCommand(kCmdPrintPreview);
  EXPECT_EQ(printer.previews(), 1);
  EXPECT_EQ(printer.print_dialogs(), 1);
  // The fake keeps the 6 pages drawn for the preview and adds the 2 * 6 pages of the job after
  // them.
  ASSERT_EQ(printer.pages().size(), 6u + 12u);
  std::vector<std::string> job_texts;
  // Starts behind the preview's pages, which have no progress dialog and no copy numbers to check.
  for (std::size_t p = 6; p < printer.pages().size(); ++p) {
    job_texts.push_back(printer.pages()[p].copy_text + "|" +
                        printer.pages()[p].page_text);
    EXPECT_TRUE(printer.pages()[p].owner_disabled) << p;
  }
  EXPECT_EQ(job_texts.front(), "Copy 1 of 2|Page 1");
  EXPECT_EQ(job_texts.back(), "Copy 2 of 2|Page 6");
  ASSERT_NE(printer.progress(), nullptr);
  EXPECT_EQ(printer.progress()->Resource().name, "DlgPrinting");
  EXPECT_EQ(Count("EndDoc"), 2);  // the preview's pages and the job
  EXPECT_FALSE(printer.IsDisabled(&owner));
}

TEST_F(PrintJobTest, PrintFromThePreviewCanStillBeCancelledInItsDialog) {
  printer.PrintFromPreview(true);
  // Cancelling here gives up only the print job; the pages already drawn for the preview remain in
  // the log.
  printer.NextPrintDialog(std::nullopt);
  DispatchCommand(kCmdPrintPreview);
  EXPECT_EQ(printer.print_dialogs(), 1);
  EXPECT_EQ(printer.pages().size(), 6u);  // the preview's only
  EXPECT_EQ(printer.progress(), nullptr);
}

TEST_F(PrintJobTest, PrintCommandsAreAvailable) {
  EXPECT_TRUE(IsCommandAvailable(kCmdPrint));
  EXPECT_TRUE(IsCommandAvailable(kCmdPrintPreview));
}

}  // namespace
}  // namespace corvane
