// The context numbers of the help topics that the dialogs' Help buttons
// open, shared by the dialogs and the help window.
#pragma once

namespace corvane {

inline constexpr int kHelpTxMessages = 101;
inline constexpr int kHelpCloneReceive = 102;
inline constexpr int kHelpCloneSend = 103;
inline constexpr int kHelpSendCompleted = 104;
inline constexpr int kHelpPageCodes = 105;
inline constexpr int kHelpMemoryList = 106;
inline constexpr int kHelpMemoryEditor = 107;
inline constexpr int kHelpAutodial = 108;
inline constexpr int kHelpPagingOptions = 109;
inline constexpr int kHelpMerge = 110;
inline constexpr int kHelpVfoEditor = 111;
inline constexpr int kHelpCopyChannels = 112;
// Corvane's own topics.
inline constexpr int kHelpConnectionCheck = 113;
inline constexpr int kHelpCompare = 114;
inline constexpr int kHelpChannelTable = 115;

}  // namespace corvane
