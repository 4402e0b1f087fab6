// The command numbers of the main window's menu, shared by the menu
// resource and the command dispatch.
#pragma once

namespace corvane {

// Command numbers of MainMenu.
inline constexpr int kCmdAbout = 1;
// The number is all that reaches the dispatch, so two commands must not share one.
inline constexpr int kCmdNew = 4;
inline constexpr int kCmdOpen = 5;
inline constexpr int kCmdSave = 6;
inline constexpr int kCmdSaveAs = 7;
inline constexpr int kCmdPrint = 8;
// Also marks a place: start-up inserts the debug items in front of the item with this number.
inline constexpr int kCmdExit = 101;
inline constexpr int kCmdHelpContents = 102;
inline constexpr int kCmdHelpSearch = 103;
inline constexpr int kCmdHelpHowToUse = 104;
inline constexpr int kCmdGetData = 105;
inline constexpr int kCmdSendData = 106;
inline constexpr int kCmdPortSetup = 107;
inline constexpr int kCmdVfoLeftA = 108;
inline constexpr int kCmdVfoLeftB = 109;
inline constexpr int kCmdVfoRightA = 110;
inline constexpr int kCmdVfoRightB = 111;
// Left and right numbers do not follow a fixed step: the left bank is 112 and the right bank 118,
// while the left and right call channels are 119 and 120. Do not compute one from the other.
inline constexpr int kCmdLeftBank = 112;
inline constexpr int kCmdMerge = 113;
inline constexpr int kCmdPageCodesLeft = 114;
inline constexpr int kCmdTxMessages = 115;
inline constexpr int kCmdPagingOptions = 116;
inline constexpr int kCmdAutodial = 117;
inline constexpr int kCmdRightBank = 118;
inline constexpr int kCmdCallLeft = 119;
inline constexpr int kCmdCallRight = 120;
inline constexpr int kCmdPageCodesRight = 121;
// These three are not in the menu that Build makes. Start-up adds them only when the debug switch
// is among the arguments.
inline constexpr int kCmdReferenceCopy = 901;
inline constexpr int kCmdListDoc = 902;
inline constexpr int kCmdReferenceCompare = 903;
// Commands Corvane adds to the radio program's menu, numbered apart from it.
inline constexpr int kCmdPrintPreview = 201;
inline constexpr int kCmdExportCsv = 202;
inline constexpr int kCmdImportCsv = 203;
inline constexpr int kCmdUndo = 204;
inline constexpr int kCmdRedo = 205;
inline constexpr int kCmdOpenBackup = 206;
inline constexpr int kCmdPrintPocketCard = 207;
// Numbers 208 to 210 are not assigned in this header.
inline constexpr int kCmdCheckConnection = 211;
inline constexpr int kCmdCompareWith = 212;
inline constexpr int kCmdCompareWithLastRead = 213;
inline constexpr int kCmdVerifyRadio = 214;
inline constexpr int kCmdChannelTable = 215;

}  // namespace corvane
