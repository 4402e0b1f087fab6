#include "platform/qt/print_queue.h"

#include <cups/cups.h>

namespace corvane {
namespace {

constexpr int kConnectTimeoutMs = 5000;

bool PrintServerAnswers() {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                              cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
  if (http == nullptr) return false;
  httpClose(http);
  return true;
}

}  // namespace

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
  const char* said = cupsLastErrorString();
  const std::string reason = said != nullptr && *said != '\0'
                                 ? said
                                 : "The print server did not take the job.";
  // A print server that is not there leaves only the bare system error
  // ("No such file or directory"), which does not say what was missing.
  if (!PrintServerAnswers())
    return std::string("The print server ") + cupsServer() +
           " cannot be reached: " + reason;
  return reason;
}

}  // namespace corvane
