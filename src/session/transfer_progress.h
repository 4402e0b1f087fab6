// The progress bar of the transfer dialogs: a framed bar in an owner-drawn
// button, filled from the left, with the percentage centred on it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/dialog.h"

namespace corvane {

// Both transfer dialogs show image bytes against 3869 + 1 checksum byte.
inline constexpr std::int32_t kTransferProgressRange = 3870;

struct TransferProgress {
  DialogContext* dialog = nullptr;  // the dialog holding the bar
  int control = 0;
  std::int32_t range = 0;
  std::int32_t position = 0;
  std::int16_t percent = 0;
  Size inner;  // client size minus the 1-pixel frame on each side
  std::int16_t fill_width = 0;
  std::array<Point, 5> frame{};
  bool has_image = false;  // the off-screen image is drawn into
};

const TransferProgress& Progress();

// Binds the bar to `control` of `dialog` with `range` as 100 %. The
// control's size is taken from its drawing surface at each paint.
void ProgressStart(DialogContext& dialog, int control, std::int32_t range);
// Moves the bar; repaints the control only when the percentage or the
// filled width changes.
void ProgressSet(std::int32_t position);
void ProgressPaint(Canvas& canvas);
void ProgressRelease();

// The shown percentage of `position` out of `range`, 0 to 100, rounded.
int ProgressPercent(std::int32_t position, std::int32_t range);

}  // namespace corvane
