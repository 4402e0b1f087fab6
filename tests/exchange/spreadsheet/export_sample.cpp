// Writes the export of the sample document's Right Side to the file named
// by its argument, for the spreadsheet check.
#include <cstdio>

#include "model/channel_csv_export.h"
#include "sample_document.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.csv\n", argv[0]);
    return 2;
  }
  const std::string text = corvane::ExportSideCsv(
      corvane::exchange_test::SampleDocument(), corvane::Side::kRight);
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const bool written =
      std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return (std::fclose(out) == 0 && written) ? 0 : 1;
}
