// The About box: product name and version.
#pragma once

namespace corvane {

// Runs DlgAbout over the main window; 0 for OK, -1 when closed.
int ShowAboutBox();

}  // namespace corvane
