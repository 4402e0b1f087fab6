// DlgListMemory: the memory channels of one Side, one line each, with the
// list commands beside them; its procedure runs them on ScratchDoc, and OK
// commits them.
#include "editors/memory_list_dialog.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "editors/channel_clipboard.h"
#include "editors/channel_editor_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/frequency.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/document_history.h"
#include "session/documents.h"
#include "session/scratch_edit.h"

namespace corvane {
namespace {

// The button labelled Edit carries kIdOk, so Enter edits the selected line. The button that closes
// and commits has its own number, kButtonListOk; giving it kIdOk would turn Enter on the list into
// a commit.
DialogResource Build() {
  DialogResource dlg;
  dlg.name = "DlgListMemory";
  dlg.caption = "Memory Channels";
  dlg.centred = true;
  dlg.controls = {
      Static(kLayoutIdBase + 1, "#     Frequency    Pg  PL  Sk  Alpha", {0, 0}),
      ListBox(kListChannels, "Memory channels", {1, 0, 7, 1}),
      // Two columns of buttons beside the list.
      Button(kButtonListOk, "OK", {1, 1}),
      Button(kIdCancel, "Cancel", {1, 2}),
      DefaultButton(kIdOk, "Edit", {2, 1}),
      Button(kIdHelp, "Help", {2, 2}),
      Button(kButtonMoveUp, "Move &Up", {3, 1}),
      Button(kButtonMoveDown, "Move &Down", {3, 2}),
      Button(kButtonClear, "Clear", {4, 1}),
      Button(kButtonInsertBlank, "Insert Blank", {4, 2}),
      Button(kButtonDelete, "Delete", {5, 1}),
      Button(kButtonOtherSide, "Other Side", {5, 2}),
      Button(kButtonCopyOne, "&Copy 1", {6, 1}),
      Button(kButtonPaste, "&Paste", {6, 2}),
      Button(kButtonCopyMany, "Copy...", {7, 1}),
  };
  return dlg;
}

constexpr const char* kCancelQuestion =
    TrLater("Cancel all changes to memory channels?");

// Column marks indexed by the record field; other values show nothing. A
// separate transmit frequency is marked with the plus-minus sign.
constexpr const char* kShiftMarks[] = {"", "-", "+", "\xC2\xB1"};
constexpr const char* kPageMarks[] = {"", "P", "TP", "C", "B"};
constexpr const char* kToneMarks[] = {"", "E", "ED"};
// The same marks as a screen reader says them.
constexpr const char* kShiftWords[] = {"", TrLater("minus shift"),
                                       TrLater("plus shift"),
                                       TrLater("separate transmit")};
// Runs index for index with kPageMarks: value 2 shows "TP" on the line and is spoken as "trigger
// page". An entry added to one table needs its partner in the other, or the line and its spoken
// name disagree.
constexpr const char* kPageWords[] = {"", TrLater("page"),
                                      TrLater("trigger page"), TrLater("code"),
                                      TrLater("CTCSS bell")};
constexpr const char* kToneWords[] = {"", TrLater("tone encode"),
                                      TrLater("tone encode and decode")};

// N is deduced from the table passed in, so each table brings its own limit. kToneMarks has three
// entries, so 2 gives "ED", while 3 or -1 gives the empty string instead of reading outside the
// array.
template <std::size_t N>
const char* Mark(const char* const (&marks)[N], int value) {
  return value >= 0 && value < static_cast<int>(N) ? marks[value] : "";
}

// What each list command that changes channels is called in its undo step
// ("Delete Left Memory Channel 7"), on either Side; the list line is the
// channel it acted on.
struct ListVerb {
  // The control that started the command, which need not be a button: a double click on the list
  // arrives as kListChannels and has the same wording as Edit.
  int id;
  const char* left;
  const char* right;
};
// Being in this table is what makes RunCommand compare the working copy before and after. Copy,
// Other Side, OK, Cancel and Help are absent and run without that. A new command that changes
// ScratchDoc needs a row here, or RunCommand describes no undo step for it.
constexpr ListVerb kListVerbs[] = {
    {kIdOk, TrLater("Edit Left Memory Channel %s"),
     TrLater("Edit Right Memory Channel %s")},
    {kListChannels, TrLater("Edit Left Memory Channel %s"),
     TrLater("Edit Right Memory Channel %s")},
    {kButtonMoveUp, TrLater("Move Left Memory Channel %s"),
     TrLater("Move Right Memory Channel %s")},
    {kButtonMoveDown, TrLater("Move Left Memory Channel %s"),
     TrLater("Move Right Memory Channel %s")},
    {kButtonClear, TrLater("Clear Left Memory Channel %s"),
     TrLater("Clear Right Memory Channel %s")},
    {kButtonInsertBlank, TrLater("Insert Blank Left Memory Channel %s"),
     TrLater("Insert Blank Right Memory Channel %s")},
    {kButtonDelete, TrLater("Delete Left Memory Channel %s"),
     TrLater("Delete Right Memory Channel %s")},
    {kButtonPaste, TrLater("Paste Left Memory Channel %s"),
     TrLater("Paste Right Memory Channel %s")},
};

// Null means that the command has no undo wording, which RunCommand takes as its sign to skip the
// comparison.
const ListVerb* ListVerbOf(int id) {
  for (const auto& entry : kListVerbs)
    if (entry.id == id) return &entry;
  return nullptr;
}

// Any answer other than Yes counts as a refusal.
bool Ask(DialogContext& dlg, const std::string& text) {
  return TheUi().MessageBox(&dlg, text, kProductName, Icon::kQuestion,
                            Buttons::kYesNo) == Answer::kYes;
}

}  // namespace

const DialogResource& DlgListMemory() {
  static const DialogResource resource = Build();
  return resource;
}

std::string InsertBlankQuestion(int last) {
  return TrFormat("Memory channel %d is active and will be deleted\nProceed?",
                  last);
}

std::string MemoryListLine(const RadioDoc& doc, Side side, int channel) {
  const std::string label = ChannelLabel(doc, side, channel);
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  // A free channel ends here with its bare label and no tabs. The null test comes first, and the
  // code below relies on it because it reads the record directly.
  if (record == nullptr || !IsChannelProgrammed(doc, side, channel))
    return label;
  // The tag shows only when the document is in alpha mode and the record itself has one; otherwise
  // the last column stays empty.
  const std::string alpha = IsAlphaMode(doc) && HasAlphaTag(record)
                                ? ReadAlphaTag(doc, side, channel)
                                : std::string();
  // Five tabs separate six columns, matching the five entries of kMemoryListTabStops. The shift
  // mark has no tab of its own and sits right behind the frequency, as in "446.000-". Empty
  // columns still get their tab, so a later mark such as "S" stays under its heading.
  std::string line = label;
  line += '\t';
  line += FormatFrequency(RxFrequency(record));
  line += Mark(kShiftMarks, ShiftMode(record));
  line += '\t';
  line += Mark(kPageMarks, PageMode(record));
  line += '\t';
  line += Mark(kToneMarks, static_cast<int>(ToneModeOf(record)));
  line += '\t';
  line += SkipScan(record) ? "S" : "";
  line += '\t';
  line += alpha;
  return line;
}

std::string MemoryListLineName(const RadioDoc& doc, Side side, int channel) {
  const std::string label = ChannelLabel(doc, side, channel);
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  if (record == nullptr || !IsChannelProgrammed(doc, side, channel))
    return TrFormat("Channel %s, free", label);
  std::string name = TrFormat("Channel %s", label);
  name += ", " + FormatFrequency(RxFrequency(record));
  // Unlike the tabbed line, the spoken name leaves out empty columns altogether, so a channel
  // without shift or tone gets no stray commas. The words are translated here, one by one, because
  // the tables hold them untranslated.
  for (const char* word :
       {Mark(kShiftWords, ShiftMode(record)),
        Mark(kPageWords, PageMode(record)),
        Mark(kToneWords, static_cast<int>(ToneModeOf(record))),
        SkipScan(record) ? TrLater("skip") : ""})
    if (*word != '\0') name += std::string(", ") + Tr(word);
  if (IsAlphaMode(doc) && HasAlphaTag(record)) {
    std::string alpha = ReadAlphaTag(doc, side, channel);
    // Drops the padding behind the tag: with "AB  " the last non-blank is at 1, so erasing starts
    // at 2. For a tag of blanks only, the search gives npos, and npos + 1 wraps to 0, which
    // empties the string.
    alpha.erase(alpha.find_last_not_of(' ') + 1);
    if (!alpha.empty()) name += ", " + alpha;
  }
  return name;
}

// The range is half open, so `end` is the first position refused, and an empty range refuses
// everything. Callers pass a `first` of 0 or more, so -1 cannot be mistaken for a position.
int SelectionOrBeep(DialogContext& list, int first, int end) {
  const int sel = list.Selection(kListChannels);
  if (sel >= first && sel < end) return sel;
  TheUi().Beep();
  return -1;
}

void RefreshMemoryListLine(DialogContext& dlg, const RadioDoc& doc, Side side,
                           int channel) {
  const int pos = channel - 1;
  // A channel without a line in the list is ignored, before anything is removed.
  if (pos < 0 || pos >= dlg.EntryCount(kListChannels)) return;
  // The line is replaced by removing and inserting it, so the spoken name has to be set again on
  // the new entry, and callers select the line again afterwards.
  dlg.RemoveEntry(kListChannels, pos);
  dlg.InsertEntry(kListChannels, pos, MemoryListLine(doc, side, channel));
  dlg.SetEntryName(kListChannels, pos, MemoryListLineName(doc, side, channel));
}

// Reads side_, so a caller that changes Side must assign side_ first.
void DLGPROCLISTMEMORY::SetSideTitle(DialogContext& dlg) {
  const bool left = side_ == Side::kLeft;
  dlg.SetTitle(left ? Tr("Left Memory Channels") : Tr("Right Memory Channels"));
  // The list says which Side it shows, as the title does.
  dlg.SetControlName(kListChannels, left ? Tr("Left memory channels")
                                         : Tr("Right memory channels"));
}

// A `select_channel` of 0 selects nothing. Channels count from 1 and list positions from 0, so
// channel 5 is at position 4.
void DLGPROCLISTMEMORY::Fill(DialogContext& dlg, int select_channel) {
  const RadioDoc& doc = ScratchDoc();
  dlg.SetRedraw(kListChannels, false);
  dlg.ResetList(kListChannels);
  const int count = ChannelCount(doc);
  // Lines are added in channel order without gaps, free channels included. The other methods
  // depend on this when they turn a position into a channel by adding 1.
  for (int ch = 1; ch <= count; ++ch)
    dlg.SetEntryName(
        kListChannels,
        dlg.AddEntry(kListChannels, MemoryListLine(doc, side_, ch)),
        MemoryListLineName(doc, side_, ch));
  if (select_channel != 0) dlg.Select(kListChannels, select_channel - 1);
  dlg.SetRedraw(kListChannels, true);
}

void DLGPROCLISTMEMORY::OnInit(DialogContext& dlg) {
  SetSideTitle(dlg);
  // Fill reads ScratchDoc, so the working copy must be taken before the list is built.
  ScratchDoc() = CurrentDoc();
  dlg.SetTabStops(kListChannels,
                  std::vector<int>(std::begin(kMemoryListTabStops),
                                   std::end(kMemoryListTabStops)));
  Fill(dlg, 0);
  dlg.Enable(kButtonPaste, ChannelClipboard().count > 0);
}

// The list acts on a double click only and the buttons on a single click only; other
// notifications, such as a moved selection, run nothing.
void DLGPROCLISTMEMORY::OnCommand(DialogContext& dlg, int id, Notify code) {
  if (id == kListChannels) {
    if (code == Notify::kDoubleClicked) RunCommand(dlg, id);
    return;
  }
  if (code == Notify::kClicked) RunCommand(dlg, id);
}

void DLGPROCLISTMEMORY::RunCommand(DialogContext& dlg, int id) {
  const ListVerb* verb = ListVerbOf(id);
  if (verb == nullptr) {
    RunListCommand(dlg, id);
    return;
  }
  // A full copy of the working document, taken before the command so that the two can be compared
  // afterwards.
  const RadioDoc before = ScratchDoc();
  const Side side = side_;
  // Read before the command runs, because the command may move the selection: Move Up on channel 5
  // leaves channel 4 selected, but the undo step still names 5.
  const int channel = dlg.Selection(kListChannels) + 1;
  RunListCommand(dlg, id);
  // Comparing the documents means the commands need not report whether they did anything. One that
  // only beeped, or was refused at its question, leaves the copy equal and describes no step.
  if (ScratchDoc() != before)
    DescribeChange(TrFormat(side == Side::kLeft ? verb->left : verb->right,
                            ChannelLabel(before, side, channel)));
}

void DLGPROCLISTMEMORY::RunListCommand(DialogContext& dlg, int id) {
  switch (id) {
    case kListChannels:  // a double click on a line
    case kIdOk:          // "Edit", the default button: Enter on the list edits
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
    case kButtonListOk:
      OnOk(dlg);
      break;
    case kIdCancel:
      OnCancel(dlg);
      break;
    case kIdHelp:
      TheUi().Help({HelpKind::kContext, kHelpMemoryList});
      break;
    default:
      break;
  }
}

void DLGPROCLISTMEMORY::EditSelected(DialogContext& dlg) {
  const int sel = SelectionOrBeep(dlg, 0, ChannelCount(ScratchDoc()));
  if (sel < 0) return;
  const int ch = sel + 1;
  // Only a positive result redraws the line. The selection is then set again because the refresh
  // removed the selected entry.
  if (EditMemoryChannel(&dlg, side_, ch) > 0) {
    RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch);
    dlg.Select(kListChannels, sel);
  }
}

// `channel` must not be the last one, since channel + 1 is used unchecked; MoveUp and MoveDown see
// to that through their ranges. Redrawing is off until both lines and the selection are in place.
void DLGPROCLISTMEMORY::SwapWithNext(DialogContext& dlg, int channel,
                                     int select_pos) {
  dlg.SetRedraw(kListChannels, false);
  SwapChannels(ScratchDoc(), side_, channel, channel + 1);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, channel);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, channel + 1);
  dlg.Select(kListChannels, select_pos);
  dlg.SetRedraw(kListChannels, true);
}

void DLGPROCLISTMEMORY::MoveUp(DialogContext& dlg) {
  // Starting the range at 1 refuses the top line, which has nothing above it. With position 4
  // selected, channels 4 and 5 are exchanged and position 3 is selected, so the selection follows
  // the moved channel.
  const int sel = SelectionOrBeep(dlg, 1, ChannelCount(ScratchDoc()));
  if (sel >= 0) SwapWithNext(dlg, sel, sel - 1);  // channels sel and sel + 1
}

void DLGPROCLISTMEMORY::MoveDown(DialogContext& dlg) {
  // Ending one short refuses the bottom line. With position 4 selected, channels 5 and 6 are
  // exchanged and position 5 is selected.
  const int sel = SelectionOrBeep(dlg, 0, ChannelCount(ScratchDoc()) - 1);
  if (sel >= 0) SwapWithNext(dlg, sel + 1, sel + 1);
}

void DLGPROCLISTMEMORY::Clear(DialogContext& dlg) {
  // Every line can be cleared, U2 included: the channel editor frees it too.
  const int sel = SelectionOrBeep(dlg, 0, ChannelCount(ScratchDoc()));
  if (sel < 0) return;
  const int ch = sel + 1;
  // Clearing touches this one channel, so one line is refreshed; InsertBlank and Delete rebuild
  // the whole list instead.
  ClearChannel(ScratchDoc(), side_, ch);
  RefreshMemoryListLine(dlg, ScratchDoc(), side_, ch);
  dlg.Select(kListChannels, sel);
}

// Fill empties the list and with it the scroll position, so callers read `top` before they change
// anything. It is restored last, after Fill has made its selection.
void DLGPROCLISTMEMORY::FillKeepingTop(DialogContext& dlg, int select_channel,
                                       int top) {
  Fill(dlg, select_channel);
  dlg.SetTopIndex(kListChannels, top);
}

void DLGPROCLISTMEMORY::InsertBlank(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  const int last = LastRegularChannel(doc);
  // Only regular channels: the scan-limit channels never move.
  const int sel = SelectionOrBeep(dlg, 0, last);
  if (sel < 0) return;
  const int ch = sel + 1;
  const int top = dlg.TopIndex(kListChannels);
  // Asked only when a programmed channel would be lost, and before the working copy is touched, so
  // No leaves both the copy and the list as they were.
  if (IsChannelProgrammed(doc, side_, last) &&
      !Ask(dlg, InsertBlankQuestion(last)))
    return;
  InsertBlankChannel(doc, side_, ch);
  FillKeepingTop(dlg, ch, top);
}

void DLGPROCLISTMEMORY::Delete(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  const int last = LastRegularChannel(doc);
  // The same limit as in InsertBlank: positions 0 to last - 1 are channels 1 to `last`, so a
  // scan-limit line beeps.
  const int sel = SelectionOrBeep(dlg, 0, last);
  if (sel < 0) return;
  const int ch = sel + 1;
  const int top = dlg.TopIndex(kListChannels);
  DeleteChannel(doc, side_, ch);
  FillKeepingTop(dlg, ch, top);
}

void DLGPROCLISTMEMORY::OtherSide(DialogContext& dlg) {
  // The qualifier is needed: inside this class the plain name OtherSide finds the member function.
  // ScratchDoc is left alone, so edits made on the first Side are kept while the other is shown.
  side_ = corvane::OtherSide(side_);
  SetSideTitle(dlg);
  Fill(dlg, 0);
  // A screen reader says nothing of a new window title; it does say the
  // list the focus arrives at, and the list's name carries the Side.
  dlg.Focus(kListChannels);
}

bool DLGPROCLISTMEMORY::CheckFirstChannel(DialogContext& dlg, Side side) {
  if (IsChannelProgrammed(ScratchDoc(), side, 1)) return true;
  // The failing Side may not be the one on screen. It is brought up before the message, so that
  // the line selected afterwards is really the free channel 1.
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
  // side_ still names the Side first shown, because CheckFirstChannel changes it only when it
  // fails.
  if (!CheckFirstChannel(dlg, corvane::OtherSide(side_))) return;
  dlg.End(0);  // ShowMemoryList commits the working copy
}

void DLGPROCLISTMEMORY::OnCancel(DialogContext& dlg) {
  // The question comes only when the working copy differs from CurrentDoc; an unchanged list
  // closes at once.
  if (ScratchDoc() != CurrentDoc() && !Ask(dlg, kCancelQuestion)) return;
  dlg.End(-1);
}

void ShowMemoryList(Side side) {
  // OK ends the list with 0: a changed working copy gets its operating
  // channels rebuilt and replaces CurrentDoc.
  ScratchEdit(
      [side](RadioDoc&) {
        // The lambda leaves its document parameter unnamed because the procedure reaches the
        // working copy through ScratchDoc().
        DLGPROCLISTMEMORY proc(side);
        return TheUi().RunDialog(MainOwner(), DlgListMemory(), proc);
      },
      RefreshOperatingChannels);
}

}  // namespace corvane
