// What the paging and autodial editors share: the OK, Cancel and Help
// buttons, the input error message and the run on a working copy.
#pragma once

#include <string>

#include "platform/dialog.h"

namespace corvane {

class PagingEditorProc : public DialogProc {
 public:
  explicit PagingEditorProc(int help_context) : help_context_(help_context) {}

  // OK runs OnOk, Cancel ends with -1, Help opens the editor's topic; every
  // other control goes to OnControl.
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

 protected:
  // Validates and stores the fields into ScratchDoc; ends the dialog with 0
  // when every field passed.
  virtual void OnOk(DialogContext& dlg) = 0;
  virtual void OnControl(DialogContext& /*dlg*/, int /*id*/, Notify /*code*/) {}

 private:
  int help_context_;
};

// Shows `text` as an input error owned by the dialog and puts the keyboard
// focus on the control `focus`, which holds the refused entry.
void ShowInputError(DialogContext& dlg, const std::string& text, int focus,
                    const std::string& field);

// Runs the dialog `resource` with `proc` on a working copy of CurrentDoc
// over the main window; OK commits the copy when some byte changed. True
// for OK.
bool RunPagingEditor(const DialogResource& resource, PagingEditorProc& proc);

}  // namespace corvane
