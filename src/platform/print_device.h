// The print system as the printing feature sees it: a device that starts
// documents and pages and draws text at device positions, the print dialog
// that chooses it and the number of copies, the print preview, and what the
// progress dialog of a running job needs (a modeless dialog, dispatching the
// program's pending messages, disabling the main window).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/dialog.h"

namespace corvane {

struct FontMetrics {
  int height = 0;            // dots
  int external_leading = 0;  // dots between lines
  int char_width = 0;        // dots a character takes (the font is fixed-pitch)
};

// One printer (or PDF file, or preview) chosen for one job. Positions are in
// dots from the top-left corner of the printable area. Releasing the device
// releases the printer; a document started and not ended is abandoned.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;

  // Installs the hook the device calls while it works: at the start and at
  // the end of every page. Once the hook has returned false the device
  // refuses every later page and line.
  virtual bool SetAbortProc(std::function<bool()> abort_proc) = 0;
  virtual bool StartDoc(const std::string& document_name) = 0;
  virtual bool StartPage() = 0;
  // Draws UTF-8 `text` in the device's font with its top-left at (x, y).
  virtual bool TextOut(int x, int y, const std::string& text) = 0;
  // A thin line from (x0, y0) to (x1, y1).
  virtual bool DrawLine(int x0, int y0, int x1, int y1) = 0;
  // Sets the size of the device's (fixed-pitch) font; TextMetrics and
  // TextOut then use it. The default font is 10 points.
  virtual bool SetFontPoints(double points) = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDoc() = 0;

  virtual int DotsPerInchX() const = 0;
  virtual int DotsPerInchY() const = 0;
  virtual int PageHeight() const = 0;  // printable height in dots
  // The metrics of the device's font; nullopt when they cannot be read.
  virtual std::optional<FontMetrics> TextMetrics() const = 0;

  // Why the last operation that returned false failed, as the operator
  // reads it ("No space left on device", the print server's answer); empty
  // when the device cannot tell.
  virtual std::string FailureReason() const = 0;
};

struct PrinterChoice {
  std::unique_ptr<PrintDevice> device;
  int copies = 1;  // the program prints them one after the other
  // Collated: copy after copy. Uncollated: each page as many times as
  // there are copies, in page order.
  bool collate = true;
  // Where the job goes, as the operator chose it: the printer's name, or
  // the file printed to; empty when unknown.
  std::string destination;
};

class PrintSystem {
 public:
  virtual ~PrintSystem() = default;

  // The print dialog over `owner`: page ranges and selection off, collate
  // on, copies preset to 1; options the program does not carry out (which
  // pages of a sheet set, reverse order) are not offered. The device it
  // returns prints one copy of what it is given, and hands the job to the
  // printer only when its document is ended: a job abandoned before that
  // leaves nothing at the printer or on disk. nullopt when the user
  // cancelled or the dialog failed.
  virtual std::optional<PrinterChoice> PrintDialog(Window* owner) = 0;
  // The print preview over `owner`, modal: `draw_pages` draws the whole
  // document on the device it is given, as often as the preview needs it.
  // True when the operator asked to print from the preview, which then
  // closed: the caller runs the same print job as its print command.
  virtual bool PrintPreview(
      Window* owner, const std::string& title,
      const std::function<void(PrintDevice&)>& draw_pages) = 0;

  // A modeless dialog from `resource` over `owner`, initialised by its
  // procedure and shown; null when it cannot be created. It stays until
  // CloseModeless; the resource outlives it.
  virtual DialogContext* OpenModeless(Window* owner,
                                      const DialogResource& resource,
                                      DialogProc& proc) = 0;
  virtual void CloseModeless(DialogContext* dialog) = 0;
  // Takes every pending message of the program and dispatches it.
  virtual void DispatchPending() = 0;
  // A disabled window takes no input; the dialogs it owns still do.
  virtual void EnableWindow(Window* window, bool on) = 0;
};

// The print system of this run (the Qt one in the program), from the
// Platform.
PrintSystem& ThePrintSystem();

}  // namespace corvane
