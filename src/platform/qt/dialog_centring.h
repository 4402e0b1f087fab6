// Where a dialog goes when it is centred over its owner's client area.
#pragma once

#include "platform/dialog.h"

namespace corvane {

// Top-left corner, in screen coordinates, of a dialog of outer size `dialog`
// centred over a client area of `client` size whose top-left corner is at
// `client_origin`: the centre is the corner plus half the client size, the
// dialog's corner lies half its own size up and left of it (integer halves,
// rounded towards zero), and a negative coordinate becomes 0. Nothing keeps
// the dialog from reaching past the right or bottom edge of the screen.
Point CenteredDialogOrigin(Point client_origin, Size client, Size dialog);

}  // namespace corvane
