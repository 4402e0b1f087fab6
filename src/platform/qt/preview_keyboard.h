// Qt's print preview made usable from the keyboard and with a screen
// reader: its toolbar buttons take part in the Tab order and are named,
// its commands have keys (Ctrl+P, Ctrl+plus and minus, Page Up and Down,
// Home and End), the zoom box and page number are named, and the page
// number tells how many pages there are.
#pragma once

class QPrintPreviewDialog;

namespace corvane {

void MakePreviewKeyboardFriendly(QPrintPreviewDialog& dialog);

}  // namespace corvane
