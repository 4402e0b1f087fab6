#include "printing/page_loop.h"

namespace corvane {
namespace {

constexpr int kFallbackLineHeight = 20;

}  // namespace

PageMetrics ReadPageMetrics(const PrintDevice& device) {
  PageMetrics metrics;
  metrics.dpi_x = device.DotsPerInchX();
  metrics.dpi_y = device.DotsPerInchY();
  metrics.page_height = device.PageHeight();
  const std::optional<FontMetrics> font = device.TextMetrics();
  metrics.line_height =
      font ? font->height + font->external_leading : kFallbackLineHeight;
  return metrics;
}

void PrintCopies(PrintDevice& device, const std::vector<std::string>& lines,
                 const PageMetrics& metrics, int copies, const bool& cancelled,
                 PrintProgress* progress) {
  const int left = metrics.dpi_x / 2;
  const int top = metrics.dpi_y / 2;
  const int page_end = metrics.page_height - metrics.dpi_y;
  for (int copy = 1; copy <= copies && !cancelled; ++copy) {
    if (copies > 1 && progress != nullptr) progress->ShowCopy(copy, copies);
    int page = 1;
    bool page_open = false;
    int y = 0;
    for (const std::string& line : lines) {
      if (!page_open) {
        if (progress != nullptr) progress->ShowPage(page);
        ++page;
        device.StartPage();
        page_open = true;
        y = 0;
      }
      device.TextOut(left, top + y, line);
      y += metrics.line_height;
      if (y >= page_end) {
        device.EndPage();
        page_open = false;
      }
    }
    if (page_open) device.EndPage();
  }
}

}  // namespace corvane
