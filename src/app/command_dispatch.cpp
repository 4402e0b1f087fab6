// One table of every menu command: whether it first writes the main panel
// into CurrentDoc, and what it runs. A command without a handler belongs to
// a feature the program does not have yet; its menu item stays disabled
// until its handler is entered here.
#include "app/command_dispatch.h"

#include "app/about_dialog.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "diagnostics/debug_commands.h"
#include "editors/channel_editor_dialog.h"
#include "editors/channel_table_dialog.h"
#include "editors/main_panel_dialog.h"
#include "editors/memory_list_dialog.h"
#include "editors/merge_dialog.h"
#include "exchange/csv_commands.h"
#include "link/check_connection_dialog.h"
#include "link/clone_commands.h"
#include "link/compare_commands.h"
#include "link/serial_port.h"
#include "model/channel_slots.h"
#include "paging/autodial_dialog.h"
#include "paging/page_codes_dialog.h"
#include "paging/paging_options_dialog.h"
#include "paging/tx_messages_dialog.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "printing/pocket_card.h"
#include "printing/print_job.h"
#include "session/document_history.h"

namespace corvane {
namespace {

struct CommandEntry {
  int command;
  bool stores_panel;  // StoreMainPanel before the command runs
  void (*run)();      // null: not available yet
};

// The name of the undo step of a change a command makes, unless its editor
// describes the change more closely ("Edit Left Memory Channel 2"). A
// command not listed names its step "Change".
struct StepName {
  int command;
  const char* name;
};
constexpr StepName kStepNames[] = {
    {kCmdGetData, TrLater("Get Data")},
    {kCmdLeftBank, TrLater("Memory Channels")},
    {kCmdRightBank, TrLater("Memory Channels")},
    {kCmdChannelTable, TrLater("Channel Table")},
    {kCmdMerge, TrLater("Merge")},
    {kCmdVfoLeftA, TrLater("Edit Left VFO A")},
    {kCmdVfoLeftB, TrLater("Edit Left VFO B")},
    {kCmdVfoRightA, TrLater("Edit Right VFO A")},
    {kCmdVfoRightB, TrLater("Edit Right VFO B")},
    {kCmdCallLeft, TrLater("Edit Left Call Channel")},
    {kCmdCallRight, TrLater("Edit Right Call Channel")},
    {kCmdPageCodesLeft, TrLater("Left Page Codes")},
    {kCmdPageCodesRight, TrLater("Right Page Codes")},
    {kCmdTxMessages, TrLater("TX Messages")},
    {kCmdPagingOptions, TrLater("Paging Options")},
    {kCmdAutodial, TrLater("Autodial Memories")},
    {kCmdImportCsv, TrLater("Import CSV")},
};

const char* StepNameOf(int command) {
  for (const StepName& entry : kStepNames)
    if (entry.command == command) return entry.name;
  return TrLater("Change");
}

void Exit() { RequestClose(); }
void Open() { OpenCommand(); }
void OpenBackup() { OpenBackupCommand(); }
void Save() { SaveCommand(); }
void SaveAs() { SaveAsCommand(); }
void About() { ShowAboutBox(); }
void HelpContents() { TheUi().Help({HelpKind::kContents, 0}); }
void HelpSearch() { TheUi().Help({HelpKind::kKeywordSearch, 0}); }
void HelpHowToUse() { TheUi().Help({HelpKind::kHowToUse, 0}); }

void Undo() { UndoCommand(); }
void Redo() { RedoCommand(); }
void GetData() { GetDataCommand(); }
void SendData() { SendDataCommand(); }
void PortSetup() { SetupPort(MainOwner(), kCloneLineSettings); }
void VfoLeftA() { EditVfoOrCall(Side::kLeft, RecordSelector::VfoA()); }
void VfoLeftB() { EditVfoOrCall(Side::kLeft, RecordSelector::VfoB()); }
void VfoRightA() { EditVfoOrCall(Side::kRight, RecordSelector::VfoA()); }
void VfoRightB() { EditVfoOrCall(Side::kRight, RecordSelector::VfoB()); }
void LeftBank() { ShowMemoryList(Side::kLeft); }
void RightBank() { ShowMemoryList(Side::kRight); }
void Merge() { MergeFromFileCommand(); }
void CallLeft() { EditVfoOrCall(Side::kLeft, RecordSelector::Call()); }
void CallRight() { EditVfoOrCall(Side::kRight, RecordSelector::Call()); }
void Print() { PrintCommand(); }
void PrintPreview() { PrintPreviewCommand(); }
void PrintPocketCard() { PrintPocketCardCommand(); }
void PageCodesLeft() { OpenPageCodes(Side::kLeft); }
void PageCodesRight() { OpenPageCodes(Side::kRight); }
void TxMessages() { OpenTxMessages(); }
void PagingOptions() { OpenPagingOptions(); }
void Autodial() { OpenAutodial(); }

// Print (8) and its preview do not store the panel; Send (106) stores it
// itself.
constexpr CommandEntry kCommands[] = {
    {kCmdNew, false, NewCommand},
    {kCmdOpen, false, Open},
    {kCmdSave, false, Save},
    {kCmdSaveAs, false, SaveAs},
    {kCmdExportCsv, true, ExportCsvCommand},
    {kCmdImportCsv, true, ImportCsvCommand},
    {kCmdPrint, false, Print},
    {kCmdPrintPreview, false, PrintPreview},
    // The card shows the channels as the panel's A/N mode has them.
    {kCmdPrintPocketCard, true, PrintPocketCard},
    {kCmdExit, false, Exit},
    {kCmdUndo, false, Undo},
    {kCmdRedo, false, Redo},
    {kCmdGetData, false, GetData},
    {kCmdSendData, false, SendData},
    {kCmdPortSetup, false, PortSetup},
    {kCmdOpenBackup, false, OpenBackup},
    {kCmdCheckConnection, false, CheckConnectionCommand},
    {kCmdCompareWith, true, CompareWithCommand},
    {kCmdCompareWithLastRead, true, CompareWithLastReadCommand},
    {kCmdVerifyRadio, false, VerifyRadioCommand},
    {kCmdLeftBank, true, LeftBank},
    {kCmdRightBank, true, RightBank},
    {kCmdChannelTable, true, ShowChannelTable},
    {kCmdMerge, true, Merge},
    {kCmdVfoLeftA, true, VfoLeftA},
    {kCmdVfoLeftB, true, VfoLeftB},
    {kCmdVfoRightA, true, VfoRightA},
    {kCmdVfoRightB, true, VfoRightB},
    {kCmdCallLeft, true, CallLeft},
    {kCmdCallRight, true, CallRight},
    {kCmdPageCodesLeft, true, PageCodesLeft},
    {kCmdPageCodesRight, true, PageCodesRight},
    {kCmdTxMessages, true, TxMessages},
    {kCmdPagingOptions, true, PagingOptions},
    {kCmdAutodial, true, Autodial},
    {kCmdHelpContents, false, HelpContents},
    {kCmdHelpSearch, false, HelpSearch},
    {kCmdHelpHowToUse, false, HelpHowToUse},
    {kCmdAbout, false, About},
    {kCmdReferenceCopy, true, ReferenceCopyCommand},
    {kCmdListDoc, true, ListDocCommand},
    {kCmdReferenceCompare, true, ReferenceCompareCommand},
};

const CommandEntry* FindCommand(int command) {
  for (const CommandEntry& entry : kCommands)
    if (entry.command == command) return &entry;
  return nullptr;
}

}  // namespace

bool IsCommandAvailable(int command) {
  const CommandEntry* entry = FindCommand(command);
  return entry != nullptr && entry->run != nullptr;
}

void DispatchCommand(int command) {
  const CommandEntry* entry = FindCommand(command);
  if (entry == nullptr || entry->run == nullptr) return;
  {
    ChangeScope scope(StepNameOf(command));
    if (entry->stores_panel) StoreMainPanel();
    entry->run();
    // Whatever the command changed in CurrentDoc and did not record itself
    // (a direct write such as the merge's) is one step of its own.
    RecordChange();
  }
  RefreshEditMenu();
}

void DisableUnavailableCommands(MainWindow& window) {
  for (const CommandEntry& entry : kCommands)
    if (entry.run == nullptr) window.EnableMenuItem(entry.command, false);
}

void RequestClose() {
  if (!PromptSaveChanges(MainOwner())) return;
  TheUi().Help({HelpKind::kQuit, 0});
  if (MainWindow* window = TheMainWindow()) window->Destroy();
}

}  // namespace corvane
