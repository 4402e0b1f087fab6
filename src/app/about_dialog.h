// The About box (DlgAbout): product name and version.
#pragma once

#include "platform/dialog_resource.h"

namespace corvane {

// The version field; the About box replaces the text with the program's.
inline constexpr int kIdVersion = 101;

const DialogResource& DlgAbout();

// Runs DlgAbout over the main window; 0 for OK, -1 when closed.
int ShowAboutBox();

}  // namespace corvane
