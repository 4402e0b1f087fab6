// Control numbers of the autodial dialog (DlgAutoDial), shared by its
// resource and its procedure.
#pragma once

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

}  // namespace corvane
