// The "Compare" window: the difference of two images or documents, one
// line per difference in a list that is read line by line (a screen reader
// hears each as the arrow keys reach it), with Copy and Save as Text. The
// window can be made larger to show long lines.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/translation.h"

namespace corvane {

inline constexpr const char* kCompareDialog = "DlgCompare";
const DialogResource& DlgCompare();

inline constexpr int kCompareHeadingId = 101;  // static: what is compared
inline constexpr int kCompareLinesId = 102;    // list box of the lines
inline constexpr int kCompareCopyId = 103;
inline constexpr int kCompareSaveId = 104;

inline constexpr const char* kSaveCompareTitle =
    TrLater("Save Comparison as Text");
inline constexpr const char* kCannotSaveText =
    TrLater("Cannot create file:\n%s");

class DLGPROCCOMPARE : public DialogProc {
 public:
  DLGPROCCOMPARE(std::string heading, std::vector<std::string> lines);
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

 private:
  // The heading and the lines, as the clipboard and the text file get them.
  std::string Text() const;
  void SaveAsText(DialogContext& dlg);

  std::string heading_;
  std::vector<std::string> lines_;
};

// Shows `lines` under `heading` in the Compare window over `owner`.
void ShowComparison(Window* owner, const std::string& heading,
                    const std::vector<std::string>& lines);

}  // namespace corvane
