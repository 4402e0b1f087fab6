// The main settings panel DlgMain: the radio-wide settings of CurrentDoc.
#pragma once

#include <functional>

#include "platform/dialog.h"

namespace corvane {

// Sets every panel control from CurrentDoc.
void RefreshMainPanel();
// Copies every panel control into CurrentDoc where it differs, setting
// ModifiedFlag for each change; what it wrote is one undo step, "Settings".
void StoreMainPanel();
// Whether StoreMainPanel would change CurrentDoc now (nothing is written).
bool PanelHasPendingChanges();
// Switches the radio between 59 and 39 channels per Side; a switch made is
// one undo step.
void ToggleAlphaNumericMode();
// Called after the user changed a panel control (the A/N switch included),
// so that the window can show whether there is something to undo.
void SetPanelEditHandler(std::function<void()> handler);

// The panel's procedure; the application shell creates the panel with it.
// The panel registers itself when it initialises; RefreshMainPanel and
// StoreMainPanel do nothing while no panel is registered.
DialogProc& MainPanelProc();
// Forgets the panel, once its window is gone (end of the run, end of a test).
void DetachMainPanel();

}  // namespace corvane
