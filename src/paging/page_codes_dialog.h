// The DTMF page codes dialog of one Side (DlgPageCodes): the Personal ID
// and nine three-digit code memories with their Decode flags.
#pragma once

#include "model/side.h"
#include "platform/dialog_resource.h"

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

const DialogResource& DlgPageCodes();

// "&Left Code memories..." and "&Right Code memories...": the dialog on a
// working copy of CurrentDoc; true for OK.
bool OpenPageCodes(Side side);

}  // namespace corvane
