// What the run knows of the serial port the radio is cloned over.
#pragma once

#include <string>

namespace corvane {

struct PortState {
  bool open = false;
  int handle = -1;
  std::string device;  // the device that is open
  std::string mode;    // the line settings applied to it
  // A device named by its path instead of a COMn, for this run.
  std::string given_device;
};

PortState& Port();

}  // namespace corvane
