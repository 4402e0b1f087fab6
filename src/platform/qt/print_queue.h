// Handing a finished printout to a queue of the print server (CUPS), whole,
// as one job: nothing reaches the queue before the printout is complete.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace corvane {

using QueueOptions = std::vector<std::pair<std::string, std::string>>;

// Submits the PDF file `pdf_path` to `queue` as one job named `title` with
// `options`. Returns the print server's reason when the job did not reach
// the queue or the queue refused it; empty when the queue took it.
std::string SubmitToQueue(const std::string& queue, const std::string& pdf_path,
                          const std::string& title,
                          const QueueOptions& options);

}  // namespace corvane
