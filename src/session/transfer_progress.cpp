/*
 * Keeps the one transfer bar of the session and draws it. ProgressStart resets the state and binds
 * a control, ProgressSet works out percentage and fill and asks for a repaint, and ProgressPaint
 * draws from that stored state. The real size is known only at a paint, so the fill stays 0 wide
 * until the first one.
 */
#include "session/transfer_progress.h"

#include <string>

#include "session/session.h"

namespace corvane {
namespace {

TransferProgress& Bar() { return TheSession().progress; }

constexpr Rgb kBarBlue{0, 0, 255};
constexpr Rgb kBarWhite{255, 255, 255};

std::int16_t FillWidth(int percent, int inner_width) {
  if (inner_width <= 0) return 0;
  // Adding 50 rounds to the nearest pixel: 50 percent of 101 gives 5100 / 100 = 51.
  return static_cast<std::int16_t>((percent * inner_width + 50) / 100);
}

// Takes the control's client size: the inner area and the frame follow it.
void TakeClientSize(Size client) {
  TransferProgress& bar = Bar();
  bar.inner = Size{client.width - 2, client.height - 2};
  if (bar.inner.width < 0) bar.inner.width = 0;
  if (bar.inner.height < 0) bar.inner.height = 0;
  const int right = client.width - 1;
  const int bottom = client.height - 1;
  bar.frame = {Point{0, 0}, Point{right, 0}, Point{right, bottom},
               Point{0, bottom}, Point{0, 0}};
  bar.fill_width = FillWidth(bar.percent, bar.inner.width);
}

// The bar's text: what it shows, and what a screen reader reads as its
// value.
std::string PercentText(int percent) { return std::to_string(percent) + "%"; }

}  // namespace

const TransferProgress& Progress() { return Bar(); }

int ProgressPercent(std::int32_t position, std::int32_t range) {
  if (range <= 0) return 0;
  // Works in tenths of a percent, then rounds: 20 of 3870 gives 5 tenths, (5 + 5) / 10 = 1, while
  // 19 gives 4 tenths and 0. The product fits 32 bits for positions up to 2147483.
  const std::int32_t percent = ((position * 1000) / range + 5) / 10;
  if (percent > 100) return 100;
  if (percent < 0) return 0;
  return static_cast<int>(percent);
}

void ProgressStart(DialogContext& dialog, int control, std::int32_t range) {
  ProgressRelease();
  TransferProgress& bar = Bar();
  bar = TransferProgress();
  bar.dialog = &dialog;
  bar.control = control;
  bar.range = range;
  TakeClientSize(Size{});
  bar.has_image = true;
  dialog.SetItemText(control, PercentText(0));
}

void ProgressSet(std::int32_t position) {
  TransferProgress& bar = Bar();
  bar.position = position;
  const int percent = ProgressPercent(position, bar.range);
  const std::int16_t fill = FillWidth(percent, bar.inner.width);
  // From 20 to 30 of 3870 the bar stays at 1 percent, so nothing is redrawn.
  if (percent == bar.percent && fill == bar.fill_width) return;
  const bool percent_changed = percent != bar.percent;
  bar.percent = static_cast<std::int16_t>(percent);
  bar.fill_width = fill;
  // After ProgressRelease the numbers still move, but no dialog is touched.
  if (bar.dialog == nullptr) return;
  if (percent_changed)
    bar.dialog->SetItemText(bar.control, PercentText(percent));
  bar.dialog->Invalidate(bar.control);
}

void ProgressPaint(Canvas& canvas) {
  TransferProgress& bar = Bar();
  TakeClientSize(canvas.ClientSize());
  canvas.Polyline(std::vector<Point>(bar.frame.begin(), bar.frame.end()));
  if (!bar.has_image || bar.inner.width <= 0 || bar.inner.height <= 0) return;
  canvas.MonoBegin(bar.inner);
  const std::string text = PercentText(bar.percent);
  const Size text_size = canvas.MonoTextSize(text);
  canvas.MonoText(Point{(bar.inner.width - text_size.width) / 2,
                        (bar.inner.height - text_size.height) / 2},
                  text);
  // Inverted after the text is drawn, so that the digits under the fill change along with their
  // background.
  if (bar.fill_width > 0)
    canvas.MonoInvert(Point{0, 0}, Size{bar.fill_width, bar.inner.height});
  canvas.MonoBlit(Point{1, 1}, kBarBlue, kBarWhite);
}

void ProgressRelease() {
  TransferProgress& bar = Bar();
  bar.has_image = false;
  bar.dialog = nullptr;
}

}  // namespace corvane
