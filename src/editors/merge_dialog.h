// "&Merge from...": the source file, and the dialog DlgMergeMem that
// filters its memories and places them on one Side of CurrentDoc.
#pragma once

#include <string>
#include <utility>

#include "document/merge_source.h"
#include "model/merge_memories.h"
#include "model/side.h"
#include "platform/dialog.h"
#include "session/merge_choices.h"

namespace corvane {

inline constexpr int kStaticRadioType = 101;
inline constexpr int kStaticAvailable = 102;
inline constexpr int kStaticSelected = 103;
inline constexpr int kEditCommentKey = 104;
inline constexpr int kCheckUseKey = 105;
inline constexpr int kCheckOnlyHam = 106;
inline constexpr int kEditStartChannel = 107;
inline constexpr int kCheckOverwrite = 108;
inline constexpr int kCheckLeftBank = 109;
inline constexpr int kCheckVhf = 110;
inline constexpr int kCheckUhf = 111;

// The comment key field takes 31 characters; 30 of them are kept.
inline constexpr int kCommentKeyFieldChars = 31;
inline constexpr int kCommentKeyKeptChars = 30;

const DialogResource& DlgMergeMem();

// What a merge wrote: how many channels, on which Side, from which channel.
struct MergeWritten {
  int channels = 0;
  Side side = Side::kLeft;
  int start = 1;
};

class DLGPROCMERGEMEM : public DialogProc {
 public:
  // `source_type` is the type shown for the source, in the operator's
  // language; empty for the radio name of its header.
  explicit DLGPROCMERGEMEM(const MergeSource& source,
                           std::string source_type = std::string())
      : source_(source), source_type_(std::move(source_type)) {}
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

  MergeWritten written;  // after OK: what was merged

 private:
  void ShowSelected(DialogContext& dlg);
  void OnOk(DialogContext& dlg);

  const MergeSource& source_;
  std::string source_type_;
  MergeCounts counts_;
};

// The status line after a merge or an import: "Merged 7 channels into the
// Left Side from channel 2" (`verb` "Merged" or "Imported").
std::string MergedStatus(const char* verb, const MergeWritten& written);

// Runs DlgMergeMem over `owner` with `source` (a loaded file, or a document
// built in memory, whose type the dialog shows as `source_type` when given);
// 0 when it merged, -1 otherwise. What was written goes to `written` when
// given.
int RunMergeDialog(Window* owner, const MergeSource& source,
                   MergeWritten* written = nullptr,
                   const std::string& source_type = std::string());

// Command 113: asks for the file, loads it and runs the dialog.
void MergeFromFileCommand();

}  // namespace corvane
