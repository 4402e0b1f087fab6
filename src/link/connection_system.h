// What the connection check looks at, behind parameters so that tests can
// stand fixture trees in for the system: the roots of /sys, /proc and /dev
// and of the installed files (/etc, /usr, /lib, /run), the operator's
// account and groups, and the device node itself.
#pragma once

#include <string>
#include <vector>

namespace corvane {

struct ConnectionRoots {
  std::string sys = "/sys";
  std::string proc = "/proc";
  std::string dev = "/dev";
  // Put in front of /etc/..., /usr/..., /lib/... and /run/...; empty for
  // the system's own files.
  std::string files;
};

// Who the operator is, as the group database and this login see it.
class AccountView {
 public:
  virtual ~AccountView() = default;
  virtual std::string UserName() = 0;
  virtual unsigned UserId() = 0;
  // The groups the group database gives the account now (getgrouplist).
  virtual std::vector<unsigned> AccountGroups() = 0;
  // The groups this login carries (getgroups and the effective group); they
  // were fixed when the operator logged in.
  virtual std::vector<unsigned> SessionGroups() = 0;
  // The name of group `gid`; empty when the database does not know it.
  virtual std::string GroupName(unsigned gid) = 0;
};

// The running user's account through the system's name service.
class SystemAccounts : public AccountView {
 public:
  std::string UserName() override;
  unsigned UserId() override;
  std::vector<unsigned> AccountGroups() override;
  std::vector<unsigned> SessionGroups() override;
  std::string GroupName(unsigned gid) override;
};

enum class NodeKind { kMissing, kCharDevice, kRegularFile, kDirectory, kOther };

// The device node a port names, and what happened when it was opened for
// reading and writing.
struct DeviceNode {
  NodeKind kind = NodeKind::kMissing;
  unsigned uid = 0;
  unsigned gid = 0;
  unsigned mode = 0;  // permission bits
  unsigned major = 0;
  unsigned minor = 0;
  int open_error = 0;  // errno of the open; 0 when it opened
};

class NodeProbe {
 public:
  virtual ~NodeProbe() = default;
  // Looks at `path` (following symbolic links) and, when it is a character
  // device, opens it for reading and writing and closes it again at once.
  virtual DeviceNode Probe(const std::string& path) = 0;
};

// The probe on the real file system.
class SystemNodeProbe : public NodeProbe {
 public:
  DeviceNode Probe(const std::string& path) override;
};

}  // namespace corvane
