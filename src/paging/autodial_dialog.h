// The autodial memories dialog (DlgAutoDial): ten DTMF numbers of up to 16
// digits, each with an 8-character name, common to both Sides.
#pragma once

#include "platform/dialog_resource.h"
#include "session/autodial_choice.h"

namespace corvane {

inline constexpr int kCheckStarHash = 101;
// Row r (1-9, then 10 for the row labelled "0"): its name and its number.
inline constexpr int kEditNameBase = 200;
inline constexpr int kEditNumberBase = 300;
inline constexpr int kAutodialRows = 10;

inline constexpr int NameEdit(int row) { return kEditNameBase + row; }
inline constexpr int NumberEdit(int row) { return kEditNumberBase + row; }
// Rows 1-9 hold entries 1-9; the tenth row, labelled "0", holds entry 0.
inline constexpr int EntryOfRow(int row) {
  return row == kAutodialRows ? 0 : row;
}

const DialogResource& DlgAutoDial();

// "&View..." of the Autodial menu: the dialog on a working copy of
// CurrentDoc; true for OK.
bool OpenAutodial();

}  // namespace corvane
