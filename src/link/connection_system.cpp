/*
 * Answers the check's questions about the user and the device through the system's own calls.
 * SystemAccounts reads the user and group databases and the process's groups; SystemNodeProbe
 * looks at a path and tries to open it if it is a character device. Failures come back as empty
 * values, numbers or an errno.
 */
#include "link/connection_system.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace corvane {

std::string SystemAccounts::UserName() {
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_name != nullptr) return entry->pw_name;
  return std::to_string(getuid());
}

unsigned SystemAccounts::UserId() { return getuid(); }

std::vector<unsigned> SystemAccounts::AccountGroups() {
  std::vector<unsigned> groups;
  const passwd* entry = getpwuid(getuid());
  if (entry == nullptr || entry->pw_name == nullptr) return groups;
  // Copied because getpwuid returns shared storage that a later lookup may overwrite.
  const std::string name = entry->pw_name;
  const gid_t primary = entry->pw_gid;
  int count = 32;
  std::vector<gid_t> list;
  // A list that is too small makes getgrouplist fail and put the needed size in `asked`. With 100
  // groups the first try with 32 fails and the second has room for 100. After four failures the
  // result is empty.
  for (int attempt = 0; attempt < 4; ++attempt) {
    list.resize(static_cast<std::size_t>(count));
    int asked = count;
    if (getgrouplist(name.c_str(), primary, list.data(), &asked) >= 0) {
      list.resize(static_cast<std::size_t>(asked));
      groups.assign(list.begin(), list.end());
      return groups;
    }
    count = std::max(asked, count * 2);  // too small: the count needed
  }
  return groups;
}

std::vector<unsigned> SystemAccounts::SessionGroups() {
  std::vector<unsigned> groups;
  const int count = getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> list(static_cast<std::size_t>(count));
    const int got = getgroups(count, list.data());
    if (got > 0) groups.assign(list.begin(), list.begin() + got);
  }
  // getgroups may or may not include the effective group, so it is added here; a duplicate does
  // not matter for a membership search.
  groups.push_back(getegid());
  return groups;
}

std::string SystemAccounts::GroupName(unsigned gid) {
  const group* entry = getgrgid(static_cast<gid_t>(gid));
  if (entry == nullptr || entry->gr_name == nullptr) return std::string();
  return entry->gr_name;
}

DeviceNode SystemNodeProbe::Probe(const std::string& path) {
  DeviceNode node;
  struct stat info {};
  // stat follows links, so the target is judged. Any failure counts as missing, with the reason in
  // open_error.
  if (stat(path.c_str(), &info) != 0) {
    node.kind = NodeKind::kMissing;
    node.open_error = errno;
    return node;
  }
  node.uid = info.st_uid;
  node.gid = info.st_gid;
  node.mode = info.st_mode & 07777;
  if (S_ISCHR(info.st_mode)) {
    node.kind = NodeKind::kCharDevice;
    node.major = major(info.st_rdev);
    node.minor = minor(info.st_rdev);
  } else if (S_ISREG(info.st_mode)) {
    node.kind = NodeKind::kRegularFile;
    return node;
  } else if (S_ISDIR(info.st_mode)) {
    node.kind = NodeKind::kDirectory;
    return node;
  } else {
    node.kind = NodeKind::kOther;
    return node;
  }
  // Non-blocking, so that a port waiting for its carrier does not hold the
  // check up; no controlling terminal taken.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    node.open_error = errno;
    return node;
  }
  // Only whether the open succeeds matters, so the descriptor is closed at once.
  close(fd);
  return node;
}

}  // namespace corvane
