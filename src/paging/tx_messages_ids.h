// Control numbers of the transmit message dialog (DlgTxMsg), shared by its
// resource and its procedure.
#pragma once

namespace corvane {

// Field k (0 the ID, 1-9 the messages) is edited in kEditFirstMessage + k.
inline constexpr int kEditFirstMessage = 201;

}  // namespace corvane
