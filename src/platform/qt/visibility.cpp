#include "platform/qt/visibility.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// The least contrast of disabled text against its background.
constexpr double kLeastContrast = 3.0;

// Every window shows where the focus is from the start, as if the keyboard
// had already been used in it.
class FocusRingOnShow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow())
        widget->setAttribute(Qt::WA_KeyboardFocusChange, true);
    }
    return QObject::eventFilter(watched, event);
  }
};

double Channel(double value) {
  value /= 255.0;
  return value <= 0.03928 ? value / 12.92
                          : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
  return 0.2126 * Channel(color.red()) + 0.7152 * Channel(color.green()) +
         0.0722 * Channel(color.blue());
}

// `text` darkened (or lightened on a dark background) until it stands out
// from `background` by the least contrast.
QColor Readable(QColor text, const QColor& background) {
  const bool dark_on_light = Luminance(background) > 0.5;
  for (int step = 0;
       step < 64 && ContrastRatio(text, background) < kLeastContrast; ++step)
    text = dark_on_light ? text.darker(110) : text.lighter(110);
  return text;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void InstallVisibilityAids(QApplication& app) {
  QPalette palette = QApplication::palette();
  const struct {
    QPalette::ColorRole text, background;
  } pairs[] = {{QPalette::WindowText, QPalette::Window},
               {QPalette::Text, QPalette::Base},
               {QPalette::ButtonText, QPalette::Button}};
  for (const auto& pair : pairs) {
    const QColor background =
        palette.color(QPalette::Disabled, pair.background);
    palette.setColor(
        QPalette::Disabled, pair.text,
        Readable(palette.color(QPalette::Disabled, pair.text), background));
  }
  QApplication::setPalette(palette);
  app.installEventFilter(new FocusRingOnShow(&app));
}

}  // namespace corvane
