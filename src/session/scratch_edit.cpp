#include "session/scratch_edit.h"

#include "session/document_history.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {

int ScratchEdit(const std::function<int(RadioDoc&)>& editor,
                const std::function<void(RadioDoc&)>& before_commit) {
  RadioDoc& scratch = ScratchDoc();
  scratch = CurrentDoc();
  const int result = editor(scratch);
  // Only OK commits, and only a real change marks the document modified:
  // opening an editor and pressing OK without touching anything is no edit.
  if (result == 0 && scratch != CurrentDoc()) {
    if (before_commit) before_commit(scratch);
    CurrentDoc() = scratch;
    Files().ModifiedFlag = true;
    RecordChange();  // one undo step for the whole commit
  }
  return result;
}

}  // namespace corvane
