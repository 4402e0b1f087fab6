#include "platform/qt/visibility.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// The least contrast of disabled text, edit field borders and group frames
// against their background.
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

// The style the program had, with the borders of edit fields and the frames
// of group boxes drawn in the palette's Dark colour, which is kept at least
// 3:1 against the window. Left alone, the style draws them a shade darker
// than the window (about 2:1), too faint for many eyes.
class VisibleFramesStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && !(option->state & State_HasFocus)) {
      // The focused field keeps the style's highlighted border.
      Outline(option->rect, option->palette, painter);
    } else if (element == PE_FrameGroupBox) {
      Outline(option->rect.adjusted(0, GroupFrameTop(option, widget), 0, 0),
              option->palette, painter);
    }
  }

 private:
  // Where the line of a group box's frame starts below its rectangle: under
  // the title, if it has one, as the style places it.
  int GroupFrameTop(const QStyleOption* option, const QWidget* widget) const {
    constexpr int kTitleGap = 2;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (box != nullptr && !box->isCheckable() && box->title().isEmpty())
      return kTitleGap;
    return std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                    option->fontMetrics.height()) +
           kTitleGap;
  }

  static void Outline(const QRect& rect, const QPalette& palette,
                      QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(palette.color(QPalette::Dark), 1));
    painter->drawRoundedRect(rect.adjusted(0, 0, -1, -1), 2, 2);
    painter->restore();
  }
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void InstallVisibilityAids(QApplication& app) {
  // First, as a new style brings its own palette.
  QApplication::setStyle(new VisibleFramesStyle(QApplication::style()->name()));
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
  // Borders and frames, in the window's colours of every state but the
  // disabled one (a switched-off control may look faint).
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::Dark,
                     Readable(palette.color(group, QPalette::Dark),
                              palette.color(group, QPalette::Window)));
  QApplication::setPalette(palette);
  app.installEventFilter(new FocusRingOnShow(&app));
}

}  // namespace corvane
