// Control numbers of the DTMF page codes dialog (DlgPageCodes), shared by
// its resource and its procedure.
#pragma once

namespace corvane {

inline constexpr int kEditPersonalId = 101;
// Code memory i (1-9): its edit and its Decode check box.
inline constexpr int kEditFirstCode = 201;
inline constexpr int kCheckFirstDecode = 301;

inline constexpr int CodeEdit(int memory) {
  return kEditFirstCode + memory - 1;
}
inline constexpr int DecodeCheck(int memory) {
  return kCheckFirstDecode + memory - 1;
}

}  // namespace corvane
