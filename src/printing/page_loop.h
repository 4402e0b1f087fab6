// The pages of a printout: copy after copy, line after line, each page
// filled from half an inch below its top edge until the line would pass
// one inch above its bottom, half an inch in from the left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/print_device.h"

namespace corvane {

struct PageMetrics {
  int dpi_x = 0;
  int dpi_y = 0;
  int page_height = 0;  // printable height in dots
  int line_height = 0;  // font height + external leading
};

// The metrics of `device`; a line is 20 dots high when the device cannot
// tell its font metrics.
PageMetrics ReadPageMetrics(const PrintDevice& device);

// One copy of a printout laid out for a device: its pages, each drawn by
// `draw` (page 0 first) between the start and the end of that page.
struct PrintPages {
  int count = 0;
  std::function<void(PrintDevice&, int page)> draw;
};

// Lays out a printout once its document has started on the device.
using PrintLayout = std::function<PrintPages(PrintDevice&)>;

// The memory lists of `lines`, paged as SplitIntoPages does.
PrintLayout ListLayout(std::vector<std::string> lines);

// Told what the loop is doing, for the progress dialog.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  virtual void ShowCopy(int copy, int copies) = 0;  // only for copies > 1
  virtual void ShowPage(int page) = 0;              // the page being started
};

// The lines of each page: a page takes lines while the next one starts
// above one inch from its bottom.
std::vector<std::vector<std::string>> SplitIntoPages(
    const std::vector<std::string>& lines, const PageMetrics& metrics);

// Draws `copies` copies of `lines` on `device`, each copy numbering its
// pages from 1. Collated, copy follows copy, and `cancelled` is looked at
// before each copy: a copy that has begun is handed over whole (the device
// refuses it once its abort hook said stop). Uncollated, each page is drawn
// as many times as there are copies before the next page, and `cancelled`
// is looked at before each page. `progress` may be null.
void PrintCopies(PrintDevice& device, const std::vector<std::string>& lines,
                 const PageMetrics& metrics, int copies, bool collate,
                 const bool& cancelled, PrintProgress* progress);

// The same for any printout: `copies` copies of `pages`, collated or not,
// each page started and ended around its drawing.
void PrintPageCopies(PrintDevice& device, const PrintPages& pages, int copies,
                     bool collate, const bool& cancelled,
                     PrintProgress* progress);

}  // namespace corvane
