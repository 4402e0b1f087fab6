/*
 * Paints into two row-by-row pixel grids: the control, and an off-screen image of dark and light
 * pixels. MonoBegin sizes and clears the image, MonoText and MonoInvert change it, and MonoBlit
 * copies it to the control in two colours. Drawing outside either grid is clipped, while texts and
 * polylines are recorded in full.
 */
#include "platform/testing/recording_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace corvane {

bool operator==(const Rgb& a, const Rgb& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
bool operator!=(const Rgb& a, const Rgb& b) { return !(a == b); }

// Negative sizes count as 0 here, giving an empty grid; the bounds checks in SetPixel and Pixel
// then refuse every coordinate.
RecordingCanvas::RecordingCanvas(Size client)
    : client_(client),
      pixels_(static_cast<std::size_t>(std::max(client.width, 0)) *
                  std::max(client.height, 0),
              kUnpainted) {}

void RecordingCanvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= client_.width || y >= client_.height) return;
  pixels_[static_cast<std::size_t>(y) * client_.width + x] = colour;
}

Rgb RecordingCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= client_.width || y >= client_.height)
    return kUnpainted;
  return pixels_[static_cast<std::size_t>(y) * client_.width + x];
}

// Fewer than two points are recorded but paint nothing. From (0,0) to (3,1), dx is 3, dy is -1 and
// error starts at 2; the pixels are (0,0), (1,0), (2,1) and (3,1).
void RecordingCanvas::Polyline(const std::vector<Point>& points) {
  polylines_.push_back(points);
  const Rgb black{0, 0, 0};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Bresenham from one point to the next, both ends included.
    int x = points[i].x, y = points[i].y;
    const int x1 = points[i + 1].x, y1 = points[i + 1].y;
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
      SetPixel(x, y, black);
      if (x == x1 && y == y1) break;
      // Both tests below must use this value from before either step, so that one round can move
      // diagonally.
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x += sx;
      }
      if (twice <= dx) {
        error += dx;
        y += sy;
      }
    }
  }
}

void RecordingCanvas::MonoBegin(Size size) {
  // Clamped once here, so the loops and index sums of the other Mono methods can rely on sizes of
  // 0 or more.
  mono_size_ = Size{std::max(size.width, 0), std::max(size.height, 0)};
  mono_.assign(static_cast<std::size_t>(mono_size_.width) * mono_size_.height,
               false);
}

Size RecordingCanvas::MonoTextSize(const std::string& text) {
  return Size{kCharWidth * static_cast<int>(text.size()), kCharHeight};
}

bool RecordingCanvas::MonoDark(int x, int y) const {
  if (x < 0 || y < 0 || x >= mono_size_.width || y >= mono_size_.height)
    return false;
  return mono_[static_cast<std::size_t>(y) * mono_size_.width + x];
}

void RecordingCanvas::MonoText(Point at, const std::string& text) {
  texts_.push_back(TextRecord{at, text});
  for (std::size_t c = 0; c < text.size(); ++c) {
    const int left = at.x + kCharWidth * static_cast<int>(c);
    // The last row and column of each cell stay untouched: at x = 0 the second character darkens
    // columns 6 to 10 and leaves 11. Nothing is ever lightened, so overlapping texts merge.
    for (int y = at.y; y < at.y + kCharHeight - 1; ++y)
      for (int x = left; x < left + kCharWidth - 1; ++x)
        if (x >= 0 && y >= 0 && x < mono_size_.width && y < mono_size_.height)
          mono_[static_cast<std::size_t>(y) * mono_size_.width + x] = true;
  }
}

void RecordingCanvas::MonoInvert(Point at, Size size) {
  // The rectangle is cut to the image before the loop, so inverting the same area twice restores
  // it.
  for (int y = std::max(at.y, 0);
       y < std::min(at.y + size.height, mono_size_.height); ++y)
    for (int x = std::max(at.x, 0);
         x < std::min(at.x + size.width, mono_size_.width); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * mono_size_.width + x;
      mono_[i] = !mono_[i];
    }
}

void RecordingCanvas::MonoBlit(Point at, Rgb dark, Rgb light) {
  ++blits_;
  for (int y = 0; y < mono_size_.height; ++y)
    for (int x = 0; x < mono_size_.width; ++x)
      SetPixel(at.x + x, at.y + y, MonoDark(x, y) ? dark : light);
}

}  // namespace corvane
