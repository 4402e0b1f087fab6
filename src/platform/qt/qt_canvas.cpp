/*
 * Draws lines straight onto the control's painter, and composes text in a 1-bit image that reaches
 * the painter only through MonoBlit. MonoBegin must come first, since it creates the image that
 * MonoText and MonoInvert change; without one, they and MonoBlit do nothing.
 */
#include "platform/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr int kLight = 0;
constexpr int kDark = 1;

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, Size client, const QFont& font)
    : painter_(painter), client_(client), font_(font) {
  // Text in a 1-bit image has no grey levels to smooth with.
  font_.setStyleStrategy(QFont::NoAntialias);
}

void QtCanvas::Polyline(const std::vector<Point>& points) {
  if (points.empty()) return;
  QPolygon polygon;
  for (const Point& point : points) polygon << QPoint(point.x, point.y);
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Width 0 is a cosmetic pen, one pixel wide under any scaling of the painter.
  painter_.setPen(QPen(Qt::black, 0));
  painter_.drawPolyline(polygon);
  painter_.restore();
}

void QtCanvas::MonoBegin(Size size) {
  // An empty size also drops the previous image, so later calls cannot draw on it.
  if (size.width <= 0 || size.height <= 0) {
    mono_ = QImage();
    return;
  }
  mono_ = QImage(size.width, size.height, QImage::Format_Mono);
  if (mono_.isNull()) return;
  mono_.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  mono_.fill(kLight);
}

Size QtCanvas::MonoTextSize(const std::string& text) {
  const QFontMetrics metrics(font_);
  return Size{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QtCanvas::MonoText(Point at, const std::string& text) {
  if (mono_.isNull()) return;
  QPainter painter(&mono_);
  painter.setFont(font_);
  painter.setPen(Qt::color1);
  const QFontMetrics metrics(font_);
  // Qt places text by its baseline, while `at` is the top left corner: with y 3 and an ascent of
  // 12 the baseline is at 15.
  painter.drawText(QPoint(at.x, at.y + metrics.ascent()), ToQString(text));
}

void QtCanvas::MonoInvert(Point at, Size size) {
  if (mono_.isNull()) return;
  // Clipping keeps the pixel access inside the image: x -3 with width 10 inverts columns 0 to 6.
  const int left = std::max(at.x, 0);
  const int top = std::max(at.y, 0);
  const int right = std::min(at.x + size.width, mono_.width());
  const int bottom = std::min(at.y + size.height, mono_.height());
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      mono_.setPixel(x, y, mono_.pixelIndex(x, y) == kDark ? kLight : kDark);
}

void QtCanvas::MonoBlit(Point at, Rgb dark, Rgb light) {
  if (mono_.isNull()) return;
  // Only the copy gets the new colour table, so mono_ keeps its pixels and colours and can be
  // blitted again in others.
  QImage coloured = mono_;
  coloured.setColorTable(
      {qRgb(light.r, light.g, light.b), qRgb(dark.r, dark.g, dark.b)});
  painter_.drawImage(QPoint(at.x, at.y), coloured);
}

}  // namespace corvane
