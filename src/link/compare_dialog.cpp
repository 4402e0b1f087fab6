/*
 * Shows a comparison as a heading over a list of lines, and lets the operator copy it or save it
 * as text. ShowComparison hands copies of both to the dialog procedure, whose constructor passes
 * them through VisibleText once; the list, the clipboard and the file then all draw on the same
 * converted strings. Copying and saving go through Text() and leave the dialog open.
 */
#include "link/compare_dialog.h"

#include <utility>

#include "document/file_io.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "platform/help_contexts.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/document_files.h"

namespace corvane {

const DialogResource& DlgCompare() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = kCompareDialog;
    r.caption = "Compare";
    r.resizable = true;
    r.controls = {
        Static(kCompareHeadingId, "Comparison", {0, 0, 1, 4}),
        ListBox(kCompareLinesId, "Differences", {1, 0, 1, 4}),
        Button(kCompareCopyId, "&Copy", {2, 0}),
        Button(kCompareSaveId, "Save as &Text...", {2, 1}),
        Button(kIdHelp, "Help", {2, 2}),
        DefaultButton(kIdCancel, "Close", {2, 3}),
    };
    return r;
  }();
  return resource;
}

DLGPROCCOMPARE::DLGPROCCOMPARE(std::string heading,
                               std::vector<std::string> lines)
    : heading_(std::move(heading)), lines_(std::move(lines)) {
  // What came from a file is shown, never obeyed: no line can hide another.
  heading_ = VisibleText(heading_);
  for (std::string& line : lines_) line = VisibleText(line);
}

void DLGPROCCOMPARE::OnInit(DialogContext& dlg) {
  dlg.SetItemText(kCompareHeadingId, heading_);
  dlg.ResetList(kCompareLinesId);
  for (const std::string& line : lines_) dlg.AddEntry(kCompareLinesId, line);
  // With no lines there is no entry 0 to select.
  if (!lines_.empty()) dlg.Select(kCompareLinesId, 0);
  dlg.Focus(kCompareLinesId);
}

// Every line ends in a line feed, the last one too: heading "A:" with lines "x" and "y" gives
// "A:\nx\ny\n", and an empty list gives just the heading and its line feed.
std::string DLGPROCCOMPARE::Text() const {
  std::string text = heading_ + "\n";
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

void DLGPROCCOMPARE::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (code != Notify::kClicked) return;
  switch (id) {
    case kCompareCopyId:
      TheUi().CopyText(Text());
      break;
    case kCompareSaveId:
      SaveAsText(dlg);
      break;
    case kIdHelp:
      TheUi().Help({HelpKind::kContext, kHelpCompare});
      break;
    // The Close button carries this id. ShowComparison does not look at the -1.
    case kIdCancel:
      dlg.End(-1);
      break;
    default:
      break;
  }
}

void DLGPROCCOMPARE::SaveAsText(DialogContext& dlg) {
  FileDialogRequest request =
      DataFileRequest(kSaveCompareTitle,
                      {{TrLater("Text Files (*.txt)"), "*.txt"},
                       {TrLater("All files (*.*)"), "*.*"}},
                      "txt");
  request.confirm_overwrite = true;
  const std::optional<FileChoice> choice =
      TheUi().SaveFileDialog(&dlg, request);
  if (!choice) return;
  const std::string text = Text();
  std::string reason;
  if (ReplaceFileContents(choice->path,
                          reinterpret_cast<const std::uint8_t*>(text.data()),
                          text.size(), &reason) == ReplaceResult::kDone)
    return;
  // A failed write names the path and the reason and returns to the open dialog, so the operator
  // can still copy the text or choose another place.
  TheUi().MessageBox(&dlg, WithReason(kCannotSaveText, choice->path, reason),
                     kProductName, Icon::kError, Buttons::kOk);
}

void ShowComparison(Window* owner, const std::string& heading,
                    const std::vector<std::string>& lines) {
  DLGPROCCOMPARE proc(heading, lines);
  TheUi().RunDialog(owner, DlgCompare(), proc);
}

}  // namespace corvane
