/*
 * Breaks lines into pages and sends pages to a device, copy by copy. ListLayout waits for a device
 * before it pages, since the breaks depend on that device's metrics, and returns a PrintPages
 * whose draw function keeps the pages alive. PrintPageCopies then calls draw between StartPage and
 * EndPage, so a draw function must not start or end pages itself.
 */
#include "printing/page_loop.h"

#include <memory>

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
  // With y counted from the first line, a page 6600 dots high at 600 dpi gives 6000; lines of 100
  // dots then close the page after the 60th.
  const int page_end = metrics.page_height - metrics.dpi_y;
  std::vector<std::vector<std::string>> pages;
  bool page_open = false;
  int y = 0;
  for (const std::string& line : lines) {
    // A page is opened by the line that needs it, so no lines give no pages, and a last line that
    // just fills its page leaves no blank one behind.
    if (!page_open) {
      pages.emplace_back();
      page_open = true;
      y = 0;
    }
    pages.back().push_back(line);
    y += metrics.line_height;
    // Tested after the line is added, so a page takes at least one line even when page_end is zero
    // or negative.
    if (y >= page_end) page_open = false;
  }
  return pages;
}

namespace {

// The lines of one page, from half an inch below the top and half an inch
// in from the left.
void DrawPage(PrintDevice& device, const std::vector<std::string>& lines,
              const PageMetrics& metrics) {
  const int left = metrics.dpi_x / 2;
  const int top = metrics.dpi_y / 2;
  int y = 0;
  for (const std::string& line : lines) {
    device.TextOut(left, top + y, line);
    y += metrics.line_height;
  }
}

}  // namespace

PrintLayout ListLayout(std::vector<std::string> lines) {
  return [lines = std::move(lines)](PrintDevice& device) {
    const PageMetrics metrics = ReadPageMetrics(device);
    // Shared, because a std::function may be copied and every copy of draw must find the same
    // pages after this call has returned.
    auto pages = std::make_shared<std::vector<std::vector<std::string>>>(
        SplitIntoPages(lines, metrics));
    PrintPages printout;
    printout.count = static_cast<int>(pages->size());
    printout.draw = [pages, metrics](PrintDevice& target, int page) {
      DrawPage(target, (*pages)[page], metrics);
    };
    return printout;
  };
}

void PrintCopies(PrintDevice& device, const std::vector<std::string>& lines,
                 const PageMetrics& metrics, int copies, bool collate,
                 const bool& cancelled, PrintProgress* progress) {
  auto pages = SplitIntoPages(lines, metrics);
  PrintPages printout;
  printout.count = static_cast<int>(pages.size());
  // Captures by reference, which is enough here: the printout is used up before this function
  // returns.
  printout.draw = [&](PrintDevice& target, int page) {
    DrawPage(target, pages[page], metrics);
  };
  PrintPageCopies(device, printout, copies, collate, cancelled, progress);
}

void PrintPageCopies(PrintDevice& device, const PrintPages& pages, int copies,
                     bool collate, const bool& cancelled,
                     PrintProgress* progress) {
  auto print = [&](int copy, int page) {
    if (progress != nullptr) {
      if (copies > 1) progress->ShowCopy(copy, copies);
      progress->ShowPage(page + 1);
    }
    device.StartPage();
    pages.draw(device, page);
    device.EndPage();
  };
  // Two copies of three pages come out as 1 2 3 1 2 3 collated and 1 1 2 2 3 3 otherwise. A single
  // copy takes this branch either way, so `cancelled` is then read once, before its first page.
  if (collate || copies == 1) {
    for (int copy = 1; copy <= copies && !cancelled; ++copy)
      for (int page = 0; page < pages.count; ++page) print(copy, page);
    return;
  }
  for (int page = 0; page < pages.count && !cancelled; ++page)
    for (int copy = 1; copy <= copies; ++copy) print(copy, page);
}

}  // namespace corvane
