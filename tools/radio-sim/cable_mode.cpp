// "off" mode: the radio is switched off and only the cable is there. A
// cable with separate transmit and receive lines is silent; a single-wire
// cable sends every byte the program writes straight back.
#include <poll.h>

#include <cstdio>

#include "pty_link.h"
#include "sim_modes.h"

namespace radiosim {

int RunCable(const CableOptions& options) {
  PtyLink link;
  link.set_echo(options.echo);
  std::string error;
  if (!link.Create(options.link_path, &error)) {
    std::fprintf(stderr, "corvane-radio-sim: %s\n", error.c_str());
    return kExitUsage;
  }
  std::printf("%s\n", link.device().c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "The radio is off; the cable %s.\n",
               options.echo ? "echoes what it is sent" : "is silent");
  // Program after program may open and close the device; each gets the
  // same cable, until the simulator is stopped.
  while (link.WaitForOpen()) link.WaitForClose(-1);
  return kExitOk;
}

}  // namespace radiosim
