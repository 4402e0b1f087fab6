// "&Merge from...": the source file, and the dialog DlgMergeMem that
// filters its memories and places them on one Side of CurrentDoc.
#pragma once

#include <string>

#include "document/merge_source.h"
#include "model/merge_memories.h"
#include "platform/dialog.h"
#include "session/merge_choices.h"

namespace corvane {

class DLGPROCMERGEMEM : public DialogProc {
 public:
  explicit DLGPROCMERGEMEM(const MergeSource& source) : source_(source) {}
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

 private:
  void ShowSelected(DialogContext& dlg);
  void OnOk(DialogContext& dlg);

  const MergeSource& source_;
  MergeCounts counts_;
};

// Runs DlgMergeMem over `owner` with `source` (a loaded file, or a document
// built in memory); 0 when it merged, -1 otherwise.
int RunMergeDialog(Window* owner, const MergeSource& source);

// Command 113: asks for the file, loads it and runs the dialog.
void MergeFromFileCommand();

}  // namespace corvane
