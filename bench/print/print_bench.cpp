// Times the printout of a full document (every channel of both Sides
// programmed in A/N mode, with names and comments): building the print text
// and drawing it page by page into a PDF file through the Qt print device.
// The baseline draws one page of plain text of the same line count in the
// same font through the same QPrinter path, so the ratio shows what the
// memory lists cost beyond printing a page at all. Target: at most 3.
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "platform/qt/qt_print_device.h"
#include "printing/page_loop.h"
#include "printing/print_job.h"
#include "printing/print_lines.h"
#include "printing/print_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 15;

QPrinter* PdfPrinter(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  corvane::PreparePrinter(printer);
  return &printer;
}

double MedianMs(const std::function<void()>& run) {
  run();  // warm-up: fonts and the PDF engine are loaded once
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const Clock::time_point start = Clock::now();
    run();
    times.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));

  corvane::RadioDoc doc;
  corvane::printtest::NewEmptyDocument(doc);
  corvane::printtest::FillBothSides(doc);
  std::size_t full_lines = 0;

  const double full_ms = MedianMs([&] {
    std::optional<corvane::PrintText> text =
        corvane::BuildPrintText(doc, "FULL.RDF");
    full_lines = text->Lines().size();
    QPrinter printer(QPrinter::HighResolution);
    corvane::QtPrintDevice device(PdfPrinter(printer, pdf),
                                  corvane::QtPrintDevice::Target::kJob);
    corvane::DrawPrintout(device, *text, "FULL.RDF");
  });

  // One page of plain text: as many lines as fit on it, each as wide as a
  // channel line with its comment.
  std::vector<std::string> page;
  const double page_ms = MedianMs([&] {
    QPrinter printer(QPrinter::HighResolution);
    corvane::QtPrintDevice device(PdfPrinter(printer, pdf),
                                  corvane::QtPrintDevice::Target::kJob);
    device.StartDoc("PAGE");
    const corvane::PageMetrics metrics = corvane::ReadPageMetrics(device);
    const int lines =
        (metrics.page_height - metrics.dpi_y + metrics.line_height - 1) /
        metrics.line_height;
    page.assign(lines, std::string(60, 'x'));
    device.StartPage();
    for (int i = 0; i < lines; ++i)
      device.TextOut(metrics.dpi_x / 2,
                     metrics.dpi_y / 2 + i * metrics.line_height, page[i]);
    device.EndPage();
    device.EndDoc();
  });

  std::printf("full printout: %zu lines, %.2f ms (median of %d)\n", full_lines,
              full_ms, kRuns);
  std::printf("one plain page: %zu lines, %.2f ms (median of %d)\n",
              page.size(), page_ms, kRuns);
  std::printf("ratio full / page: %.2f (target at most 3)\n",
              full_ms / page_ms);
  return 0;
}
