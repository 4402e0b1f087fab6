#include "platform/qt/print_queue.h"

#include <cups/cups.h>

namespace corvane {

std::string SubmitToQueue(const std::string& queue, const std::string& pdf_path,
                          const std::string& title,
                          const QueueOptions& options) {
  cups_option_t* cups_options = nullptr;
  int count = 0;
  for (const auto& [name, value] : options)
    count = cupsAddOption(name.c_str(), value.c_str(), count, &cups_options);
  const int job =
      cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), pdf_path.c_str(),
                     title.c_str(), count, cups_options);
  cupsFreeOptions(count, cups_options);
  if (job > 0) return std::string();
  const char* reason = cupsLastErrorString();
  return reason != nullptr && *reason != '\0'
             ? reason
             : "The print server did not take the job.";
}

}  // namespace corvane
