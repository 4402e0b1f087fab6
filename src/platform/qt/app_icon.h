// The program's icon: a dual-band hand-held with its antenna, drawn at the
// sizes desktops ask for, so no image file has to ship beside the program.
#pragma once

class QIcon;
class QImage;

namespace corvane {

// The sizes the icon is drawn at for windows and for the desktop's theme.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon CorvaneIcon();
// The icon drawn on a transparent square of `size` pixels.
QImage CorvaneIconImage(int size);

}  // namespace corvane
