// The Radio menu's transfer commands, and the transfers under them that
// the terminal tool runs as well.
#pragma once

#include "platform/message_box.h"
#include "platform/outcome.h"
#include "platform/translation.h"

namespace corvane {

// The main window's status line after a successful Get.
inline constexpr const char* kReceivedStatus = TrLater(
    "Received from the radio: a new document, modified and not yet saved");

// The status line after a Get given up before the radio sent a byte.
inline constexpr const char* kNothingHeardStatus = TrLater(
    "Nothing came from the radio. Radio > Check Connection can look for the "
    "cause.");

void GetDataCommand();  // "&Get data from..." (105)
// The port is open, or the operator set it up now.
bool PortReady(Window* owner);
void SendDataCommand();  // "&Send data to..." (106)

// Receives the radio's image over the open port into ScratchDoc, made a
// new document first, with every channel's name taken from its AlphaTag
// once the image arrived whole with a matching checksum. CurrentDoc is not
// touched; on failure or cancel the outcome says why (the dialog has shown
// it).
Outcome ReceiveNewDocument(Window* owner);
// Sends a copy of CurrentDoc over the open port, combined with the
// template when it is used; ScratchDoc then holds the image as it went
// out. A send that went through is kept as a backup. Ok when every byte
// and the checksum were handed to the port; otherwise why not.
Outcome SendCurrentDocument(Window* owner);

}  // namespace corvane
