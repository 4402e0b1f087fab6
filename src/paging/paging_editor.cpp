#include "paging/paging_editor.h"

#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/scratch_edit.h"

namespace corvane {
namespace {

constexpr const char* kInputErrorCaption = TrLater("Input Error");

}  // namespace

void PagingEditorProc::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code == Notify::kClicked) {
    switch (id) {
      case kIdOk:
        OnOk(dlg);
        return;
      case kIdCancel:
        dlg.End(-1);
        return;
      case kIdHelp:
        TheUi().Help({HelpKind::kContext, help_context_});
        return;
      default:
        break;
    }
  }
  OnControl(dlg, id, code);
}

void ShowInputError(DialogContext& dlg, const std::string& text, int focus,
                    const std::string& field) {
  // The field refused is named on a line of its own below the message.
  // The field's name is the one its resource gives it, in the catalog too.
  TheUi().MessageBox(&dlg, Tr(text) + "\n" + Tr(field), kInputErrorCaption,
                     Icon::kError, Buttons::kOk);
  dlg.Focus(focus);
}

bool RunPagingEditor(const DialogResource& resource, PagingEditorProc& proc) {
  return ScratchEdit([&](RadioDoc&) {
           return TheUi().RunDialog(MainOwner(), resource, proc);
         }) == 0;
}

}  // namespace corvane
