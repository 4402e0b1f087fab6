// The Radio menu's transfer commands.
#pragma once

namespace corvane {

void GetDataCommand();   // "&Get data from..." (105)
void SendDataCommand();  // "&Send data to..." (106)

}  // namespace corvane
