// Control numbers of the clone dialogs (DlgReadFT51, DlgWriteFT51), shared
// by their resources and procedures.
#pragma once

namespace corvane {

// Both dialogs: the owner-drawn progress bar.
inline constexpr int kProgressControlId = 101;

// DlgWriteFT51: the template choice.
inline constexpr int kUseTemplateCheck = 102;
inline constexpr int kBrowseTemplateButton = 103;
inline constexpr int kTemplateLabel = 104;

}  // namespace corvane
