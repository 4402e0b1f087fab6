// The memory channel list: commands on ScratchDoc, committed by OK.
#include "editors/memory_list.h"

#include <cstdio>
#include <vector>

#include "document/file_state.h"
#include "editors/channel_clipboard.h"
#include "editors/channel_editor.h"
#include "editors/channel_editors.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/frequency.h"
#include "platform/main_owner.h"
#include "platform/resources/memory_list_controls.h"
#include "platform/ui.h"

namespace corvane {
namespace {

constexpr int kHelpMemoryList = 106;
constexpr int kScanLimitChannels = 4;  // L1, U1, L2, U2 end every list

constexpr const char* kFirstChannelRequired =
    "Memory channel 1 must always be programmed";
constexpr const char* kCancelQuestion =
    "Cancel all changes to memory channels?";
// The number filled in is the last regular channel, not the selected one: InsertBlank pushes that
// channel off the end.
constexpr const char* kInsertQuestion =
    "Memory channel %d is active and will be deleted\nProceed?";

// The mark is appended straight after the frequency and shares its column. Other modes give an
// empty string, so the frequency stands alone.
const char* ShiftMark(int mode) {
  switch (mode) {
    case kShiftMinus:
      return "-";
    case kShiftPlus:
      return "+";
    case kShiftSeparateTx:
      return "\xC2\xB1";  // plus-minus sign: a separate transmit frequency
    default:
      return "";
  }
}

// Modes outside 1 to 4 give an empty mark; MemoryListLine still writes the tab, so the columns
// after it keep their places.
const char* PageMark(int mode) {
  switch (mode) {
    case 1:
      return "P";
    case 2:
      return "TP";
    case 3:
      return "C";
    case 4:
      return "B";
    default:
      return "";
  }
}

const char* ToneMark(int mode) {
  switch (mode) {
    case 1:
      return "E";
    case 2:
      return "ED";
    default:
      return "";
  }
}

// With 59 channels per Side this gives 55, and with 39 in A/N mode it gives 35. InsertBlank and
// Delete shift channels only up to this one, so the scan limits behind it stay put.
int LastRegularChannel(const RadioDoc& doc) {
  return ChannelCount(doc) - kScanLimitChannels;
}

// Only Yes counts as consent; any other answer leaves things as they are.
bool Ask(DialogContext& dlg, const std::string& text) {
  return TheUi().MessageBox(&dlg, text, kProductName, Icon::kQuestion,
                            Buttons::kYesNo) == Answer::kYes;
}

}  // namespace

// Builds six columns separated by five tabs: label, frequency with shift mark, page, tone, skip
// and alpha tag. The text comes only from `doc`, so a line must be rebuilt after its channel
// changes.
std::string MemoryListLine(const RadioDoc& doc, Side side, int channel) {
  const std::string label = ChannelLabel(doc, side, channel);
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  // An unprogrammed channel shows its label alone, without tabs. Testing for null here also keeps
  // the record readers below from getting a null pointer.
  if (record == nullptr || !IsChannelProgrammed(doc, side, channel))
    return label;
  // A tag is read only in A/N mode and when the record has one; otherwise the last column is
  // empty.
  const std::string alpha = IsAlphaMode(doc) && HasAlphaTag(record)
                                ? ReadAlphaTag(doc, side, channel)
                                : std::string();
  std::string line = label;
  line += '\t';
  line += FormatFrequency(RxFrequency(record));
  line += ShiftMark(ShiftMode(record));
  line += '\t';
  line += PageMark(PageMode(record));
  line += '\t';
  line += ToneMark(ToneMode(record));
  line += '\t';
  line += SkipScan(record) ? "S" : "";
  line += '\t';
  line += alpha;
  return line;
}

// Replaces one line by removing it and inserting the new text at the same position. The handlers
// that call this select their line again afterwards.
void RefreshMemoryListLine(DialogContext& dlg, const RadioDoc& doc, Side side,
                           int channel) {
  const int pos = channel - 1;
  // Channels count from 1 and list positions from 0. A channel without a line in the list is
  // ignored.
  if (pos < 0 || pos >= dlg.EntryCount(kListChannels)) return;
  dlg.RemoveEntry(kListChannels, pos);
  dlg.InsertEntry(kListChannels, pos, MemoryListLine(doc, side, channel));
}

void DLGPROCLISTMEMORY::SetSideTitle(DialogContext& dlg) {
  char title[48];
  std::snprintf(title, sizeof title, "%s Memory Channels", SideName(side_));
  dlg.SetTitle(title);
}

// Rebuilds the whole list for the Side shown. Lines are added in channel order, so position is
// channel minus 1, which the other handlers depend on. A `select_channel` of 0 selects nothing; 5
// selects position 4.
void DLGPROCLISTMEMORY::Fill(DialogContext& dlg, int select_channel) {
  const RadioDoc& doc = ScratchDoc();
  dlg.SetRedraw(kListChannels, false);
  dlg.ResetList(kListChannels);
  const int count = ChannelCount(doc);
  for (int ch = 1; ch <= count; ++ch)
    dlg.AddEntry(kListChannels, MemoryListLine(doc, side_, ch));
  if (select_channel != 0) dlg.Select(kListChannels, select_channel - 1);
  dlg.SetRedraw(kListChannels, true);
}

void DLGPROCLISTMEMORY::OnInit(DialogContext& dlg) {
  dlg.CenterOverOwner();
  SetSideTitle(dlg);
  // Must come before Fill, which reads its lines from ScratchDoc.
  ScratchDoc() = CurrentDoc();
  dlg.SetTabStops(kListChannels,
                  std::vector<int>(std::begin(kMemoryListTabStops),
                                   std::end(kMemoryListTabStops)));
  Fill(dlg, 0);
  dlg.Enable(kButtonPaste, ChannelClipboard().count > 0);
}

void DLGPROCLISTMEMORY::OnCommand(DialogContext& dlg, int id, Notify code) {
  // List notifications are dealt with first, because the test below lets only clicks through and
  // would drop a double click.
  if (id == kListChannels) {
    if (code == Notify::kDoubleClicked) EditSelected(dlg);
    return;
  }
  if (code != Notify::kClicked) return;
  switch (id) {
    case kIdOk:  // "Edit", the default button: Enter on the list edits
      EditSelected(dlg);
      break;
    case kButtonMoveUp:
      MoveUp(dlg);
      break;
    case kButtonMoveDown:
      MoveDown(dlg);
      break;
    case kButtonClear:
      Clear(dlg);
      break;
    case kButtonInsertBlank:
      InsertBlank(dlg);
      break;
    case kButtonDelete:
      Delete(dlg);
      break;
    case kButtonCopyOne:
      CopyListChannels(dlg, side_, false);
      break;
    case kButtonCopyMany:
      CopyListChannels(dlg, side_, true);
      break;
    case kButtonPaste:
      PasteListChannels(dlg, side_);
      break;
    case kButtonOtherSide:
      OtherSide(dlg);
      break;
    // This button commits the edits; kIdOk above only opens the channel editor.
    case kButtonListOk:
      OnOk(dlg);
      break;
    case kIdCancel:
      OnCancel(dlg);
      break;
    case kIdHelp: {
      HelpRequest request;
      request.kind = HelpKind::kContext;
      request.context = kHelpMemoryList;
      TheUi().Help(request);
      break;
    }
    default:
      break;
  }
}

void DLGPROCLISTMEMORY::EditSelected(DialogContext& dlg) {
  const int sel = dlg.Selection(kListChannels);
  if (sel < 0 || sel >= ChannelCount(ScratchDoc())) {
    TheUi().Beep();
    return;
  }
  const int ch = sel + 1;
  // Only a positive result redraws the line; otherwise the list is left as it was.
  if (EditMemoryChannel(&dlg, side_, ch) > 0) {
    RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch);
    dlg.Select(kListChannels, sel);
  }
}

void DLGPROCLISTMEMORY::MoveUp(DialogContext& dlg) {
  const int sel = dlg.Selection(kListChannels);
  // Below 1 covers both no selection and the first line, which has nothing above it.
  if (sel < 1 || sel >= ChannelCount(ScratchDoc())) {
    TheUi().Beep();
    return;
  }
  const int ch = sel + 1;
  dlg.SetRedraw(kListChannels, false);
  SwapChannels(ScratchDoc(), side_, ch - 1, ch);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch - 1);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch);
  // The selection follows the moved channel, so repeated presses carry it further. From position
  // 4, channels 5 and 4 swap and position 3 is selected.
  dlg.Select(kListChannels, sel - 1);
  dlg.SetRedraw(kListChannels, true);
}

void DLGPROCLISTMEMORY::MoveDown(DialogContext& dlg) {
  const int sel = dlg.Selection(kListChannels);
  // The last line is refused as well, since ch + 1 would pass the end of the list.
  if (sel < 0 || sel >= ChannelCount(ScratchDoc()) - 1) {
    TheUi().Beep();
    return;
  }
  const int ch = sel + 1;
  dlg.SetRedraw(kListChannels, false);
  SwapChannels(ScratchDoc(), side_, ch, ch + 1);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch + 1);
  dlg.Select(kListChannels, sel + 1);
  dlg.SetRedraw(kListChannels, true);
}

void DLGPROCLISTMEMORY::Clear(DialogContext& dlg) {
  // Every line can be cleared, U2 included: the channel editor frees it too.
  const int sel = dlg.Selection(kListChannels);
  // Clearing leaves the other channels in their places; Delete is the command that closes the gap.
  if (sel < 0 || sel >= ChannelCount(ScratchDoc())) {
    TheUi().Beep();
    return;
  }
  const int ch = sel + 1;
  ClearChannel(ScratchDoc(), side_, ch);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch);
  dlg.Select(kListChannels, sel);
}

void DLGPROCLISTMEMORY::InsertBlank(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  const int sel = dlg.Selection(kListChannels);
  const int last = LastRegularChannel(doc);
  const int ch = sel + 1;
  // Scan limit lines are refused, as is an empty selection.
  if (sel < 0 || ch > last) {
    TheUi().Beep();
    return;
  }
  // Taken before Fill empties the list, so that the same part of it can be shown again afterwards.
  const int top = dlg.TopIndex(kListChannels);
  // The last regular channel is overwritten by the shift, so the question comes before anything
  // changes, and only if that channel is programmed.
  if (IsChannelProgrammed(doc, side_, last)) {
    char question[96];
    std::snprintf(question, sizeof question, kInsertQuestion, last);
    if (!Ask(dlg, question)) return;
  }
  // Runs downwards so that each channel is copied before it is overwritten. With last 55 and ch
  // 53, 54 goes to 55 and 53 to 54, then 53 is cleared. If ch is the last, nothing shifts and it
  // is just cleared.
  for (int k = last; k > ch; --k) CopyChannel(doc, side_, k, k - 1);
  ClearChannel(doc, side_, ch);
  Fill(dlg, ch);
  dlg.SetTopIndex(kListChannels, top);
}

void DLGPROCLISTMEMORY::Delete(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  const int sel = dlg.Selection(kListChannels);
  const int last = LastRegularChannel(doc);
  const int ch = sel + 1;
  if (sel < 0 || ch > last) {
    TheUi().Beep();
    return;
  }
  const int top = dlg.TopIndex(kListChannels);
  // Runs upwards, the reverse of InsertBlank: with last 55 and ch 53, 54 goes to 53 and 55 to 54.
  // Clearing 55 then removes the leftover duplicate.
  for (int k = ch; k < last; ++k) CopyChannel(doc, side_, k, k + 1);
  ClearChannel(doc, side_, last);
  Fill(dlg, ch);
  dlg.SetTopIndex(kListChannels, top);
}

void DLGPROCLISTMEMORY::OtherSide(DialogContext& dlg) {
  // The qualifier is needed because this method's name hides the free function. Edits to the Side
  // being left stay in ScratchDoc.
  side_ = corvane::OtherSide(side_);
  SetSideTitle(dlg);
  Fill(dlg, 0);
}

// On failure this also changes the display: it switches to the failing Side, so the message and
// the selected line refer to the channel that is missing.
bool DLGPROCLISTMEMORY::CheckFirstChannel(DialogContext& dlg, Side side) {
  if (IsChannelProgrammed(ScratchDoc(), side, 1)) return true;
  if (side != side_) {
    side_ = side;
    SetSideTitle(dlg);
    Fill(dlg, 0);
  }
  TheUi().MessageBox(&dlg, kFirstChannelRequired, kProductName, Icon::kError,
                     Buttons::kOk);
  dlg.Select(kListChannels, 0);
  dlg.Focus(kListChannels);
  return false;
}

void DLGPROCLISTMEMORY::OnOk(DialogContext& dlg) {
  // Both Sides may have been edited in this visit, and the radio falls back
  // to channel 1 on either: the Side shown is checked first, then the other.
  if (!CheckFirstChannel(dlg, side_)) return;
  // A first check that passes leaves side_ unchanged, so this really is the other Side.
  if (!CheckFirstChannel(dlg, corvane::OtherSide(side_))) return;
  RadioDoc& scratch = ScratchDoc();
  // Comparing whole documents means that edits which cancel out do not set ModifiedFlag.
  if (scratch != CurrentDoc()) {
    // Done on the scratch copy before the assignment, so CurrentDoc receives the refreshed
    // operating channels together with the edits.
    RefreshOperatingChannels(scratch);
    CurrentDoc() = scratch;
    Files().ModifiedFlag = true;
  }
  dlg.End(0);
}

void DLGPROCLISTMEMORY::OnCancel(DialogContext& dlg) {
  // Without differences the dialog closes unasked. Answering No keeps it open with the edits
  // intact.
  if (ScratchDoc() != CurrentDoc() && !Ask(dlg, kCancelQuestion)) return;
  dlg.End(-1);
}

// `side` is only the Side shown first. The dialog's result is not needed, since OnOk has already
// written CurrentDoc by the time it ends the dialog.
void ShowMemoryList(Side side) {
  ScratchDoc() = CurrentDoc();
  DLGPROCLISTMEMORY proc(side);
  TheUi().RunDialog(MainOwner(), "DlgListMemory", proc);
}

}  // namespace corvane
