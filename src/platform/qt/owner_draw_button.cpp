/*
 * Leaves its drawing to a stored callback and paints nothing while none is set.
 */
#include "platform/qt/owner_draw_button.h"

#include <QPainter>

namespace corvane {

OwnerDrawButton::OwnerDrawButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize OwnerDrawButton::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  // An average character of 7 pixels and a font height of 15 give 252 by 25.
  return QSize(metrics.averageCharWidth() * 36, metrics.height() + 10);
}

void OwnerDrawButton::paintEvent(QPaintEvent* /*event*/) {
  if (!painter_) return;
  QPainter painter(this);
  painter_(painter);
}

}  // namespace corvane
