/*
 * Hands one PDF file to a CUPS queue and returns an empty string on success, or else a message.
 * The server is probed only after a failed submission, to tell an unreachable server from a
 * refused job.
 */
#include "platform/qt/print_queue.h"

#include "platform/qt/cups_library.h"
#include "platform/translation.h"

namespace corvane {
namespace {

constexpr int kConnectTimeoutMs = 5000;

bool PrintServerAnswers(const CupsLibrary& cups) {
  // Opening a connection is the whole test; AF_UNSPEC admits IPv4 and IPv6.
  http_t* http =
      cups.http_connect2(cups.server(), cups.ipp_port(), nullptr, AF_UNSPEC,
                         cups.encryption(), 1, kConnectTimeoutMs, nullptr);
  if (http == nullptr) return false;
  cups.http_close(http);
  return true;
}

}  // namespace

std::string SubmitToQueue(const std::string& queue, const std::string& pdf_path,
                          const std::string& title,
                          const QueueOptions& options) {
  std::string load_error;
  const CupsLibrary* loaded = LoadCupsLibrary(&load_error);
  if (loaded == nullptr)
    return TrFormat("The print server's client library cannot be loaded: %s",
                    load_error);
  const CupsLibrary& cups = *loaded;
  cups_option_t* cups_options = nullptr;
  int count = 0;
  // Each call returns the new count and may move the array, so both carry over to the next call.
  // Without options, 0 and null are passed on.
  for (const auto& [name, value] : options)
    count = cups.add_option(name.c_str(), value.c_str(), count, &cups_options);
  const int job =
      cups.print_file2(CUPS_HTTP_DEFAULT, queue.c_str(), pdf_path.c_str(),
                       title.c_str(), count, cups_options);
  cups.free_options(count, cups_options);
  if (job > 0) return std::string();
  const char* said = cups.last_error_string();
  // Copied before the probe below, whose own CUPS calls could replace the library's last error
  // text.
  const std::string reason = said != nullptr && *said != '\0'
                                 ? said
                                 : Tr("The print server did not take the job.");
  // A print server that is not there leaves only the bare system error
  // ("No such file or directory"), which does not say what was missing.
  if (!PrintServerAnswers(cups))
    return TrFormat("The print server %1$s cannot be reached: %2$s",
                    cups.server(), reason);
  return reason;
}

}  // namespace corvane
