/*
 * Keeps the state of one transfer bar and paints it as a framed percentage. ProgressStart binds
 * the bar to a dialog control, ProgressSet turns a position into a percentage and fill width, and
 * ProgressPaint draws from that stored state. ProgressRelease must run before the dialog goes
 * away, because the state points to it.
 */
#include "link/transfer_progress.h"

#include <string>

namespace corvane {
namespace {

// One bar for the whole program: starting another replaces it.
TransferProgress progress;

constexpr Rgb kBarBlue{0, 0, 255};
constexpr Rgb kBarWhite{255, 255, 255};

// Adding 50 rounds to the nearest pixel: 33 percent of 98 is 3234, plus 50 gives 3284, so 32
// pixels.
std::int16_t FillWidth(int percent, int inner_width) {
  if (inner_width <= 0) return 0;
  return static_cast<std::int16_t>((percent * inner_width + 50) / 100);
}

// Takes the control's client size: the inner area and the frame follow it.
void TakeClientSize(Size client) {
  // The frame takes one pixel on every side, so a 100 by 20 control leaves 98 by 18 inside.
  progress.inner = Size{client.width - 2, client.height - 2};
  if (progress.inner.width < 0) progress.inner.width = 0;
  if (progress.inner.height < 0) progress.inner.height = 0;
  const int right = client.width - 1;
  const int bottom = client.height - 1;
  progress.frame = {Point{0, 0}, Point{right, 0}, Point{right, bottom},
                    Point{0, bottom}, Point{0, 0}};
  progress.fill_width = FillWidth(progress.percent, progress.inner.width);
}

// The bar's text: what it shows, and what a screen reader reads as its
// value.
std::string PercentText(int percent) { return std::to_string(percent) + "%"; }

}  // namespace

const TransferProgress& Progress() { return progress; }

int ProgressPercent(std::int32_t position, std::int32_t range) {
  if (range <= 0) return 0;
  // Works in tenths of a percent and rounds: 2 of 3 gives 666, plus 5 is 671, so 67. The product
  // must fit 32 bits, which holds for positions up to 2,147,483.
  const std::int32_t percent = ((position * 1000) / range + 5) / 10;
  if (percent > 100) return 100;
  if (percent < 0) return 0;
  return static_cast<int>(percent);
}

void ProgressStart(DialogContext& dialog, int control, std::int32_t range) {
  ProgressRelease();
  progress = TransferProgress();
  progress.dialog = &dialog;
  progress.control = control;
  progress.range = range;
  // The real size is known at the first paint; until then the fill width stays 0.
  TakeClientSize(Size{});
  progress.has_image = true;
  dialog.SetItemText(control, PercentText(0));
}

void ProgressSet(std::int32_t position) {
  progress.position = position;
  const int percent = ProgressPercent(position, progress.range);
  const std::int16_t fill = FillWidth(percent, progress.inner.width);
  // Many positions share one percentage, so unchanged values cause no repaint.
  if (percent == progress.percent && fill == progress.fill_width) return;
  const bool percent_changed = percent != progress.percent;
  progress.percent = static_cast<std::int16_t>(percent);
  progress.fill_width = fill;
  if (progress.dialog == nullptr) return;
  if (percent_changed)
    progress.dialog->SetItemText(progress.control, PercentText(percent));
  progress.dialog->Invalidate(progress.control);
}

void ProgressPaint(Canvas& canvas) {
  TakeClientSize(canvas.ClientSize());
  canvas.Polyline(
      std::vector<Point>(progress.frame.begin(), progress.frame.end()));
  if (!progress.has_image || progress.inner.width <= 0 ||
      progress.inner.height <= 0)
    return;
  canvas.MonoBegin(progress.inner);
  const std::string text = PercentText(progress.percent);
  const Size text_size = canvas.MonoTextSize(text);
  canvas.MonoText(Point{(progress.inner.width - text_size.width) / 2,
                        (progress.inner.height - text_size.height) / 2},
                  text);
  // Inverting after the text is drawn flips the digits under the filled part too, so they stay
  // readable on both sides of the edge.
  if (progress.fill_width > 0)
    canvas.MonoInvert(Point{0, 0},
                      Size{progress.fill_width, progress.inner.height});
  canvas.MonoBlit(Point{1, 1}, kBarBlue, kBarWhite);
}

void ProgressRelease() {
  // A later paint then draws the frame alone.
  progress.has_image = false;
  progress.dialog = nullptr;
}

}  // namespace corvane
