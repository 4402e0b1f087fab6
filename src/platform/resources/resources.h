// The dialog and menu resources of the program, one function per resource.
#pragma once

#include "platform/dialog_resource.h"

namespace corvane {

// Each resource lives in a file of its own beside its dialog procedure in
// the feature folder (dlg_*.cpp), takes its control numbers from the
// dialog's *_ids.h header, and is listed in resources.cpp.

const DialogResource& DlgEditMemory();  // channel editor, memory channels
const DialogResource& DlgEditVfo();     // channel editor, VFOs and call
const DialogResource& DlgListMemory();  // memory channel list of a Side
const DialogResource& DlgCopyMany();    // range of "Copy..." in the list
const DialogResource& DlgMergeMem();    // merge from another radio file

const DialogResource& DlgSetupPort();        // serial port choice, resource 13
const DialogResource& DlgReadFT51();         // clone receive, resource 14
const DialogResource& DlgWriteFT51();        // clone send, resource 16
const DialogResource& DlgWriteFT51Done();    // send completed, resource 17
const DialogResource& DlgCheckConnection();  // findings of the check
const DialogResource& DlgCompare();          // the difference of two images

const DialogResource& DlgPageCodes();    // DTMF page codes of a Side
const DialogResource& DlgTxMsg();        // transmit message memories
const DialogResource& DlgPageOptions();  // paging options
const DialogResource& DlgAutoDial();     // autodial memories
const DialogResource& DlgPrinting();     // progress of a print job

const DialogResource& DlgMain();   // main settings panel, resource 7
const DialogResource& DlgAbout();  // About box
const MenuResource& MainMenu();    // menu bar of the main window

}  // namespace corvane
