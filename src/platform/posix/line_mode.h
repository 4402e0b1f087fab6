// The mode text of a serial line, as the callers pass it: "9600,N,8,2" is
// 9600 baud, no parity, 8 data bits, 2 stop bits.
#pragma once

#include <string>

namespace corvane {

enum class LineParity { kNone, kEven, kOdd };

struct LineMode {
  int baud = 9600;
  LineParity parity = LineParity::kNone;
  int data_bits = 8;  // 5 to 8
  int stop_bits = 1;  // 1 or 2
};

// Parses "baud,parity,data,stop": baud a decimal number, parity N, E or O
// (either case), data bits 5 to 8, stop bits 1 or 2; blanks around the
// fields are allowed. False, leaving `mode` alone, for any other text.
bool ParseLineMode(const std::string& text, LineMode* mode);

}  // namespace corvane
