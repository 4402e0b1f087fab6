// Which programs have a device open, as far as this user can see: a scan
// of /proc/<pid>/fd. The open files of other users' processes (root's
// brltty or ModemManager, for instance) cannot be read by an ordinary
// user; they are counted, not named.
#pragma once

#include <string>
#include <vector>

#include "link/connection_system.h"

namespace corvane {

struct RunningProgram {
  int pid = 0;
  std::string name;  // the process's command name ("brltty")
};

struct PortHolders {
  std::vector<RunningProgram> holders;  // processes with the device open
  int hidden = 0;  // processes whose open files could not be looked at
};

// The processes other than `own_pid` that hold one of `paths` (the names
// of one device: as given and as resolved) open.
PortHolders FindPortHolders(const ConnectionRoots& roots,
                            const std::vector<std::string>& paths, int own_pid);

// Every process, with its command name (readable for every process).
std::vector<RunningProgram> RunningPrograms(const ConnectionRoots& roots);

}  // namespace corvane
