// A print system for tests: a printer of chosen resolution, page height and
// font metrics that records every page and line it is given, a print dialog
// answered by the test, and the progress dialog as a TestDialog the test
// acts on whenever the program dispatches its pending messages.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/print_device.h"
#include "platform/testing/scripted_ui.h"

namespace corvane {

class FakePrintSystem : public PrintSystem {
 public:
  struct DeviceSettings {
    int dpi_x = 300;
    int dpi_y = 300;
    int page_height = 3300;
    // Of the 10-point default font; other sizes scale with their points.
    std::optional<FontMetrics> metrics = FontMetrics{50, 10, 25};
    bool fail_abort_proc = false;
    bool fail_start_doc = false;
    bool fail_end_doc = false;
    // What the device says when an operation failed.
    std::string failure_reason;
  };
  struct Line {
    int x = 0;
    int y = 0;
    std::string text;
    double points = 10;  // the font size it was drawn in
    bool operator==(const Line& other) const {
      return x == other.x && y == other.y && text == other.text;
    }
  };
  // A line drawn (not text): from (x0, y0) to (x1, y1).
  struct Stroke {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Page {
    // Texts 102 and 103 of the progress dialog when the page was started.
    std::string page_text;
    std::string copy_text;
    bool owner_disabled = false;  // the dialog's owner took no input
    std::vector<Line> lines;
    std::vector<Stroke> strokes;
    bool ended = false;
  };

  // Installs itself as ThePrintSystem() for its lifetime.
  explicit FakePrintSystem(ScriptedUi& ui);
  ~FakePrintSystem() override;
  FakePrintSystem(const FakePrintSystem&) = delete;
  FakePrintSystem& operator=(const FakePrintSystem&) = delete;

  // The next print dialog chooses this printer with `copies`, collated or
  // not; nullopt cancels it. A print dialog without a queued answer fails
  // the test.
  void NextPrintDialog(std::optional<int> copies, bool collate = true);
  // Whether the operator presses Print in the previews (off at first).
  void PrintFromPreview(bool on) { print_from_preview_ = on; }
  DeviceSettings& device() { return device_; }
  // Runs each time the program dispatches its pending messages, with the
  // progress dialog (null while none is open).
  void OnDispatch(std::function<void(TestDialog*)> script);

  // Device operations in order: "SetAbortProc", "StartDoc <name>",
  // "StartPage", "EndPage", "EndDoc", "Release"; an operation refused after
  // the abort hook said stop shows as "refused StartPage" and so on.
  const std::vector<std::string>& calls() const { return calls_; }
  // Pages accepted by the device, in order (the preview's too).
  const std::vector<Page>& pages() const { return pages_; }
  int print_dialogs() const { return print_dialogs_; }
  int previews() const { return previews_; }
  Window* dialog_owner() const { return dialog_owner_; }
  // The last modeless dialog opened (kept after it was closed), its owner.
  TestDialog* progress() const { return progress_.get(); }
  bool progress_open() const { return progress_open_; }
  bool IsDisabled(Window* window) const { return disabled_.count(window); }

  // --- PrintSystem ---
  std::optional<PrinterChoice> PrintDialog(Window* owner) override;
  bool PrintPreview(
      Window* owner, const std::string& title,
      const std::function<void(PrintDevice&)>& draw_pages) override;
  DialogContext* OpenModeless(Window* owner, const DialogResource& resource,
                              DialogProc& proc) override;
  void CloseModeless(DialogContext* dialog) override;
  void DispatchPending() override;
  void EnableWindow(Window* window, bool on) override;

 private:
  class Device;
  friend class Device;

  ScriptedUi& ui_;
  DeviceSettings device_;
  struct DialogAnswer {
    std::optional<int> copies;
    bool collate = true;
  };
  std::vector<DialogAnswer> dialog_answers_;
  bool print_from_preview_ = false;
  std::function<void(TestDialog*)> dispatch_script_;
  std::vector<std::string> calls_;
  std::vector<Page> pages_;
  std::unique_ptr<TestDialog> progress_;
  bool progress_open_ = false;
  std::set<Window*> disabled_;
  int print_dialogs_ = 0;
  int previews_ = 0;
  Window* dialog_owner_ = nullptr;
};

}  // namespace corvane
