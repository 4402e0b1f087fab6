#include "platform/qt/handed_over_files.h"

namespace corvane {
namespace {

// How often a held file is offered again while the program is busy.
constexpr int kRetryMs = 250;

}  // namespace

HandedOverFiles::HandedOverFiles(std::function<bool()> ready,
                                 std::function<void(const QByteArray&)> open)
    : ready_(std::move(ready)), open_(std::move(open)) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { Deliver(); });
}

void HandedOverFiles::Add(const QByteArray& file) {
  pending_.append(file);
  // From the event loop, never inside the socket's own notification.
  if (!retry_.isActive()) QTimer::singleShot(0, this, [this] { Deliver(); });
}

void HandedOverFiles::Deliver() {
  while (!pending_.isEmpty()) {
    if (!ready_()) {
      retry_.start();
      return;
    }
    // Opening asks first when the document has changes: a box that holds
    // the next file back until it is answered.
    open_(pending_.takeFirst());
  }
}

}  // namespace corvane
