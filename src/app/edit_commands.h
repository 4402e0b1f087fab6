// The Edit menu: Undo and Redo over the history of CurrentDoc.
#pragma once

namespace corvane {

// Takes back the last change (a pending panel change first becomes one).
void UndoCommand();
// Makes the last change taken back again.
void RedoCommand();

// Sets the texts and states of Undo and Redo from the history and from
// what the panel holds that is not stored yet.
void RefreshEditMenu();
// Keeps the Edit menu up to date while the user edits the panel.
void ConnectEditMenu();

}  // namespace corvane
