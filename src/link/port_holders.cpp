/*
 * Walks the numeric folders under the /proc root to tell which processes have a device open.
 * FindPortHolders compares the link target of each open file with the given paths as exact text,
 * so the caller has to supply every name the device may appear under. Both public functions take
 * their process list from ProcessIds and read names afterwards, so a process may end in between.
 */
#include "link/port_holders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "link/usb_serial_facts.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The process ids under the /proc root, in order.
std::vector<int> ProcessIds(const ConnectionRoots& roots) {
  std::vector<int> pids;
  std::error_code error;
  for (fs::directory_iterator it(roots.proc, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Nine digits always fit an int, so std::stoi cannot throw; other entries of /proc are not
    // processes.
    if (name.empty() || name.size() > 9 ||
        !std::all_of(name.begin(), name.end(), [](char c) {
          return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
      continue;
    pids.push_back(std::stoi(name));
  }
  std::sort(pids.begin(), pids.end());
  return pids;
}

std::string CommandName(const ConnectionRoots& roots, int pid) {
  return ReadFirstLine(roots.proc + "/" + std::to_string(pid) + "/comm");
}

}  // namespace

PortHolders FindPortHolders(const ConnectionRoots& roots,
                            const std::vector<std::string>& paths,
                            int own_pid) {
  PortHolders result;
  for (int pid : ProcessIds(roots)) {
    if (pid == own_pid) continue;
    const fs::path fd_dir = fs::path(roots.proc) / std::to_string(pid) / "fd";
    std::error_code error;
    fs::directory_iterator it(fd_dir, error);
    if (error) {
      // A process that ended meanwhile has no folder any more; one whose
      // folder is there but cannot be listed belongs to another user.
      std::error_code ignored;
      if (fs::exists(fd_dir, ignored)) ++result.hidden;
      continue;
    }
    bool holds = false;
    // One match is enough, so a process with the device open twice is listed once.
    for (fs::directory_iterator end; !error && it != end && !holds;
         it.increment(error)) {
      std::error_code ignored;
      const std::string target = fs::read_symlink(it->path(), ignored).string();
      // A file closed since the listing fails to resolve and counts as no match.
      holds = !ignored &&
              std::find(paths.begin(), paths.end(), target) != paths.end();
    }
    if (holds) result.holders.push_back({pid, CommandName(roots, pid)});
  }
  return result;
}

std::vector<RunningProgram> RunningPrograms(const ConnectionRoots& roots) {
  std::vector<RunningProgram> programs;
  for (int pid : ProcessIds(roots))
    programs.push_back({pid, CommandName(roots, pid)});
  return programs;
}

}  // namespace corvane
