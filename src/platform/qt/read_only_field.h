// Edit fields the program switches off stay reachable: read-only and shown
// as not editable, but still in the Tab order, so that a screen reader can
// read what they hold (the computed transmit frequency, for one).
#pragma once

class QLineEdit;

namespace corvane {

void SetFieldEditable(QLineEdit* edit, bool editable);
// False for a field switched off by SetFieldEditable.
bool IsFieldEditable(const QLineEdit* edit);

}  // namespace corvane
