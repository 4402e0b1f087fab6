// The print commands: "&Print" runs the print dialog and prints the memory
// lists with a progress dialog that offers Cancel; "Print Pre&view..."
// shows the same pages, drawn by the same page loop, and its Print runs
// the same dialog and job.
#pragma once

#include <string>

#include "platform/print_device.h"
#include "printing/page_loop.h"
#include "printing/print_text.h"

namespace corvane {

// Prints the printout of `layout` on the printer of `choice` as document
// `document_name`, copy after copy (or page after page when uncollated),
// with the progress dialog over `owner` (the main window, disabled
// meanwhile). Shows "Printing Failed (n)" for the failures of the print
// system, with their reason.
// The status line after a job: "Printed 2 pages to Office_Laser".
std::string PrintedStatus(int pages, const std::string& destination);

void RunPrintJob(PrinterChoice& choice, const PrintLayout& layout,
                 const std::string& document_name, Window* owner);
// The same for the memory lists of `text`.
void RunPrintJob(PrinterChoice& choice, const PrintText& text,
                 const std::string& document_name, Window* owner);

// One copy of the printout on `device`, from the start of its document to
// its end (the pages of the preview).
void DrawPrintout(PrintDevice& device, const PrintLayout& layout,
                  const std::string& document_name);
void DrawPrintout(PrintDevice& device, const PrintText& text,
                  const std::string& document_name);

// The print dialog, then the job: what "&Print" does with its printout.
void PrintWithDialog(const PrintLayout& layout,
                     const std::string& document_name);
// The preview of the printout; when the operator prints from it, the same
// print dialog and job as PrintWithDialog.
void PreviewAndPrint(const PrintLayout& layout,
                     const std::string& document_name);

void PrintCommand();         // command 8
void PrintPreviewCommand();  // command 201

}  // namespace corvane
