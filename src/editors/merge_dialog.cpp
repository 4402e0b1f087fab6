// DlgMergeMem: the merge of memories from another radio data file; its
// procedure filters the source's memories and places them on one Side of
// CurrentDoc.
#include "editors/merge_dialog.h"

#include <optional>

#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "editors/field_number.h"
#include "model/frequency.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/band_limits.h"
#include "session/document_files.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

// Texts and boxes that no procedure addresses.
constexpr int kLabelAvailable = kLayoutIdBase + 1;
constexpr int kLabelSelected = kLayoutIdBase + 2;
// The number is also handed to the controls inside the box, whose grid positions start again at
// {0, 0} within it.
constexpr int kGroupFilter = kLayoutIdBase + 3;
constexpr int kGroupTarget = kLayoutIdBase + 4;

// The radio type and the two zero counts are only starting texts; OnInit replaces them before the
// operator works with the dialog.
DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgMergeMem";
  dlg.caption = "Merge Memories";
  dlg.centred = true;
  dlg.controls = {
      Static(kStaticRadioType, "Radio Type: Yaesu FT-51", {0, 0, 1, 2}),
      Static(kLabelAvailable, "Available memories:", {1, 0}),
      Named(Static(kStaticAvailable, "0", {1, 1}), "Available memories"),
      Static(kLabelSelected, "Selected:", {2, 0}),
      Named(Static(kStaticSelected, "0", {2, 1}), "Selected"),

      GroupBox(kGroupFilter, " Select ", {3, 0, 1, 2}),
      Edit(kEditCommentKey, "Comment &key", {0, 0, 1, 2}, kCommentKeyFieldChars,
           kGroupFilter),
      CheckBox(kCheckUseKey, "Use Ke&y", {1, 0}, kGroupFilter),
      CheckBox(kCheckOnlyHam, "Only &ham frequencies", {1, 1}, kGroupFilter),
      CheckBox(kCheckVhf, "&VHF", {2, 0}, kGroupFilter),
      CheckBox(kCheckUhf, "&UHF", {2, 1}, kGroupFilter),

      GroupBox(kGroupTarget, " Merge into ", {4, 0, 1, 2}),
      Edit(kEditStartChannel, "&Starting memory channel", {0, 0, 1, 2}, 0,
           kGroupTarget),
      CheckBox(kCheckLeftBank, "&Left bank", {1, 0}, kGroupTarget),
      CheckBox(kCheckOverwrite, "&Overwrite existing memories", {1, 1},
               kGroupTarget),

      DefaultButton(kIdOk, "OK", {0, 2}),
      Button(kIdCancel, "Cancel", {1, 2}),
      Button(kIdHelp, "Help", {2, 2}),
  };
  return dlg;
}

constexpr const char* kMergeFileTitle = TrLater("Radio File for Merge");

// Merge messages are owned by the main window, as the load's are.
void ShowError(Window* owner, const std::string& text) {
  TheUi().MessageBox(owner, text, kProductName, Icon::kError, Buttons::kOk);
}

}  // namespace

const DialogResource& DlgMergeMem() {
  static const DialogResource resource = Build();
  return resource;
}

// The filter, key, Side and overwrite choice are taken from MergeSettings as they were left. The
// starting channel is not: it is worked out anew from CurrentDoc and the Side at each opening.
void DLGPROCMERGEMEM::OnInit(DialogContext& dlg) {
  MergeSettingsState& settings = MergeSettings();
  // The upper-case key is derived before counting, since the count is given the filter that holds
  // it.
  settings.filter.key_upper = UpperCaseKey(settings.key);
  counts_ = CountMergeEntries(source_, settings.filter, BandLimits());
  dlg.SetItemText(kStaticSelected, std::to_string(counts_.selected));
  settings.placement.start =
      DefaultStartChannel(CurrentDoc(), settings.placement.side);

  // The name comes from the file as it stands: shown without control
  // characters.
  dlg.SetItemText(
      kStaticRadioType,
      TrFormat("Radio Type: %s", source_type_.empty()
                                     ? VisibleText(source_.RadioName())
                                     : source_type_));
  dlg.SetItemText(kStaticAvailable, std::to_string(counts_.available));
  dlg.SetItemText(kEditCommentKey, settings.key);
  dlg.SetChecked(kCheckUseKey, settings.filter.use_key);
  dlg.SetChecked(kCheckOnlyHam, settings.filter.only_ham);
  dlg.SetChecked(kCheckVhf, settings.filter.vhf);
  dlg.SetChecked(kCheckUhf, settings.filter.uhf);
  dlg.SetItemText(kEditStartChannel, std::to_string(settings.placement.start));
  dlg.SetChecked(kCheckOverwrite, settings.placement.overwrite);
  dlg.SetChecked(kCheckLeftBank, settings.placement.side == Side::kLeft);
}

// Also keeps counts_ in step with the filter, which OnOk relies on: it checks and reports
// counts_.selected without counting again.
void DLGPROCMERGEMEM::ShowSelected(DialogContext& dlg) {
  counts_ = CountMergeEntries(source_, MergeSettings().filter, BandLimits());
  dlg.SetItemText(kStaticSelected, std::to_string(counts_.selected));
}

void DLGPROCMERGEMEM::OnCommand(DialogContext& dlg, int id, Notify code) {
  // A reference into MergeSettings, so filter changes are stored as they are made and stay there
  // even when the dialog is cancelled.
  MergeFilter& filter = MergeSettings().filter;
  if (id == kEditCommentKey) {
    if (code != Notify::kEditChanged) return;
    MergeSettings().key = dlg.ItemText(kEditCommentKey, kCommentKeyKeptChars);
    filter.key_upper = UpperCaseKey(MergeSettings().key);
    // The count is refreshed only while the key is in use, but key_upper is updated on every edit,
    // so ticking the key box later counts with the current text.
    if (filter.use_key) ShowSelected(dlg);
    return;
  }
  if (code != Notify::kClicked) return;
  switch (id) {
    // Whichever of the three boxes was clicked, all three are read again, so the filter matches
    // what is shown.
    case kCheckOnlyHam:
    case kCheckVhf:
    case kCheckUhf:
      filter.only_ham = dlg.IsChecked(kCheckOnlyHam);
      filter.vhf = dlg.IsChecked(kCheckVhf);
      filter.uhf = dlg.IsChecked(kCheckUhf);
      ShowSelected(dlg);
      break;
    case kCheckUseKey:
      filter.use_key = dlg.IsChecked(kCheckUseKey);
      ShowSelected(dlg);
      break;
    case kIdOk:
      OnOk(dlg);
      break;
    case kIdCancel:
      dlg.End(-1);
      break;
    case kIdHelp:
      TheUi().Help({HelpKind::kContext, kHelpMerge});
      break;
    default:
      break;
  }
}

// The start channel, Side and overwrite box are read only here; OnCommand does not follow them
// while the operator changes them.
void DLGPROCMERGEMEM::OnOk(DialogContext& dlg) {
  MergeSettingsState& settings = MergeSettings();
  MergePlacement& placement = settings.placement;
  placement.start = UnsignedFieldNumber(dlg.ItemText(kEditStartChannel));
  placement.side = dlg.IsChecked(kCheckLeftBank) ? Side::kLeft : Side::kRight;

  RadioDoc& doc = CurrentDoc();
  // The check runs on a copy carrying the overwrite box as it stands. The stored overwrite choice
  // changes only when the merge goes ahead or cannot fit, while start and Side are already stored
  // by now.
  MergePlacement checked = placement;
  checked.overwrite = dlg.IsChecked(kCheckOverwrite);
  const MergeCheck check = CheckMerge(doc, counts_.selected, checked);
  switch (check) {
    case MergeCheck::kIllegalStart:
      ShowError(MainOwner(),
                MergeCheckMessage(check, doc, counts_.selected, checked));
      // The dialog stays open with the focus on the field to correct.
      dlg.Focus(kEditStartChannel);
      return;
    case MergeCheck::kNothingSelected:
      TheUi().MessageBox(MainOwner(), kNothingSelectedText, kProductName,
                         Icon::kInformation, Buttons::kOk);
      // With nothing to merge the dialog closes as if cancelled, and CurrentDoc is untouched.
      dlg.End(-1);
      return;
    case MergeCheck::kCannotFit:
      // The dialog stays open here, so the operator can choose another start, Side, filter or
      // overwrite setting and press OK again.
      placement.overwrite = checked.overwrite;
      ShowError(MainOwner(),
                MergeCheckMessage(check, doc, counts_.selected, checked));
      return;
    case MergeCheck::kOk:
      break;
  }
  placement.overwrite = checked.overwrite;
  // Gets the same source, filter and band limits as the count, so what is written agrees with the
  // number that was checked. It writes straight into CurrentDoc, without a working copy, which is
  // why the checks above must all come first.
  WriteMerge(source_, doc, settings.filter, placement, BandLimits());
  // Set by hand because the merge goes directly into the open document.
  Files().ModifiedFlag = true;
  // Filled before the dialog ends, because RunMergeDialog copies it out as soon as the dialog has
  // returned 0.
  written = {counts_.selected, placement.side, placement.start};
  dlg.End(0);
}

// The channel count both picks the singular or plural text and appears in it: 1 gives "1 channel",
// 7 gives "7 channels". The numbered placeholders let a translation put verb, count, Side and
// start in another order.
std::string MergedStatus(const char* verb, const MergeWritten& written) {
  return TrFormatPlural(
      static_cast<unsigned long>(written.channels),
      "%1$s %2$d channel into the %3$s Side from channel %4$d",
      "%1$s %2$d channels into the %3$s Side from channel %4$d", Tr(verb),
      written.channels, Tr(SideName(written.side)), written.start);
}

// `source` is held by reference for the whole run, so it must outlive this call.
int RunMergeDialog(Window* owner, const MergeSource& source,
                   MergeWritten* written, const std::string& source_type) {
  DLGPROCMERGEMEM proc(source, source_type);
  // Every result other than 0 becomes -1, and `written` then keeps whatever the caller had in it.
  if (TheUi().RunDialog(owner, DlgMergeMem(), proc) != 0) return -1;
  if (written != nullptr) *written = proc.written;
  return 0;
}

void MergeFromFileCommand() {
  Window* owner = MainOwner();
  FileDialogRequest request = RadioFileRequest(kMergeFileTitle);
  request.must_exist = true;
  const std::optional<FileChoice> choice =
      TheUi().OpenFileDialog(owner, request);
  // Leaving the file dialog without a choice ends the command silently; a file that cannot be read
  // ends it with the loader's message.
  if (!choice) return;
  // The source lives until the dialog has closed.
  MergeSource source;
  const MergeSourceResult loaded = ReadMergeSource(source, choice->path);
  if (!loaded.ok()) {
    ShowError(owner, loaded.message);
    return;
  }
  MergeWritten written;
  // The status line appears only after a merge; a cancelled dialog leaves it alone.
  if (RunMergeDialog(owner, source, &written) == 0)
    ShowStatus(MergedStatus(TrLater("Merged"), written));
}

}  // namespace corvane
