// The program's icon: a dual-band hand-held with its antenna, drawn at the
// sizes desktops ask for, so no image file has to ship beside the program.
#pragma once

class QIcon;

namespace corvane {

QIcon CorvaneIcon();

}  // namespace corvane
