/*
 * Plays the print system for tests: its devices record calls, pages, text and strokes instead of
 * printing. A test queues answers, PrintDialog uses them up in order, and the Device it hands out
 * writes into the system's own records, so the system must outlive the device. The progress dialog
 * from OpenModeless is kept here, and its texts are copied to each page that starts while it is
 * open. Calls that do not fit the script are reported through FailScripted.
 */
#include "platform/testing/fake_print_system.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing/test_failure.h"

namespace corvane {

class FakePrintSystem::Device : public PrintDevice {
 public:
  explicit Device(FakePrintSystem& system) : system_(system) {}
  // Logged with the other calls, so a test can check when the device was dropped relative to them.
  ~Device() override { system_.calls_.push_back("Release"); }

  bool SetAbortProc(std::function<bool()> abort_proc) override {
    system_.calls_.push_back("SetAbortProc");
    // A refused hook is not stored, so Poll has nothing to ask and pages go on.
    if (system_.device_.fail_abort_proc) return false;
    abort_proc_ = std::move(abort_proc);
    return true;
  }
  bool StartDoc(const std::string& document_name) override {
    system_.calls_.push_back("StartDoc " + document_name);
    return !system_.device_.fail_start_doc;
  }
  bool StartPage() override {
    if (!Poll("StartPage")) return false;
    Page page;
    // Copied now because the dialog may show something else later. Without an open dialog the page
    // keeps its default fields.
    if (TestDialog* progress = system_.progress_.get();
        progress != nullptr && system_.progress_open_) {
      page.page_text = progress->ItemText(102);
      page.copy_text = progress->ItemText(103);
      page.owner_disabled = system_.IsDisabled(progress->owner());
    }
    system_.pages_.push_back(page);
    page_open_ = true;
    return true;
  }
  bool TextOut(int x, int y, const std::string& text) override {
    // Text is accepted only between a StartPage and an EndPage that succeeded, which also
    // guarantees that pages_ has a last entry to add to.
    if (aborted_ || !page_open_) return false;
    system_.pages_.back().lines.push_back({x, y, text, points_});
    return true;
  }
  bool DrawLine(int x0, int y0, int x1, int y1) override {
    if (aborted_ || !page_open_) return false;
    system_.pages_.back().strokes.push_back({x0, y0, x1, y1});
    return true;
  }
  bool SetFontPoints(double points) override {
    // A refused size leaves the previous one in force. The size is kept across pages.
    if (points <= 0) return false;
    points_ = points;
    return true;
  }
  bool EndPage() override {
    // When refused after a stop, the page is not marked as ended.
    if (!Poll("EndPage")) return false;
    system_.pages_.back().ended = true;
    page_open_ = false;
    return true;
  }
  bool EndDoc() override {
    system_.calls_.push_back("EndDoc");
    return !system_.device_.fail_end_doc;
  }
  int DotsPerInchX() const override { return system_.device_.dpi_x; }
  int DotsPerInchY() const override { return system_.device_.dpi_y; }
  int PageHeight() const override { return system_.device_.page_height; }
  // The configured metrics hold for 10 points and are scaled to the current size with rounding: 33
  // dots at 12 points give 39.6, so 40. Without configured metrics the result is empty.
  std::optional<FontMetrics> TextMetrics() const override {
    std::optional<FontMetrics> metrics = system_.device_.metrics;
    if (!metrics) return metrics;
    auto scaled = [&](int dots) {
      return static_cast<int>(dots * points_ / kDefaultPoints + 0.5);
    };
    return FontMetrics{scaled(metrics->height),
                       scaled(metrics->external_leading),
                       scaled(metrics->char_width)};
  }
  std::string FailureReason() const override {
    return system_.device_.failure_reason;
  }

 private:
  // Page starts and ends ask the abort hook, as a spooler does; after a
  // stop every page operation is refused.
  bool Poll(const std::string& operation) {
    // A false from the hook means stop. From then on the hook is not asked again, and operations
    // are logged as, for instance, "refused EndPage".
    if (!aborted_ && abort_proc_ && !abort_proc_()) aborted_ = true;
    system_.calls_.push_back(aborted_ ? "refused " + operation : operation);
    return !aborted_;
  }

  static constexpr double kDefaultPoints = 10;

  FakePrintSystem& system_;
  double points_ = kDefaultPoints;
  std::function<bool()> abort_proc_;
  bool aborted_ = false;
  bool page_open_ = false;
};

FakePrintSystem::FakePrintSystem(ScriptedUi& ui) : ui_(ui) {
  ThePlatform().print = this;
}

FakePrintSystem::~FakePrintSystem() {
  // A leftover answer fails the test, except after an earlier failure, which may be the very
  // reason it was not used.
  if (!::testing::Test::HasFailure() && !dialog_answers_.empty())
    FailScripted(std::to_string(dialog_answers_.size()) +
                 " queued print dialog answer(s) never used");
  ThePlatform().print = nullptr;
}

// No value for `copies` stands for a cancelled dialog.
void FakePrintSystem::NextPrintDialog(std::optional<int> copies, bool collate) {
  dialog_answers_.push_back({copies, collate});
}

void FakePrintSystem::OnDispatch(std::function<void(TestDialog*)> script) {
  dispatch_script_ = std::move(script);
}

std::optional<PrinterChoice> FakePrintSystem::PrintDialog(Window* owner) {
  ++print_dialogs_;
  dialog_owner_ = owner;
  if (dialog_answers_.empty()) {
    FailScripted("print dialog opened without a queued answer");
    return std::nullopt;
  }
  const DialogAnswer answer = dialog_answers_.front();
  // Removed before the cancel check, so a cancelled dialog uses up its answer too.
  dialog_answers_.erase(dialog_answers_.begin());
  if (!answer.copies) return std::nullopt;
  PrinterChoice choice;
  choice.device = std::make_unique<Device>(*this);
  choice.copies = *answer.copies;
  choice.collate = answer.collate;
  return choice;
}

bool FakePrintSystem::PrintPreview(
    Window* owner, const std::string& /*title*/,
    const std::function<void(PrintDevice&)>& draw_pages) {
  ++previews_;
  dialog_owner_ = owner;
  {
    // The inner block destroys the device, and so logs its release, before the result is returned.
    Device device(*this);
    draw_pages(device);
  }
  return print_from_preview_;
}

DialogContext* FakePrintSystem::OpenModeless(Window* owner,
                                             const DialogResource& resource,
                                             DialogProc& proc) {
  progress_ = std::make_unique<TestDialog>(ui_, resource, proc, owner);
  progress_open_ = true;
  progress_->Open();
  return progress_.get();
}

void FakePrintSystem::CloseModeless(DialogContext* dialog) {
  // Reports a dialog other than the latest one as well as a second close.
  if (dialog != progress_.get() || !progress_open_)
    FailScripted("closing a modeless dialog that is not open");
  // Only the flag changes: the dialog object stays until the next OpenModeless replaces it, so its
  // pointer remains usable.
  progress_open_ = false;
}

// Runs the test's script in place of pending window events, with null when no progress dialog is
// open.
void FakePrintSystem::DispatchPending() {
  if (dispatch_script_)
    dispatch_script_(progress_open_ ? progress_.get() : nullptr);
}

// Disabling is not counted: one enabling undoes any number of disablings.
void FakePrintSystem::EnableWindow(Window* window, bool on) {
  if (on)
    disabled_.erase(window);
  else
    disabled_.insert(window);
}

}  // namespace corvane
