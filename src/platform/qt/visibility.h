// What makes the program easy to see: a focus ring on the focused control
// from the moment a window opens (not only after the first Tab), and the
// text of disabled controls, the borders of edit fields and the frames of
// group boxes dark enough to see against their background (3:1 at least,
// the contrast asked of what is not body text).
#pragma once

#include <QColor>

class QApplication;

namespace corvane {

// Sets the palette and watches every window of `app` as it opens.
void InstallVisibilityAids(QApplication& app);

// The contrast ratio of two colours (1 to 21), from their relative
// luminance as the web's contrast guidelines compute it.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace corvane
