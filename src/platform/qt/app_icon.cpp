#include "platform/qt/app_icon.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvane {

// Draws the radio on a square of `size` pixels, in a 64-unit design grid
// (the scalable icon of the desktop files is the same drawing).
QImage CorvaneIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);

  // Antenna, then the body with its display and keypad.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 44));
  p.drawRoundedRect(QRectF(38, 2, 6, 22), 3, 3);
  p.setBrush(QColor(52, 56, 64));
  p.drawRoundedRect(QRectF(18, 18, 30, 44), 6, 6);
  p.setBrush(QColor(150, 215, 120));
  p.drawRoundedRect(QRectF(22, 23, 22, 12), 2, 2);
  p.setPen(QPen(QColor(30, 70, 30), 1.6));
  p.drawLine(QPointF(25, 29), QPointF(41, 29));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(205, 210, 218));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.drawRoundedRect(QRectF(23 + col * 7.5, 40 + row * 6.5, 5, 4.2), 1, 1);
  p.end();
  return image;
}

QIcon CorvaneIcon() {
  QIcon icon;
  for (int size : kIconSizes)
    icon.addPixmap(QPixmap::fromImage(CorvaneIconImage(size)));
  return icon;
}

}  // namespace corvane
