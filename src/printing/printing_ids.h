// Control numbers of DlgPrinting, the progress dialog of a print job.
#pragma once

namespace corvane {

inline constexpr int kPrintingFileText = 101;  // "Printing %s"
inline constexpr int kPrintingPageText = 102;  // "Page %d"
inline constexpr int kPrintingCopyText = 103;  // "Copy %d of %d"
// Cancel is the shared command 2.

}  // namespace corvane
