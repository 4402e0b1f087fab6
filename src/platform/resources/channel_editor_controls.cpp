// Controls of the channel editor resources.
#include "platform/resources/channel_editor_controls.h"

#include <cstdio>
#include <vector>

#include "model/channel_record.h"
#include "platform/dialog.h"

namespace corvane {
namespace {

// Group boxes that no procedure addresses.
constexpr int kGroupFrequency = kLayoutIdBase + 1;
constexpr int kGroupCtcss = kLayoutIdBase + 2;
constexpr int kGroupOptions = kLayoutIdBase + 3;
constexpr int kGroupAlphaDisplay = kLayoutIdBase + 4;
constexpr int kGroupComment = kLayoutIdBase + 5;

// A group of 0 puts the control straight into the dialog's grid; otherwise the cell counts within
// that group box. A cell is row, column, then the rows and columns it spans.
ControlResource Control(int id, ControlKind kind, std::string caption,
                        int group, Cell cell) {
  ControlResource control;
  control.id = id;
  control.kind = kind;
  control.caption = std::move(caption);
  control.group = group;
  control.cell = cell;
  return control;
}

ControlResource Labelled(int id, ControlKind kind, std::string label, int group,
                         Cell cell, int limit = 0) {
  // The text goes into the label and the caption stays empty. Drop-down lists leave the limit at
  // 0, as nothing is typed into them.
  ControlResource control = Control(id, kind, "", group, cell);
  control.label = std::move(label);
  control.limit = limit;
  return control;
}

std::vector<std::string> ToneEntries() {
  std::vector<std::string> entries;
  for (std::uint16_t tone : CtcssToneTable) {
    char text[16];
    // The table holds tenths of a hertz: 885 becomes "88.5". Whole-number arithmetic avoids
    // rounding and a locale's decimal comma. Entries keep the table's order, so a list index is
    // also a table index.
    std::snprintf(text, sizeof text, "%d.%d", tone / 10, tone % 10);
    entries.emplace_back(text);
  }
  return entries;
}

std::vector<std::string> Texts(const char* const* texts, int count) {
  // Copies the strings; the array must hold at least `count` of them, none null.
  return std::vector<std::string>(texts, texts + count);
}

}  // namespace

// Builds the dialog's description column by column, adding each group box before the controls that
// name it as their group. The memory fields take the lower right and bottom cells; without them
// only the AM check box remains of that part.
DialogResource ChannelEditorResource(const std::string& name,
                                     const std::string& caption,
                                     bool memory_fields) {
  using K = ControlKind;
  DialogResource dlg;
  dlg.name = name;
  dlg.caption = caption;
  std::vector<ControlResource>& c = dlg.controls;

  // Left column: the frequencies, then the shift, step and power lists.
  c.push_back(
      Control(kGroupFrequency, K::kGroupBox, " Frequency ", 0, {0, 0, 1, 1}));
  c.push_back(Labelled(kEditReceive, K::kEdit, "Receive", kGroupFrequency,
                       {0, 0}, kFrequencyFieldChars));
  c.push_back(Labelled(kEditTransmit, K::kEdit, "Transmit", kGroupFrequency,
                       {1, 0}, kFrequencyFieldChars));
  // Applies to the control added last, so this has to stay directly after the transmit field.
  c.back().disabled = true;

  ControlResource shift = Labelled(kComboShift, K::kComboBox, "Repeater Shift",
                                   0, {1, 0}, kShiftFieldChars);
  // Suggestions only: this is a combo box with a length limit for typed text, unlike the drop-down
  // lists below.
  shift.entries = {"600 kHz", "1 MHz", "5 MHz"};
  c.push_back(shift);
  ControlResource step =
      Labelled(kListStep, K::kDropDownList, "Tune Step Size", 0, {2, 0});
  step.entries = Texts(kStepTexts.data(), kStepCount);
  c.push_back(step);
  ControlResource power =
      Labelled(kListPower, K::kDropDownList, "TX Power", 0, {3, 0});
  power.entries = Texts(kPowerTexts.data(), kPowerChoiceCount);
  c.push_back(power);
  c.push_back(
      Control(kButtonBandDefaults, K::kButton, "Band Defaults", 0, {4, 0}));

  // Middle column: transmit offset and page mode.
  c.push_back(Control(kGroupTransmitOffset, K::kGroupBox, " Transmit Offset ",
                      0, {0, 1, 2, 1}));
  const char* const offsets[] = {"None (Simplex)", "Minus", "Plus",
                                 "TX Frequency"};
  // The ids are counted up from kRadioSimplex, so the four radio button ids must be consecutive
  // and in the order of these captions.
  for (int i = 0; i < 4; ++i)
    c.push_back(Control(kRadioSimplex + i, K::kRadioButton, offsets[i],
                        kGroupTransmitOffset, {i, 0}));
  c.push_back(
      Control(kGroupPageMode, K::kGroupBox, " Page Mode ", 0, {2, 1, 3, 1}));
  // Listed in the order of kPageModeTexts, so these ids need not be consecutive. The loop runs to
  // kPageModeCount, which must not exceed the five entries here.
  const int page_ids[] = {kRadioPageNone, kRadioPage, kRadioTriggerPage,
                          kRadioCode, kRadioCtcssBell};
  for (int i = 0; i < kPageModeCount; ++i)
    c.push_back(Control(page_ids[i], K::kRadioButton, kPageModeTexts[i],
                        kGroupPageMode, {i, 0}));

  // Right column: CTCSS, then the options.
  c.push_back(Control(kGroupCtcss, K::kGroupBox, " CTCSS ", 0, {0, 2, 2, 1}));
  ControlResource tone =
      Labelled(kListTone, K::kDropDownList, "Tone (Hz)", kGroupCtcss, {0, 0});
  tone.entries = ToneEntries();
  c.push_back(tone);
  c.push_back(
      Control(kCheckTxEncode, K::kCheckBox, "TX Encode", kGroupCtcss, {1, 0}));
  c.push_back(
      Control(kCheckRxDecode, K::kCheckBox, "RX Decode ", kGroupCtcss, {2, 0}));

  // Both branches add kCheckAmReceive, but only one of them runs, so the id occurs once and can be
  // addressed in either layout.
  if (memory_fields) {
    c.push_back(
        Control(kGroupOptions, K::kGroupBox, " Options ", 0, {2, 2, 3, 1}));
    c.push_back(Control(kCheckSkipScan, K::kCheckBox, "Skip on scan",
                        kGroupOptions, {0, 0}));
    c.push_back(Control(kCheckAmReceive, K::kCheckBox, "AM receive",
                        kGroupOptions, {1, 0}));
    c.push_back(Control(kGroupAlphaDisplay, K::kGroupBox, " Alpha Display ", 0,
                        {5, 0}));
    ControlResource alpha =
        Control(kEditAlpha, K::kEdit, "", kGroupAlphaDisplay, {0, 0});
    alpha.limit = kAlphaFieldChars;
    // The visible name is on the group box and the field's own caption is empty, so a screen
    // reader needs the name given here.
    alpha.accessible_name = "Alpha Display";
    c.push_back(alpha);
    // Starts in row 5, column 1 and spans two columns, filling the row beside the alpha display.
    c.push_back(
        Control(kGroupComment, K::kGroupBox, " Comment ", 0, {5, 1, 1, 2}));
    ControlResource comment =
        Control(kEditComment, K::kEdit, "", kGroupComment, {0, 0});
    comment.limit = kCommentFieldChars;
    comment.accessible_name = "Comment";
    c.push_back(comment);
  } else {
    // Sits directly in the dialog, in the cell where the options group would otherwise begin.
    c.push_back(
        Control(kCheckAmReceive, K::kCheckBox, "AM receive", 0, {2, 2}));
  }

  // Buttons down the right edge.
  c.push_back(Control(kIdOk, K::kDefaultButton, "OK", 0, {0, 3}));
  c.push_back(Control(kIdCancel, K::kButton, "Cancel", 0, {1, 3}));
  c.push_back(Control(kIdHelp, K::kButton, "Help", 0, {2, 3}));
  return dlg;
}

}  // namespace corvane
