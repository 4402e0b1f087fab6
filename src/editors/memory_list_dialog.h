// The memory channel list DlgListMemory: every memory channel of one Side on
// ScratchDoc, with edit, move, clear, insert, delete, copy and paste.
#pragma once

#include <string>

#include "document/radio_doc.h"
#include "model/side.h"
#include "platform/dialog.h"
#include "platform/translation.h"

namespace corvane {

// Control 1 is "Edit", the default button; OK is 106.
inline constexpr int kListChannels = 101;
inline constexpr int kButtonDelete = 102;
inline constexpr int kButtonMoveUp = 103;
inline constexpr int kButtonMoveDown = 104;
inline constexpr int kButtonInsertBlank = 105;
inline constexpr int kButtonListOk = 106;
inline constexpr int kButtonClear = 107;
inline constexpr int kButtonCopyOne = 108;
inline constexpr int kButtonOtherSide = 109;
inline constexpr int kButtonPaste = 110;
inline constexpr int kButtonCopyMany = 111;

const DialogResource& DlgListMemory();

// Why OK refuses to leave a Side's channel 1 free: the radio falls back to it.
inline constexpr const char* kFirstChannelRequired =
    TrLater("Memory channel 1 must always be programmed");

// Tab stops of the list lines, in dialog template units.
inline constexpr int kMemoryListTabStops[] = {18, 60, 74, 88, 100};

// Insert Blank's question when it would push programmed channel `last`, the
// last regular one, off the Side.
std::string InsertBlankQuestion(int last);

// The list line of channel `channel`: its label alone when it is free, else
// label, frequency and shift mark, page, tone, skip and alpha tag between
// tabs.
std::string MemoryListLine(const RadioDoc& doc, Side side, int channel);
// The list's selected position when it lies in [first, end); otherwise a
// beep, the answer of every list command whose condition fails, and -1.
// What a screen reader says for that line: its columns in words
// ("Channel 3, 446.000, minus shift, page, tone encode, skip, REPTR"; a
// free channel "Channel 2, free").
std::string MemoryListLineName(const RadioDoc& doc, Side side, int channel);
int SelectionOrBeep(DialogContext& list, int first, int end);
// Replaces the line of `channel` (list position channel - 1).
void RefreshMemoryListLine(DialogContext& dlg, const RadioDoc& doc, Side side,
                           int channel);

class DLGPROCLISTMEMORY : public DialogProc {
 public:
  explicit DLGPROCLISTMEMORY(Side side) : side_(side) {}

  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;

  Side side() const { return side_; }

 private:
  // Runs the list command `id` (a click, or a double click on the list);
  // a command that changed the working copy describes its undo step.
  void RunCommand(DialogContext& dlg, int id);
  void RunListCommand(DialogContext& dlg, int id);
  void SetSideTitle(DialogContext& dlg);
  void Fill(DialogContext& dlg, int select_channel);
  void EditSelected(DialogContext& dlg);
  // Exchanges `channel` with the next one and selects `select_pos`.
  void SwapWithNext(DialogContext& dlg, int channel, int select_pos);
  void MoveUp(DialogContext& dlg);
  void MoveDown(DialogContext& dlg);
  void Clear(DialogContext& dlg);
  void FillKeepingTop(DialogContext& dlg, int select_channel, int top);
  void InsertBlank(DialogContext& dlg);
  void Delete(DialogContext& dlg);
  void OtherSide(DialogContext& dlg);
  void OnOk(DialogContext& dlg);
  void OnCancel(DialogContext& dlg);
  // Shows the channel 1 message with Side `side` in the list; false when
  // channel 1 of `side` is free.
  bool CheckFirstChannel(DialogContext& dlg, Side side);

  Side side_;
};

// "&Left bank..." and "&Right bank...": the list of one Side on a working
// copy of CurrentDoc, committed when OK changed something.
void ShowMemoryList(Side side);

}  // namespace corvane
