// The channel editor: one dialog logic for memory channels (DlgEditMemory)
// and for the VFOs and call channels (DlgEditVfo), always on ScratchDoc.
#pragma once

#include <cstdint>
#include <string>

#include "model/record_selector.h"
#include "model/side.h"
#include "platform/dialog.h"

namespace corvane {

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

}  // namespace corvane
