// The main settings panel DlgMain: the radio-wide settings of CurrentDoc.
#pragma once

#include "platform/dialog.h"

namespace corvane {

// Sets every panel control from CurrentDoc.
void RefreshMainPanel();
// Copies every panel control into CurrentDoc where it differs, setting
// ModifiedFlag for each change.
void StoreMainPanel();
// Switches the radio between 59 and 39 channels per Side.
void ToggleAlphaNumericMode();

// The panel's procedure; the application shell creates the panel with it.
// The panel registers itself when it initialises; RefreshMainPanel and
// StoreMainPanel do nothing while no panel is registered.
DialogProc& MainPanelProc();
// Forgets the panel, once its window is gone (end of the run, end of a test).
void DetachMainPanel();

}  // namespace corvane
