// The channel editor: its two resources (DlgEditMemory for memory channels,
// DlgEditVfo for the VFOs and the call channel, one table with or without
// the memory fields) and its procedure over ScratchDoc: opening shows a
// record field by field, the notifications keep the receive and transmit
// fields in step with the shift, and OK validates and writes the record
// back.
#include "editors/channel_editor_dialog.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "document/radio_doc.h"
#include "document/visible_text.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/display_text.h"
#include "model/entry_text.h"
#include "model/frequency.h"
#include "model/utf8_text.h"
#include "platform/dialog.h"
#include "platform/help_contexts.h"
#include "platform/main_owner.h"
#include "platform/resources/resource_builders.h"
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

std::vector<std::string> ToneEntries() {
  std::vector<std::string> entries;
  for (int index = 0; index < kCtcssToneCount; ++index)
    entries.push_back(ToneText(index));
  return entries;
}

std::vector<std::string> Texts(const char* const* texts, int count) {
  return std::vector<std::string>(texts, texts + count);
}

// The editor resource; `memory_fields` adds "Skip on scan", the alpha text
// and the comment with their groups.
DialogResource ChannelEditorResource(const std::string& name,
                                     const std::string& caption,
                                     bool memory_fields) {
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
  for (int i = 0; i < 4; ++i)
    dlg.controls.push_back(
        Radio(kRadioSimplex + i, offsets[i], {i, 0}, kGroupTransmitOffset));
  dlg.controls.push_back(GroupBox(kGroupPageMode, " Page Mode ", {2, 1, 3, 1}));
  const int page_ids[] = {kRadioPageNone, kRadioPage, kRadioTriggerPage,
                          kRadioCode, kRadioCtcssBell};
  // The page modes' own names, with their mnemonics ("None" has no letter
  // left).
  const char* const page_captions[] = {"None", "Pa&ge", "Tr&igger Page",
                                       "&Code", "CTCSS &Bell"};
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

// Longest text each field is read with when a frequency is recomputed.
constexpr int kFrequencyReadChars = 14;
constexpr int kShiftReadChars = 24;
constexpr int kBandDefaultsReadChars = 19;

// A computed transmit frequency above this (999.999 MHz) is not used.
constexpr std::int32_t kHighestTransmit = 99999900;
// Frequencies that are not whole kilohertz mark a splinter channel.
constexpr std::int32_t kWholeKilohertz = 100;

constexpr std::array<int, kPageModeCount> kPageButtons = {
    kRadioPageNone, kRadioPage, kRadioTriggerPage, kRadioCode, kRadioCtcssBell};

constexpr const char* kNeedReceive = "A valid receive frequency is required";
constexpr const char* kNeedTransmit = "A valid transmit frequency is required";
constexpr const char* kOffsetWarning =
    "Warning: Transmit offset greater than 99.95 Mhz is not supported by the "
    "FT-51.";
constexpr const char* kAlphaWarning =
    "Some characters in Alpha Display field cannot be displayed on the "
    "FT-51.\nThey will be shown as spaces.";

std::string FrequencyText(std::int32_t value) {
  return value == 0 ? std::string() : FormatFrequency(value);
}

// The frequency typed into field `id` on the 500 Hz grid; nothing when the
// text is not one the editor can read whole.
std::optional<std::int32_t> TypedFrequency(DialogContext& dlg, int id,
                                           int max_chars) {
  const std::optional<std::int32_t> value =
      ReadTypedFrequency(dlg.ItemText(id, max_chars));
  if (!value) return std::nullopt;
  return RoundToGrid(*value);
}

bool InBand(std::int32_t value) { return IsVhf(value) || IsUhf(value); }

// The transmit frequency the radio would use, or rx when it makes no sense.
std::int32_t UsableTransmit(std::int32_t rx, std::int32_t tx) {
  if (tx < 0 || tx > kHighestTransmit || rx == 0) return rx;
  return tx;
}

int CheckedShiftMode(DialogContext& dlg) {
  for (int mode = kShiftSimplex; mode <= kShiftSeparateTx; ++mode)
    if (dlg.IsChecked(kRadioSimplex + mode)) return mode;
  return kShiftSimplex;
}

int CheckedPageMode(DialogContext& dlg) {
  for (int mode = 0; mode < kPageModeCount; ++mode)
    if (dlg.IsChecked(kPageButtons[mode])) return mode;
  return 0;
}

void CheckShiftMode(DialogContext& dlg, int mode) {
  for (int m = kShiftSimplex; m <= kShiftSeparateTx; ++m)
    dlg.SetChecked(kRadioSimplex + m, m == mode);
}

void CheckPageMode(DialogContext& dlg, int mode) {
  if (mode < 0 || mode >= kPageModeCount) mode = 0;
  for (int m = 0; m < kPageModeCount; ++m)
    dlg.SetChecked(kPageButtons[m], m == mode);
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

const DialogResource& DlgEditMemory() {
  static const DialogResource resource =
      ChannelEditorResource("DlgEditMemory", "Edit Memory", true);
  return resource;
}

const DialogResource& DlgEditVfo() {
  static const DialogResource resource =
      ChannelEditorResource("DlgEditVfo", "Edit VFO", false);
  return resource;
}

DLGPROCEDITMEMORY::DLGPROCEDITMEMORY(Side side, RecordSelector selector)
    : side_(side), selector_(selector) {}

std::string DLGPROCEDITMEMORY::Title() const {
  char title[64];
  if (IsMemory()) {
    std::snprintf(
        title, sizeof title, "Edit %s Memory Channel %s", SideName(side_),
        ChannelLabel(ScratchDoc(), side_, selector_.channel()).c_str());
  } else if (selector_.IsCall()) {
    std::snprintf(title, sizeof title, "Edit %s Call Channel", SideName(side_));
  } else {
    std::snprintf(title, sizeof title, "Edit %s VFO %s", SideName(side_),
                  selector_.IsVfoA() ? "A" : "B");
  }
  return title;
}

void DLGPROCEDITMEMORY::OnInit(DialogContext& dlg) {
  // The lists come filled and the fields limited from the resource.
  const std::uint8_t* record = EditRecordAt(ScratchDoc(), side_, selector_);
  if (record == nullptr) {
    dlg.End(-1);
    return;
  }
  dlg.SetTitle(Title());
  if (!IsMemory() ||
      IsChannelProgrammed(ScratchDoc(), side_, selector_.channel()))
    ShowRecord(dlg, record);
  else
    ShowFreeChannel(dlg);
  dlg.Focus(kEditReceive);
}

void DLGPROCEDITMEMORY::ShowRecord(DialogContext& dlg,
                                   const std::uint8_t* record) {
  // On the Right Side AM reception can only be switched off.
  dlg.Enable(kCheckAmReceive, side_ == Side::kLeft || AmReceive(record));

  const std::int32_t rx = RxFrequency(record);
  const std::int32_t f = OffsetOrTx(record);
  const int band = IsUhf(rx) ? kBandUhf : kBandVhf;
  const std::string band_shift = FormatShift(BandDefaults().band[band].shift);
  const int mode = ShiftMode(record);
  std::int32_t tx = rx;
  std::string shift = band_shift;
  switch (mode) {
    case kShiftMinus:
      shift = FormatShift(f);
      tx = rx - f;
      break;
    case kShiftPlus:
      shift = FormatShift(f);
      tx = rx + f;
      break;
    case kShiftSeparateTx:
      tx = f;
      break;
    default:
      break;
  }
  if (tx < 0 || tx > kHighestTransmit) tx = rx;
  dlg.SetItemText(kEditReceive, FrequencyText(rx));
  dlg.SetItemText(kComboShift, shift);
  dlg.SetItemText(kEditTransmit, FrequencyText(tx));
  dlg.Enable(kEditTransmit, mode == kShiftSeparateTx);

  dlg.Select(kListTone, ShownToneIndex(record));
  const ToneMode tone_mode = ToneModeOf(record);
  dlg.SetChecked(kCheckTxEncode, EncodesTone(tone_mode));
  dlg.SetChecked(kCheckRxDecode, DecodesTone(tone_mode));

  CheckShiftMode(dlg, mode);
  CheckPageMode(dlg, ShownPageMode(record));
  dlg.Select(kListStep, ShownStepIndex(record));
  dlg.Select(kListPower, PowerChoice(record));
  dlg.SetChecked(kCheckAmReceive, AmReceive(record));

  if (IsMemory()) {
    dlg.SetChecked(kCheckSkipScan, SkipScan(record));
    const int index = ChannelIndex(side_, selector_.channel());
    // The tag only means something in A/N mode; otherwise the typed name is
    // the channel's name even when the record still has its tag bit set. The
    // name as typed is shown as long as the radio shows it, even with letters
    // the radio shows as spaces; the radio's own name only when it shows
    // another one.
    texts_shown_ = true;
    opened_alpha_ = ShownChannelName(
        ScratchDoc(), side_, selector_.channel(),
        EntryText(AlphaTextAt(ScratchDoc(), index), kAlphaTextSize));
    ShowText(dlg, kEditAlpha, opened_alpha_, shown_alpha_);
    ShowText(
        dlg, kEditComment,
        EntryText(ChannelCommentAt(ScratchDoc(), index), kChannelCommentSize),
        shown_comment_);
  }
}

void DLGPROCEDITMEMORY::ShowText(DialogContext& dlg, int id,
                                 const std::string& text, std::string& shown) {
  shown = VisibleText(text);
  dlg.SetItemText(id, shown);
  // Read back, so that a field left alone compares equal whatever the
  // window system made of the text.
  shown = dlg.ItemText(id);
}

void DLGPROCEDITMEMORY::ShowFreeChannel(DialogContext& dlg) {
  dlg.Enable(kCheckAmReceive, side_ == Side::kLeft);
  CheckShiftMode(dlg, kShiftSimplex);
  CheckPageMode(dlg, 0);
  dlg.Enable(kEditTransmit, false);
  SelectBandDefaults(dlg, BandDefaults().last_band);
  for (int id : {kEditReceive, kEditTransmit, kEditAlpha, kEditComment})
    dlg.SetItemText(id, "");
  for (int id :
       {kCheckTxEncode, kCheckRxDecode, kCheckSkipScan, kCheckAmReceive})
    dlg.SetChecked(id, false);
}

void DLGPROCEDITMEMORY::SelectBandDefaults(DialogContext& dlg, int band) {
  const BandDefault& defaults = BandDefaults().band[band == kBandUhf ? 1 : 0];
  dlg.SetItemText(kComboShift, FormatShift(defaults.shift));
  dlg.Select(kListTone, defaults.tone);
  dlg.Select(kListStep, defaults.step);
  dlg.Select(kListPower, defaults.power);
}

void DLGPROCEDITMEMORY::UpdateFrequencyFields(DialogContext& dlg,
                                              bool reformat_shift) {
  const std::optional<std::int32_t> typed_rx =
      TypedFrequency(dlg, kEditReceive, kFrequencyReadChars);
  const std::int32_t off =
      ParseShift(dlg.ItemText(kComboShift, kShiftReadChars));
  if (reformat_shift) dlg.SetItemText(kComboShift, FormatShift(off));
  // A text that is no frequency stays as typed, for OK to refuse it; the
  // fields are not rewritten from a value the operator never typed.
  if (!typed_rx) return;
  const std::int32_t rx = *typed_rx;
  const int mode = CheckedShiftMode(dlg);
  const std::optional<std::int32_t> typed_tx =
      TypedFrequency(dlg, kEditTransmit, kFrequencyReadChars);
  if (mode == kShiftSeparateTx && !typed_tx) {
    dlg.SetItemText(kEditReceive, FrequencyText(rx));
    return;
  }
  std::int32_t tx = typed_tx.value_or(0);
  switch (mode) {
    case kShiftSimplex:
      tx = rx;
      break;
    case kShiftMinus:
      tx = rx - off;
      break;
    case kShiftPlus:
      tx = rx + off;
      break;
    default:  // a separate transmit frequency stays as typed
      break;
  }
  tx = UsableTransmit(rx, tx);
  dlg.SetItemText(kEditReceive, FrequencyText(rx));
  dlg.SetItemText(kEditTransmit, FrequencyText(tx));
}

void DLGPROCEDITMEMORY::OnCommand(DialogContext& dlg, int id, Notify code) {
  switch (id) {
    case kEditReceive:
    case kEditTransmit:
      if (code == Notify::kKillFocus) UpdateFrequencyFields(dlg, true);
      return;
    case kRadioSimplex:
    case kRadioMinus:
    case kRadioPlus:
    case kRadioTxFrequency:
      if (code != Notify::kClicked) return;
      UpdateFrequencyFields(dlg, true);
      dlg.Enable(kEditTransmit, id == kRadioTxFrequency);
      return;
    case kComboShift:
      if (code == Notify::kEditChanged) {
        UpdateFrequencyFields(dlg, false);
      } else if (code == Notify::kSelChange) {
        const int sel = dlg.Selection(kComboShift);
        if (sel >= 0) {
          const std::string text = dlg.EntryText(kComboShift, sel);
          if (!text.empty()) dlg.SetItemText(kComboShift, text);
        }
        UpdateFrequencyFields(dlg, false);
      }
      return;
    case kCheckRxDecode:
      // Decoding a tone implies sending it.
      if (code == Notify::kClicked && dlg.IsChecked(kCheckRxDecode))
        dlg.SetChecked(kCheckTxEncode, true);
      return;
    case kCheckTxEncode:
      if (code == Notify::kClicked && !dlg.IsChecked(kCheckTxEncode))
        dlg.SetChecked(kCheckRxDecode, false);
      return;
    case kButtonBandDefaults: {
      if (code != Notify::kClicked) return;
      const std::int32_t rx =
          TypedFrequency(dlg, kEditReceive, kBandDefaultsReadChars).value_or(0);
      const int band = IsVhf(rx)   ? kBandVhf
                       : IsUhf(rx) ? kBandUhf
                                   : BandDefaults().last_band;
      SelectBandDefaults(dlg, band);
      UpdateFrequencyFields(dlg, false);
      return;
    }
    case kIdHelp:
      if (code == Notify::kClicked)
        TheUi().Help({HelpKind::kContext,
                      IsMemory() ? kHelpMemoryEditor : kHelpVfoEditor});
      return;
    case kIdCancel:
      if (code == Notify::kClicked) dlg.End(-1);
      return;
    case kIdOk:
      if (code == Notify::kClicked) OnOk(dlg);
      return;
    default:
      return;
  }
}

void DLGPROCEDITMEMORY::ShowError(DialogContext& dlg, const char* text,
                                  int focus) {
  TheUi().MessageBox(MessageOwner(dlg), text, Caption::Product(), Icon::kError,
                     Buttons::kOk);
  dlg.Focus(focus);
}

void DLGPROCEDITMEMORY::OnOk(DialogContext& dlg) {
  RadioDoc& doc = ScratchDoc();
  UpdateFrequencyFields(dlg, true);
  bool changed = false;
  const std::optional<std::int32_t> typed_rx =
      TypedFrequency(dlg, kEditReceive, 0x7FFF);
  const std::optional<std::int32_t> typed_tx =
      TypedFrequency(dlg, kEditTransmit, 0x7FFF);
  const std::int32_t rx = typed_rx.value_or(0);
  const std::int32_t tx = typed_tx.value_or(0);

  if (!typed_rx || !InBand(rx)) {
    // An empty receive field is how a memory channel is freed; a text that
    // is no frequency is refused like one outside the bands.
    if (IsMemory() && typed_rx && rx == 0) {
      if (IsChannelProgrammed(doc, side_, selector_.channel())) {
        ClearChannel(doc, side_, selector_.channel());
        changed = true;
      }
      dlg.End(changed ? 1 : 0);
      return;
    }
    ShowError(dlg, kNeedReceive, kEditReceive);
    return;
  }
  if (!typed_tx || !InBand(tx)) {
    ShowError(dlg, kNeedTransmit, kEditTransmit);
    return;
  }
  if (std::abs(rx - tx) > kLargestTransmitOffset)
    TheUi().MessageBox(MessageOwner(dlg), kOffsetWarning, Caption::Product(),
                       Icon::kInformation, Buttons::kOk);

  std::uint8_t* stored = EditRecordAt(doc, side_, selector_);
  if (stored == nullptr) {
    dlg.End(-1);
    return;
  }
  std::array<std::uint8_t, kChannelRecordSize> work;
  std::memcpy(work.data(), stored, kChannelRecordSize);

  if (IsMemory()) {
    const bool skip = dlg.IsChecked(kCheckSkipScan);
    if (!IsChannelProgrammed(doc, side_, selector_.channel()) ||
        skip != SkipScan(stored))
      changed = true;
    SetChannelProgrammed(doc, side_, selector_.channel(), true);
    SetSkipScan(work.data(), skip);
    SetChannelSkipped(doc, side_, selector_.channel(), skip);
  }

  SetRxFrequency(work.data(), rx);
  const std::int32_t off = ParseShift(dlg.ItemText(kComboShift));
  const int mode = CheckedShiftMode(dlg);
  SetShiftMode(work.data(), mode);
  SetOffsetOrTx(work.data(), mode == kShiftSeparateTx ? tx : off);
  SetPageMode(work.data(), CheckedPageMode(dlg));

  const int tone = dlg.Selection(kListTone);
  if (tone >= 0 && tone < kCtcssToneCount) SetToneIndex(work.data(), tone);
  SetToneMode(work.data(), ToneModeFor(dlg.IsChecked(kCheckTxEncode),
                                       dlg.IsChecked(kCheckRxDecode)));
  SetPowerChoice(work.data(), dlg.Selection(kListPower));
  SetAmReceive(work.data(), dlg.IsChecked(kCheckAmReceive));
  const int step = dlg.Selection(kListStep);
  if (step >= 0 && step < kStepCount) SetStepIndex(work.data(), step);

  if (IsMemory() && StoreMemoryFields(dlg, work.data())) changed = true;

  if (std::memcmp(work.data(), stored, kChannelRecordSize) != 0) {
    std::memcpy(stored, work.data(), kChannelRecordSize);
    changed = true;
  }

  if (changed) {
    const bool splinter = RxFrequency(stored) % kWholeKilohertz != 0 ||
                          OffsetOrTx(stored) % kWholeKilohertz != 0;
    SetSplinterFlag(stored, splinter ? kSplinterOffGrid : kSplinterWholeKhz);

    BandDefaultSet& defaults = BandDefaults();
    const int band = IsUhf(rx) ? kBandUhf : kBandVhf;
    defaults.last_band = band;
    defaults.band[band].power = PowerChoice(stored);
    defaults.band[band].shift = ParseShift(dlg.ItemText(kComboShift));
    defaults.band[band].step = StepIndex(stored);
    defaults.band[band].tone = ToneIndex(stored);
  }
  dlg.End(changed ? 1 : 0);
}

bool DLGPROCEDITMEMORY::StoreMemoryFields(DialogContext& dlg,
                                          std::uint8_t* work) {
  RadioDoc& doc = ScratchDoc();
  const int index = ChannelIndex(side_, selector_.channel());
  bool changed = false;

  SetHasAlphaTag(work, false);
  // A name left as it was shown keeps the channel's entry byte for byte
  // (case, trailing spaces, characters shown differently), and its tag is
  // written from the name it was shown from.
  const bool alpha_kept =
      texts_shown_ && dlg.ItemText(kEditAlpha) == shown_alpha_;
  // The document holds 8 bytes of name: cut there, between characters.
  std::string alpha = UpperAscii(CutToBytes(
      alpha_kept ? opened_alpha_ : dlg.ItemText(kEditAlpha, kAlphaFieldChars),
      kAlphaFieldChars));
  if (IsBlankText(alpha)) alpha.clear();
  if (!alpha_kept &&
      alpha != EntryText(AlphaTextAt(doc, index), kAlphaTextSize)) {
    changed = true;
    SetAlphaText(doc, index, alpha);
    for (char c : alpha) {
      if (!IsDisplayChar(c)) {
        TheUi().MessageBox(MessageOwner(dlg), kAlphaWarning, Caption::Product(),
                           Icon::kError, Buttons::kOk);
        break;
      }
    }
  }
  if (IsAlphaMode(doc)) {
    SetHasAlphaTag(work, !alpha.empty());
    std::uint8_t* tag = AlphaTagAt(doc, side_, selector_.channel());
    std::array<std::uint8_t, 8> before{};
    if (tag != nullptr) std::memcpy(before.data(), tag, before.size());
    WriteAlphaTag(doc, side_, selector_.channel(), alpha.c_str());
    // The radio shows the tag, so a new tag is a change of the channel.
    if (tag != nullptr && std::memcmp(before.data(), tag, before.size()) != 0)
      changed = true;
  }

  if (texts_shown_ && dlg.ItemText(kEditComment) == shown_comment_)
    return changed;
  const std::string comment = CutToBytes(
      dlg.ItemText(kEditComment, kCommentFieldChars), kCommentFieldChars);
  if (comment != EntryText(ChannelCommentAt(doc, index), kChannelCommentSize)) {
    SetChannelComment(doc, index, comment);
    changed = true;
  }
  return changed;
}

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

int EditVfoOrCall(Side side, RecordSelector selector) {
  if (!selector.IsVfoOrCall()) return -1;
  int result = -1;
  // ScratchEdit commits on 0; this editor also reports 1 for a change.
  ScratchEdit(
      [&](RadioDoc&) {
        DLGPROCEDITMEMORY proc(side, selector);
        result = TheUi().RunDialog(MainOwner(), DlgEditVfo(), proc);
        return result >= 0 ? 0 : -1;
      },
      [](RadioDoc& scratch) { RefreshOperatingChannels(scratch); });
  return result;
}

}  // namespace corvane
