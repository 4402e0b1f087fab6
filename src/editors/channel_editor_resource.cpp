// Controls of the channel editor resources.
#include "editors/channel_editor_resource.h"

#include <cstdio>
#include <vector>

#include "editors/channel_editor_ids.h"
#include "model/channel_record.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"

namespace corvane {
namespace {

// Group boxes that no procedure addresses.
constexpr int kGroupFrequency = kLayoutIdBase + 1;
constexpr int kGroupCtcss = kLayoutIdBase + 2;
// Used only when the memory fields are built, like the two numbers after it; the VFO and call
// channel form has no box with these numbers.
constexpr int kGroupOptions = kLayoutIdBase + 3;
constexpr int kGroupAlphaDisplay = kLayoutIdBase + 4;
constexpr int kGroupComment = kLayoutIdBase + 5;

// One entry per tone, in index order. The channel rules take the list position as the tone index
// in both directions, so an extra, missing or sorted entry would make the editor store a different
// tone than the one picked.
std::vector<std::string> ToneEntries() {
  std::vector<std::string> entries;
  for (int index = 0; index < kCtcssToneCount; ++index)
    entries.push_back(ToneText(index));
  return entries;
}

// Copies `count` C strings into the list a drop-down takes. The table must hold at least `count`
// non-null pointers, and its order must stay that of the stored values, since the rules work with
// list positions.
std::vector<std::string> Texts(const char* const* texts, int count) {
  return std::vector<std::string>(texts, texts + count);
}

}  // namespace

// Positions are row, column and, for larger boxes, the rows and columns covered. A control given a
// group counts its row and column inside that box, so {0, 0} recurs without a clash; the others
// share the dialog's own grid.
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
  // The loop index is the ShiftMode: 0 gives button 107 (simplex) and 3 gives 110 (separate
  // transmit frequency), so the captions must keep that order.
  for (int i = 0; i < 4; ++i)
    dlg.controls.push_back(
        Radio(kRadioSimplex + i, offsets[i], {i, 0}, kGroupTransmitOffset));
  dlg.controls.push_back(GroupBox(kGroupPageMode, " Page Mode ", {2, 1, 3, 1}));
  // The numbers are listed because they are not consecutive: 115 to 118 are followed by 120, as
  // 119 is the skip check box. Counting up from kRadioPageNone would give the fifth button that
  // number.
  const int page_ids[] = {kRadioPageNone, kRadioPage, kRadioTriggerPage,
                          kRadioCode, kRadioCtcssBell};
  // The page modes' own names, with their mnemonics ("None" has no letter
  // left).
  const char* const page_captions[] = {"None", "Pa&ge", "Tr&igger Page",
                                       "&Code", "CTCSS &Bell"};
  // Both arrays are read up to kPageModeCount, so a new page mode needs an entry at the same
  // position in each.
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
    // The two edits have empty labels because their group boxes carry the visible caption; Named
    // gives each the same words.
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
    // Same number and mnemonic as in the Options box, so one procedure serves both forms; only one
    // of the two check boxes is ever built.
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

}  // namespace corvane
