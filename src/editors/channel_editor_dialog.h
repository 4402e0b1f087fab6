// The channel editor: one dialog logic for memory channels (DlgEditMemory)
// and for the VFOs and call channels (DlgEditVfo), always on ScratchDoc.
// Both resources share the control numbers; the memory fields are only in
// DlgEditMemory.
#pragma once

#include <cstdint>
#include <string>

#include "model/record_selector.h"
#include "model/side.h"
#include "platform/dialog.h"

namespace corvane {

inline constexpr int kEditAlpha = 103;  // memory only
inline constexpr int kEditTransmit = 104;
inline constexpr int kEditReceive = 105;
inline constexpr int kGroupTransmitOffset = 106;
inline constexpr int kRadioSimplex = 107;  // 107-110: ShiftMode 0-3
inline constexpr int kRadioMinus = 108;
inline constexpr int kRadioPlus = 109;
inline constexpr int kRadioTxFrequency = 110;
inline constexpr int kListTone = 111;
inline constexpr int kCheckRxDecode = 112;
inline constexpr int kCheckTxEncode = 113;
inline constexpr int kGroupPageMode = 114;
inline constexpr int kRadioPageNone = 115;
inline constexpr int kRadioPage = 116;
inline constexpr int kRadioTriggerPage = 117;
inline constexpr int kRadioCode = 118;
inline constexpr int kCheckSkipScan = 119;  // memory only
inline constexpr int kRadioCtcssBell = 120;
inline constexpr int kComboShift = 121;
inline constexpr int kListStep = 122;
inline constexpr int kEditComment = 123;  // memory only
inline constexpr int kListPower = 124;
inline constexpr int kButtonBandDefaults = 125;
inline constexpr int kCheckAmReceive = 126;

// Text limits of the editor's fields.
inline constexpr int kFrequencyFieldChars = 10;
inline constexpr int kShiftFieldChars = 10;
inline constexpr int kAlphaFieldChars = 8;
inline constexpr int kCommentFieldChars = 31;

const DialogResource& DlgEditMemory();
const DialogResource& DlgEditVfo();

class DLGPROCEDITMEMORY : public DialogProc {
 public:
  // A memory channel, the call channel or a VFO of `side`.
  DLGPROCEDITMEMORY(Side side, RecordSelector selector);

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

  // The window the editor's messages appear over, when the editor runs on
  // fields no one sees (the channel table's cells); null: its own dialog.
  void SetMessageOwner(Window* owner) { message_owner_ = owner; }

 private:
  Window* MessageOwner(DialogContext& dlg) const {
    return message_owner_ != nullptr ? message_owner_ : &dlg;
  }
  bool IsMemory() const { return selector_.IsChannel(); }
  std::string Title() const;
  void ShowRecord(DialogContext& dlg, const std::uint8_t* record);
  void ShowFreeChannel(DialogContext& dlg);
  // Shows a name or comment of the document in field `id`; `shown` keeps
  // what the field then holds.
  void ShowText(DialogContext& dlg, int id, const std::string& text,
                std::string& shown);
  void SelectBandDefaults(DialogContext& dlg, int band);
  void UpdateFrequencyFields(DialogContext& dlg, bool reformat_shift);
  void OnOk(DialogContext& dlg);
  // Steps of OK that only a memory channel has; true when anything changed.
  bool StoreMemoryFields(DialogContext& dlg, std::uint8_t* work);
  void ShowError(DialogContext& dlg, const char* text, int focus);

  Side side_;
  RecordSelector selector_;
  // The name the alpha field was filled from, and what the alpha and comment
  // fields showed when the dialog opened with a programmed channel: OK
  // leaves a field that still shows it as it was.
  bool texts_shown_ = false;
  std::string opened_alpha_;
  std::string shown_alpha_;
  std::string shown_comment_;
  Window* message_owner_ = nullptr;
};

// Runs DlgEditMemory for channel `channel` of ScratchDoc over `owner`.
int EditMemoryChannel(Window* owner, Side side, int channel);
// The same over the main window: 1 changed, 0 unchanged, -1 cancelled.
int EditMemoryChannel(Side side, int channel);
// VFO or call channel editor on a working copy of CurrentDoc; -1 for a
// selector that names neither.
int EditVfoOrCall(Side side, RecordSelector selector);

}  // namespace corvane
