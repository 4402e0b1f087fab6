// A print device on a QPrinter: pages through a QPainter, text in a
// fixed-pitch font so that the columns of the memory lists line up.
#pragma once

#include <QFont>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/print_device.h"

class QPrinter;

namespace corvane {

// The font of every printout: DejaVu Sans Mono (or the system's fixed-pitch
// font where it is missing) at 10 points, so that 80 columns fit between
// half-inch margins on A4 and on Letter.
QFont PrintFont();

// Sets up `printer` for a printout: copies 1, collated, no page margins of
// its own beyond what the printer cannot print on (the printout keeps its
// own half inch).
void PreparePrinter(QPrinter& printer);

class QtPrintDevice : public PrintDevice {
 public:
  // Prints on `printer`, owning it when `owned` holds it.
  explicit QtPrintDevice(QPrinter* printer,
                         std::unique_ptr<QPrinter> owned = nullptr);
  // A document started and not ended is abandoned: the printer aborts it
  // and a partly written file is removed.
  ~QtPrintDevice() override;
  QtPrintDevice(const QtPrintDevice&) = delete;
  QtPrintDevice& operator=(const QtPrintDevice&) = delete;

  QPrinter* printer() const { return printer_; }

  bool SetAbortProc(std::function<bool()> abort_proc) override;
  bool StartDoc(const std::string& document_name) override;
  bool StartPage() override;
  bool TextOut(int x, int y, const std::string& text) override;
  bool EndPage() override;
  bool EndDoc() override;
  int DotsPerInchX() const override;
  int DotsPerInchY() const override;
  int PageHeight() const override;
  std::optional<FontMetrics> TextMetrics() const override;

 private:
  // Asks the abort hook; false once it said stop.
  bool Poll();

  std::unique_ptr<QPrinter> owned_;
  QPrinter* printer_;
  QPainter painter_;
  QFont font_;
  std::function<bool()> abort_proc_;
  int ascent_ = 0;  // top of the text to its baseline
  int pages_started_ = 0;
  bool aborted_ = false;
  bool doc_started_ = false;
  bool doc_ended_ = false;
};

}  // namespace corvane
