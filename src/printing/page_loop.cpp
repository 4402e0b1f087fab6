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

std::vector<std::vector<std::string>> SplitIntoPages(
    const std::vector<std::string>& lines, const PageMetrics& metrics) {
  const int page_end = metrics.page_height - metrics.dpi_y;
  std::vector<std::vector<std::string>> pages;
  bool page_open = false;
  int y = 0;
  for (const std::string& line : lines) {
    if (!page_open) {
      pages.emplace_back();
      page_open = true;
      y = 0;
    }
    pages.back().push_back(line);
    y += metrics.line_height;
    if (y >= page_end) page_open = false;
  }
  return pages;
}

namespace {

void DrawPage(PrintDevice& device, const std::vector<std::string>& lines,
              const PageMetrics& metrics) {
  const int left = metrics.dpi_x / 2;
  const int top = metrics.dpi_y / 2;
  device.StartPage();
  int y = 0;
  for (const std::string& line : lines) {
    device.TextOut(left, top + y, line);
    y += metrics.line_height;
  }
  device.EndPage();
}

}  // namespace

void PrintCopies(PrintDevice& device, const std::vector<std::string>& lines,
                 const PageMetrics& metrics, int copies, bool collate,
                 const bool& cancelled, PrintProgress* progress) {
  const std::vector<std::vector<std::string>> pages =
      SplitIntoPages(lines, metrics);
  const int page_count = static_cast<int>(pages.size());
  auto show = [&](int copy, int page) {
    if (progress == nullptr) return;
    if (copies > 1) progress->ShowCopy(copy, copies);
    progress->ShowPage(page);
  };
  if (collate || copies == 1) {
    for (int copy = 1; copy <= copies && !cancelled; ++copy)
      for (int page = 1; page <= page_count; ++page) {
        show(copy, page);
        DrawPage(device, pages[page - 1], metrics);
      }
    return;
  }
  for (int page = 1; page <= page_count && !cancelled; ++page)
    for (int copy = 1; copy <= copies; ++copy) {
      show(copy, page);
      DrawPage(device, pages[page - 1], metrics);
    }
}

}  // namespace corvane
