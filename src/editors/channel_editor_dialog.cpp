// The channel editor: its two resources (DlgEditMemory for memory channels,
// DlgEditVfo for the VFOs and the call channel, one table with or without
// the memory fields) and its procedure over ScratchDoc: opening shows a
// record field by field, the notifications keep the receive and transmit
// fields in step with the shift, and OK validates and writes the record
// back.
#include "editors/channel_editor_dialog.h"

#include <array>
#include <cstdio>
#include <vector>

#include "document/radio_doc.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/frequency.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/band_limits.h"
#include "session/documents.h"
#include "session/scratch_edit.h"

namespace corvane {
namespace {

// Group boxes that no procedure addresses.
constexpr int kGroupFrequency = kLayoutIdBase + 1;
constexpr int kGroupCtcss = kLayoutIdBase + 2;
constexpr int kGroupOptions = kLayoutIdBase + 3;
constexpr int kGroupAlphaDisplay = kLayoutIdBase + 4;
constexpr int kGroupComment = kLayoutIdBase + 5;

// The entries stand in tone index order, so the row selected in the list is the tone index itself.
std::vector<std::string> ToneEntries() {
  std::vector<std::string> entries;
  for (int index = 0; index < kCtcssToneCount; ++index)
    entries.push_back(ToneText(index));
  return entries;
}

// Copies the strings from `texts` up to `count`, which must not exceed the length of the array
// passed.
std::vector<std::string> Texts(const char* const* texts, int count) {
  return std::vector<std::string>(texts, texts + count);
}

// The editor resource; `memory_fields` adds "Skip on scan", the alpha text
// and the comment with their groups.
DialogResource ChannelEditorResource(const std::string& name,
                                     const std::string& caption,
                                     bool memory_fields) {
  // Positions are row, then column: the buttons of the right edge stand at {0, 3}, {1, 3} and {2,
  // 3}. A control given a group id is placed within that group, which is why rows start again at 0
  // there.
  DialogResource dlg;
  dlg.name = name;
  dlg.caption = caption;

  // Left column: the frequencies, then the shift, step and power lists.
  AddControls(dlg,
              {
                  GroupBox(kGroupFrequency, " Frequency ", {0, 0}),
                  Edit(kEditReceive, "&Receive", {0, 0}, kFrequencyFieldChars,
                       kGroupFrequency),
                  Disabled(Edit(kEditTransmit, "&Transmit", {1, 0},
                                kFrequencyFieldChars, kGroupFrequency)),
                  ComboBox(kComboShift, "Repeater &Shift", {1, 0},
                           kShiftFieldChars, {"600 kHz", "1 MHz", "5 MHz"}),
                  DropDown(kListStep, "Tune Step Si&ze", {2, 0},
                           Texts(kStepTexts.data(), kStepCount)),
                  DropDown(kListPower, "TX &Power", {3, 0},
                           Texts(kPowerTexts.data(), kPowerChoiceCount)),
                  Button(kButtonBandDefaults, "Band &Defaults", {4, 0}),
              });

  // Middle column: transmit offset and page mode.
  dlg.controls.push_back(
      GroupBox(kGroupTransmitOffset, " Transmit Offset ", {0, 1, 2, 1}));
  // Mnemonics where the letters allow: each letter once in the dialog.
  const char* const offsets[] = {"&None (Simplex)", "&Minus", "P&lus",
                                 "TX &Frequency"};
  // The ids run on from kRadioSimplex in the order of the captions. CheckedShiftMode,
  // CheckShiftMode and OnCommand convert between button and shift mode by that offset, so the
  // order here must stay that of the modes: "P&lus" is button 2 and mode 2.
  for (int i = 0; i < 4; ++i)
    dlg.controls.push_back(
        Radio(kRadioSimplex + i, offsets[i], {i, 0}, kGroupTransmitOffset));
  dlg.controls.push_back(GroupBox(kGroupPageMode, " Page Mode ", {2, 1, 3, 1}));
  // Must keep the order of kPageButtons, which turns a checked button back into its page mode; the
  // captions below follow the same order.
  const int page_ids[] = {kRadioPageNone, kRadioPage, kRadioTriggerPage,
                          kRadioCode, kRadioCtcssBell};
  // The page modes' own names, with their mnemonics ("None" has no letter
  // left).
  const char* const page_captions[] = {"None", "Pa&ge", "Tr&igger Page",
                                       "&Code", "CTCSS &Bell"};
  // A page mode added to the count without a caption stops the build here instead of letting the
  // loop read past the captions.
  static_assert(sizeof page_captions / sizeof page_captions[0] ==
                kPageModeCount);
  for (int i = 0; i < kPageModeCount; ++i)
    dlg.controls.push_back(
        Radio(page_ids[i], page_captions[i], {i, 0}, kGroupPageMode));

  // Right column: CTCSS, then the options.
  AddControls(
      dlg,
      {
          GroupBox(kGroupCtcss, " CTCSS ", {0, 2, 2, 1}),
          DropDown(kListTone, "T&one (Hz)", {0, 0}, ToneEntries(), kGroupCtcss),
          CheckBox(kCheckTxEncode, "TX &Encode", {1, 0}, kGroupCtcss),
          CheckBox(kCheckRxDecode, "R&X Decode ", {2, 0}, kGroupCtcss),
      });
  // Fields and Show touch the skip, alpha and comment controls only when IsMemory is true,
  // matching this branch. The AM box has the same id in both forms and is handled without that
  // test.
  if (memory_fields) {
    AddControls(
        dlg,
        {
            GroupBox(kGroupOptions, " Options ", {2, 2, 3, 1}),
            CheckBox(kCheckSkipScan, "S&kip on scan", {0, 0}, kGroupOptions),
            CheckBox(kCheckAmReceive, "&AM receive", {1, 0}, kGroupOptions),
            GroupBox(kGroupAlphaDisplay, " Alpha Display ", {5, 0}),
            Named(Edit(kEditAlpha, "", {0, 0}, kAlphaFieldChars,
                       kGroupAlphaDisplay),
                  "Alpha Display"),
            GroupBox(kGroupComment, " Comment ", {5, 1, 1, 2}),
            Named(Edit(kEditComment, "", {0, 0}, kCommentFieldChars,
                       kGroupComment),
                  "Comment"),
        });
  } else {
    // With no options group to hold it, the box takes the grid cell where that group would begin.
    dlg.controls.push_back(CheckBox(kCheckAmReceive, "&AM receive", {2, 2}));
  }

  // Buttons down the right edge.
  AddControls(dlg, {
                       DefaultButton(kIdOk, "OK", {0, 3}),
                       Button(kIdCancel, "Cancel", {1, 3}),
                       Button(kIdHelp, "Help", {2, 3}),
                   });
  return dlg;
}

// Indexed by page mode. Going through a table, the page buttons need no consecutive ids, unlike
// the shift buttons.
constexpr std::array<int, kPageModeCount> kPageButtons = {
    kRadioPageNone, kRadioPage, kRadioTriggerPage, kRadioCode, kRadioCtcssBell};

// Answers the first checked button in mode order. A group with none checked counts as simplex, so
// the result is a valid mode in every case.
int CheckedShiftMode(DialogContext& dlg) {
  for (int mode = kShiftSimplex; mode <= kShiftSeparateTx; ++mode)
    if (dlg.IsChecked(kRadioSimplex + mode)) return mode;
  return kShiftSimplex;
}

// As for the shift, a group with nothing checked falls back to the first mode, "None".
int CheckedPageMode(DialogContext& dlg) {
  for (int mode = 0; mode < kPageModeCount; ++mode)
    if (dlg.IsChecked(kPageButtons[mode])) return mode;
  return 0;
}

// Writes every button of the group, so the one checked before is cleared here as well. A mode
// outside the range would leave none checked.
void CheckShiftMode(DialogContext& dlg, int mode) {
  for (int m = kShiftSimplex; m <= kShiftSeparateTx; ++m)
    dlg.SetChecked(kRadioSimplex + m, m == mode);
}

void CheckPageMode(DialogContext& dlg, int mode) {
  for (int m = 0; m < kPageModeCount; ++m)
    dlg.SetChecked(kPageButtons[m], m == mode);
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid for
// callers that hold on to it.
const DialogResource& DlgEditMemory() {
  static const DialogResource resource =
      ChannelEditorResource("DlgEditMemory", "Edit Memory", true);
  return resource;
}

// Serves the call channels as well as the VFOs; the caption given here is replaced by Title() when
// the dialog opens.
const DialogResource& DlgEditVfo() {
  static const DialogResource resource =
      ChannelEditorResource("DlgEditVfo", "Edit VFO", false);
  return resource;
}

DLGPROCEDITMEMORY::DLGPROCEDITMEMORY(Side side, RecordSelector selector)
    : side_(side), selector_(selector) {}

// Each side and kind has a complete text of its own, so that a translation is free to order the
// words as its language needs. Only the channel label or the VFO letter is put in.
std::string DLGPROCEDITMEMORY::Title() const {
  const bool left = side_ == Side::kLeft;
  if (IsMemory()) {
    const std::string label =
        ChannelLabel(ScratchDoc(), side_, selector_.channel());
    return left ? TrFormat("Edit Left Memory Channel %s", label)
                : TrFormat("Edit Right Memory Channel %s", label);
  }
  if (selector_.IsCall())
    return left ? Tr("Edit Left Call Channel") : Tr("Edit Right Call Channel");
  const char* vfo = selector_.IsVfoA() ? "A" : "B";
  return left ? TrFormat("Edit Left VFO %s", vfo)
              : TrFormat("Edit Right VFO %s", vfo);
}

void DLGPROCEDITMEMORY::OnInit(DialogContext& dlg) {
  // The lists come filled and the fields limited from the resource.
  ChannelFields fields;
  // Without a record to show, the dialog ends at once with the same -1 that Cancel gives.
  if (!ReadChannelFields(ScratchDoc(), side_, selector_, fields)) {
    dlg.End(-1);
    return;
  }
  dlg.SetTitle(Title());
  // Null for the last argument means that nothing is known of what the controls hold, so every one
  // of them is written.
  Show(dlg, fields, nullptr);
  if (IsMemory() && fields.texts_shown) {
    // Read back, so that a field left alone compares equal whatever the
    // window system made of the text.
    fields.shown_alpha = dlg.ItemText(kEditAlpha);
    fields.shown_comment = dlg.ItemText(kEditComment);
  }
  // Stored after the read-back, because Fields starts from this copy and carries the shown texts
  // on to the comparison made at OK.
  opened_ = fields;
  dlg.Focus(kEditReceive);
}

// Takes a snapshot of the dialog as plain values. Together with Show it is the bridge between the
// controls and the rules, which work on ChannelFields and need no dialog.
ChannelFields DLGPROCEDITMEMORY::Fields(DialogContext& dlg) const {
  // Starting from the opening values keeps what no control holds, such as texts_shown and the
  // shown texts. For a VFO or call channel this also covers skip, alpha and comment, which are not
  // read below.
  ChannelFields fields = opened_;
  fields.receive = dlg.ItemText(kEditReceive);
  fields.transmit = dlg.ItemText(kEditTransmit);
  fields.transmit_enabled = dlg.IsEnabled(kEditTransmit);
  fields.shift = dlg.ItemText(kComboShift);
  fields.shift_mode = CheckedShiftMode(dlg);
  fields.tone = dlg.Selection(kListTone);
  fields.encode = dlg.IsChecked(kCheckTxEncode);
  fields.decode = dlg.IsChecked(kCheckRxDecode);
  fields.page_mode = CheckedPageMode(dlg);
  fields.step = dlg.Selection(kListStep);
  fields.power = dlg.Selection(kListPower);
  fields.am_receive = dlg.IsChecked(kCheckAmReceive);
  fields.am_enabled = dlg.IsEnabled(kCheckAmReceive);
  if (IsMemory()) {
    fields.skip = dlg.IsChecked(kCheckSkipScan);
    fields.alpha = dlg.ItemText(kEditAlpha);
    fields.comment = dlg.ItemText(kEditComment);
  }
  return fields;
}

// Brings the controls to the values in `f`. `shown` is what they hold at the moment, and only
// differences from it are written; null writes them all.
void DLGPROCEDITMEMORY::Show(DialogContext& dlg, const ChannelFields& f,
                             const ChannelFields* shown) {
  // Only what changed is written: a field being typed in keeps its cursor.
  const auto text = [&](int id, const std::string& value,
                        const std::string* before) {
    if (before == nullptr || *before != value) dlg.SetItemText(id, value);
  };
  const auto flag = [&](int id, bool value, const bool* before) {
    if (before == nullptr || *before != value) dlg.SetChecked(id, value);
  };
  const auto choice = [&](int id, int value, const int* before) {
    if (before == nullptr || *before != value) dlg.Select(id, value);
  };
  const ChannelFields* s = shown;
  // The enabled states are part of the compared values, so a rule can grey a field out just by
  // changing its flag.
  if (s == nullptr || s->am_enabled != f.am_enabled)
    dlg.Enable(kCheckAmReceive, f.am_enabled);
  text(kEditReceive, f.receive, s ? &s->receive : nullptr);
  text(kComboShift, f.shift, s ? &s->shift : nullptr);
  text(kEditTransmit, f.transmit, s ? &s->transmit : nullptr);
  if (s == nullptr || s->transmit_enabled != f.transmit_enabled)
    dlg.Enable(kEditTransmit, f.transmit_enabled);
  choice(kListTone, f.tone, s ? &s->tone : nullptr);
  flag(kCheckTxEncode, f.encode, s ? &s->encode : nullptr);
  flag(kCheckRxDecode, f.decode, s ? &s->decode : nullptr);
  // The buttons of a group are written together when the mode changes and left alone otherwise.
  if (s == nullptr || s->shift_mode != f.shift_mode)
    CheckShiftMode(dlg, f.shift_mode);
  if (s == nullptr || s->page_mode != f.page_mode)
    CheckPageMode(dlg, f.page_mode);
  choice(kListStep, f.step, s ? &s->step : nullptr);
  choice(kListPower, f.power, s ? &s->power : nullptr);
  flag(kCheckAmReceive, f.am_receive, s ? &s->am_receive : nullptr);
  // The dialog for VFOs and call channels has no controls with the ids used below.
  if (!IsMemory()) return;
  flag(kCheckSkipScan, f.skip, s ? &s->skip : nullptr);
  text(kEditAlpha, f.alpha, s ? &s->alpha : nullptr);
  text(kEditComment, f.comment, s ? &s->comment : nullptr);
}

// Runs one rule over the dialog: reads the fields, lets the rule change a copy and writes back the
// differences. Because `before` was read just now, it matches the controls, and a field the rule
// left alone is not rewritten.
template <typename Rule>
void DLGPROCEDITMEMORY::Apply(DialogContext& dlg, Rule rule) {
  const ChannelFields before = Fields(dlg);
  ChannelFields after = before;
  rule(after);
  Show(dlg, after, &before);
}

// One control can send several kinds of notification, so each case tests the code before it acts;
// the rest pass without effect.
void DLGPROCEDITMEMORY::OnCommand(DialogContext& dlg, int id, Notify code) {
  switch (id) {
    case kEditReceive:
    case kEditTransmit:
      // Waits until the focus leaves the field, so that a half-typed frequency is not worked on at
      // every key.
      if (code == Notify::kKillFocus)
        Apply(dlg, [](ChannelFields& f) { UpdateFrequencyFields(f, true); });
      return;
    case kRadioSimplex:
    case kRadioMinus:
    case kRadioPlus:
    case kRadioTxFrequency:
      if (code != Notify::kClicked) return;
      // The offset from the first button is the shift mode: the third button gives 2.
      Apply(dlg,
            [id](ChannelFields& f) { ChooseShiftMode(f, id - kRadioSimplex); });
      return;
    case kComboShift:
      // While the user types in the shift field the rule runs at every change, and is passed false
      // where leaving a frequency field passes true.
      if (code == Notify::kEditChanged) {
        Apply(dlg, [](ChannelFields& f) { UpdateFrequencyFields(f, false); });
      } else if (code == Notify::kSelChange) {
        // When a list entry is picked, the edit part may still hold the old text. The entry is
        // therefore copied into the field first, since the rule below reads the shift from there.
        const int sel = dlg.Selection(kComboShift);
        // A negative selection means that no row is chosen; the field text is then used as it
        // stands.
        if (sel >= 0) {
          const std::string text = dlg.EntryText(kComboShift, sel);
          if (!text.empty()) dlg.SetItemText(kComboShift, text);
        }
        Apply(dlg, [](ChannelFields& f) { UpdateFrequencyFields(f, false); });
      }
      return;
    case kCheckRxDecode:
      // Decoding a tone implies sending it.
      if (code == Notify::kClicked && dlg.IsChecked(kCheckRxDecode))
        dlg.SetChecked(kCheckTxEncode, true);
      return;
    case kCheckTxEncode:
      // The counterpart of the case above. Between the two, a click cannot leave decoding on with
      // encoding off: checking decode turns encode on, and clearing encode turns decode off.
      if (code == Notify::kClicked && !dlg.IsChecked(kCheckTxEncode))
        dlg.SetChecked(kCheckRxDecode, false);
      return;
    case kButtonBandDefaults:
      // TakeBandDefaults has the form of a rule itself, so it is passed without a lambda around
      // it.
      if (code == Notify::kClicked) Apply(dlg, TakeBandDefaults);
      return;
    case kIdHelp:
      if (code == Notify::kClicked)
        TheUi().Help({HelpKind::kContext,
                      IsMemory() ? kHelpMemoryEditor : kHelpVfoEditor});
      return;
    case kIdCancel:
      // What was typed is still only in the controls, so there is nothing to take back in
      // ScratchDoc.
      if (code == Notify::kClicked) dlg.End(-1);
      return;
    case kIdOk:
      if (code == Notify::kClicked) OnOk(dlg);
      return;
    default:
      return;
  }
}

// Hands a snapshot of the fields to StoreChannelFields, which may change them, then shows the
// outcome. The dialog closes only when the store was not refused.
void DLGPROCEDITMEMORY::OnOk(DialogContext& dlg) {
  const ChannelFields before = Fields(dlg);
  ChannelFields fields = before;
  const ChannelStoreResult stored =
      StoreChannelFields(ScratchDoc(), side_, selector_, fields);
  // Done before the message boxes and before the refusal is looked at, so the fields behind a box
  // already show any value the store has changed.
  Show(dlg, fields, &before);
  // These messages appear whether or not the store was refused, and ahead of the refusal itself.
  for (const RuleMessage& message : stored.messages)
    TheUi().MessageBox(&dlg, message.text, kProductName, message.icon,
                       Buttons::kOk);
  // On a refusal the dialog stays open with the focus on the field at fault, so that the user can
  // correct it and press OK again. Any refused field other than the transmit one leads to the
  // receive field.
  if (stored.refused != nullptr) {
    TheUi().MessageBox(&dlg, stored.refused, kProductName, Icon::kError,
                       Buttons::kOk);
    dlg.Focus(stored.refused_field == RefusedField::kTransmit ? kEditTransmit
                                                              : kEditReceive);
    return;
  }
  // The store's result becomes the result of RunDialog, and so of the Edit functions below.
  dlg.End(stored.result);
}

// Edits ScratchDoc directly with no ScratchEdit around it, unlike EditVfoOrCall, so committing the
// change is left to the caller. Returns the dialog's result, or -1 when cancelled or when there is
// no such record.
int EditMemoryChannel(Window* owner, Side side, int channel) {
  // Only channels of the bank: no dialog flashes up for anything else.
  const RecordSelector selector = RecordSelector::Channel(channel);
  if (EditRecordAt(ScratchDoc(), side, selector) == nullptr) return -1;
  DLGPROCEDITMEMORY proc(side, selector);
  return TheUi().RunDialog(owner, DlgEditMemory(), proc);
}

int EditMemoryChannel(Side side, int channel) {
  return EditMemoryChannel(MainOwner(), side, channel);
}

// Runs the same procedure over DlgEditVfo, inside a ScratchEdit that decides by the lambda's
// answer whether the scratch document is committed. A selector for a memory channel is turned
// away, since this dialog lacks the memory fields.
int EditVfoOrCall(Side side, RecordSelector selector) {
  if (!selector.IsVfoOrCall()) return -1;
  // Captured by reference, so the dialog's own result outlives the lambda; -1 stands if the dialog
  // is not run.
  int result = -1;
  // ScratchEdit commits on 0; this editor also reports 1 for a change.
  ScratchEdit(
      [&](RadioDoc&) {
        DLGPROCEDITMEMORY proc(side, selector);
        result = TheUi().RunDialog(MainOwner(), DlgEditVfo(), proc);
        // Results 0 and 1 both become 0 and commit, while a negative one becomes -1. The caller
        // still gets the unmapped value and can tell a change from none.
        return result >= 0 ? 0 : -1;
      },
      [](RadioDoc& scratch) { RefreshOperatingChannels(scratch); });
  return result;
}

}  // namespace corvane
