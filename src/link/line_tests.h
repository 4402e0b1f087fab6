// The tests that use the line itself: whether the device takes the clone
// settings, whether the radio is heard (listen), and whether the cable
// sends back what the computer writes (echo). None of them writes to the
// radio's memory: the listen test writes nothing, and the echo test, made
// with the radio off, writes 16 bytes, far too few to be taken as an image
// by a radio waiting in clone "In" mode.
#pragma once

#include <string>

#include "link/connection_finding.h"
#include "platform/serial_driver.h"
#include "platform/translation.h"

namespace corvane {

// Time for the line tests: the program's event loop or a plain clock.
class LineTestHost {
 public:
  virtual ~LineTestHost() = default;
  // Lets about `ms` milliseconds pass; false when the operator stopped the
  // test (Ctrl-C).
  virtual bool Wait(int ms) = 0;
  virtual long long NowMs() = 0;
};

inline constexpr const char* kListenInstruction =
    TrLater("Put the radio in clone Out mode and start sending now");
inline constexpr int kEchoPatternSize = 16;

// Opens `device`, applies 9600 baud, 8 data bits, 2 stop bits, no parity,
// and closes it again. `busy`, when given, tells whether another program
// held the device.
ConnectionFinding CheckLineSettings(SerialDriver& serial,
                                    const std::string& device,
                                    bool* busy = nullptr);

// Listens on `device` for up to `seconds` (ending 1.5 s after the last
// byte once bytes came): the bytes heard, their rate and line errors.
ConnectionFinding ListenTest(SerialDriver& serial, const std::string& device,
                             int seconds, LineTestHost& host);

// Writes a short pattern and reads for half a second: echoing or silent.
ConnectionFinding EchoTest(SerialDriver& serial, const std::string& device,
                           LineTestHost& host);

}  // namespace corvane
