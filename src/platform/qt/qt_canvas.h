// The drawing surface of an owner-drawn control on QPainter, with its 1-bit
// off-screen image.
#pragma once

#include <QFont>
#include <QImage>

#include "platform/dialog.h"

class QPainter;

namespace corvane {

class QtCanvas : public Canvas {
 public:
  QtCanvas(QPainter& painter, Size client, const QFont& font);

  Size ClientSize() const override { return client_; }
  void Polyline(const std::vector<Point>& points) override;
  void MonoBegin(Size size) override;
  Size MonoTextSize(const std::string& text) override;
  void MonoText(Point at, const std::string& text) override;
  void MonoInvert(Point at, Size size) override;
  void MonoBlit(Point at, Rgb dark, Rgb light) override;

  // The off-screen image; pixel index 1 is dark, 0 light.
  const QImage& mono() const { return mono_; }

 private:
  QPainter& painter_;
  Size client_;
  QFont font_;
  QImage mono_;
};

}  // namespace corvane
