// The channel editor: one dialog logic for memory channels (DlgEditMemory)
// and for the VFOs and call channels (DlgEditVfo), always on ScratchDoc.
// Both resources share the control numbers; the memory fields are only in
// DlgEditMemory.
#pragma once

#include <cstdint>
#include <string>

#include "editors/channel_rules.h"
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

const DialogResource& DlgEditMemory();
const DialogResource& DlgEditVfo();

class DLGPROCEDITMEMORY : public DialogProc {
 public:
  // A memory channel, the call channel or a VFO of `side`.
  DLGPROCEDITMEMORY(Side side, RecordSelector selector);

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

 private:
  bool IsMemory() const { return selector_.IsChannel(); }
  std::string Title() const;
  // What the fields hold now, and the fields made to show `fields` (only
  // what differs from `shown`, or everything when `shown` is null).
  ChannelFields Fields(DialogContext& dlg) const;
  void Show(DialogContext& dlg, const ChannelFields& fields,
            const ChannelFields* shown);
  // Runs `rule` on the fields and shows what it changed.
  template <typename Rule>
  void Apply(DialogContext& dlg, Rule rule);
  void OnOk(DialogContext& dlg);

  Side side_;
  RecordSelector selector_;
  // The fields as the dialog opened: the name and comment shown then.
  ChannelFields opened_;
};

// Runs DlgEditMemory for channel `channel` of ScratchDoc over `owner`.
int EditMemoryChannel(Window* owner, Side side, int channel);
// The same over the main window: 1 changed, 0 unchanged, -1 cancelled.
int EditMemoryChannel(Side side, int channel);
// VFO or call channel editor on a working copy of CurrentDoc; -1 for a
// selector that names neither.
int EditVfoOrCall(Side side, RecordSelector selector);

}  // namespace corvane
