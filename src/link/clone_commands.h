// The Radio menu's transfer commands.
#pragma once

namespace corvane {

// The main window's status line after a successful Get.
inline constexpr const char* kReceivedStatus =
    "Received from the radio: a new document, modified and not yet saved";

void GetDataCommand();   // "&Get data from..." (105)
void SendDataCommand();  // "&Send data to..." (106)

}  // namespace corvane
