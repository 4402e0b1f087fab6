// Tells a screen reader a short text that comes from away from the focus
// ("Selected: 1" after a filter, "Undone: Merge" after Ctrl+Z). Qt's bridge
// reports a changed name or description with the object in place of the
// text, which Orca cannot speak; what it does speak is a notification that
// appears. The announcer is such a notification: an empty, one-pixel text of
// the window, shown anew with each text.
#pragma once

#include <QString>

class QWidget;

namespace corvane {

void AnnounceInWindow(QWidget* window, const QString& text);

// Installs the accessible interface that presents the announcer as a
// notification; once per run, before the first announcement.
void InstallAnnouncerAccessible();

}  // namespace corvane
