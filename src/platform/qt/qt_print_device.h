// A print device over a QPrinter, text in a fixed-pitch font so that the
// columns of the memory lists line up. A print job draws its pages as PDF
// into a file of its own and hands that over only when the document ends:
// to the chosen file (written beside it and renamed over it) or, whole, to
// the chosen print queue. A job abandoned before its end leaves nothing at
// the queue and no file on disk.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

#include "platform/print_device.h"
#include "platform/qt/print_queue.h"

class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;
class QTemporaryFile;

namespace corvane {

// The font of every printout: DejaVu Sans Mono (or the system's fixed-pitch
// font where it is missing) at 10 points, so that 80 columns fit between
// half-inch margins on A4 and on Letter.
QFont PrintFont();

// Sets up `printer` for a printout: copies 1, collated, no page margins of
// its own beyond what the printer cannot print on (the printout keeps its
// own half inch).
void PreparePrinter(QPrinter& printer);

// The options a job hands to the print queue of `printer`: the paper, the
// sides, and what the print dialog chose for the queue, less what the
// program does itself (copies, collation) and what it does not offer
// (which pages of a set, reverse order, page ranges).
QueueOptions QueueOptionsOf(QPrinter& printer);

class QtPrintDevice : public PrintDevice {
 public:
  enum class Target {
    kPrinter,  // draws on the printer itself (the preview's pages)
    kJob,      // a print job: PDF file or print queue, handed over at the end
  };
  // `printer` stays the caller's and outlives the device.
  QtPrintDevice(QPrinter* printer, Target target);
  // A document started and not ended is abandoned: nothing of it is handed
  // over.
  ~QtPrintDevice() override;
  QtPrintDevice(const QtPrintDevice&) = delete;
  QtPrintDevice& operator=(const QtPrintDevice&) = delete;

  QPrinter* printer() const { return printer_; }

  bool SetAbortProc(std::function<bool()> abort_proc) override;
  bool StartDoc(const std::string& document_name) override;
  bool StartPage() override;
  bool TextOut(int x, int y, const std::string& text) override;
  bool DrawLine(int x0, int y0, int x1, int y1) override;
  bool SetFontPoints(double points) override;
  bool EndPage() override;
  bool EndDoc() override;
  int DotsPerInchX() const override;
  int DotsPerInchY() const override;
  int PageHeight() const override;
  std::optional<FontMetrics> TextMetrics() const override;
  std::string FailureReason() const override { return reason_; }

 private:
  // Asks the abort hook; false once it said stop.
  bool Poll();
  // The paint device the pages are drawn on.
  QPagedPaintDevice* Pages() const;
  // Opens the file the job's PDF is written to.
  QIODevice* OpenJobFile();
  // Hands the finished PDF over; false with the reason set when it failed.
  bool DeliverJob();
  void Fail(const QString& reason);

  QPrinter* printer_;
  Target target_;
  QPainter painter_;
  QFont font_;
  std::function<bool()> abort_proc_;
  std::string document_name_;
  std::unique_ptr<QSaveFile> file_;        // a PDF file chosen as printer
  std::unique_ptr<QTemporaryFile> spool_;  // the job for a print queue
  std::unique_ptr<QPdfWriter> writer_;
  std::string reason_;
  int ascent_ = 0;  // top of the text to its baseline
  int pages_started_ = 0;
  bool aborted_ = false;
};

}  // namespace corvane
