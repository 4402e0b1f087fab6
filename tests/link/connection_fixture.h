// Fixture trees standing in for /sys, /proc, /dev and the installed files,
// with the account and the device nodes the connection check sees: built
// in a scratch folder of their own, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "link/connection_check.h"
#include "link/connection_finding.h"
#include "link/connection_system.h"
#include "platform/testing/scratch_folder.h"

namespace corvane {
namespace connection_test {

namespace fs = std::filesystem;

// SerialNode gives its node to this group, and both default group lists below hold it. Take it out
// of one list to set the account and the session apart.
constexpr unsigned kDialout = 20;
constexpr unsigned kOwnGroup = 1000;

// The answers come from the public members at each call, so a test may change them after the
// fixture has handed out its pointer. Account and session groups are kept apart because they can
// differ in real life: a user just added to a group has it in the account, but not in a session
// begun before.
class FakeAccounts : public AccountView {
 public:
  std::string UserName() override { return "op"; }
  unsigned UserId() override { return 1000; }
  std::vector<unsigned> AccountGroups() override { return account; }
  std::vector<unsigned> SessionGroups() override { return session; }
  // A gid without a name gives an empty string. The lookup uses find because operator[] would add
  // an entry just by asking.
  std::string GroupName(unsigned gid) override {
    const auto it = names.find(gid);
    return it == names.end() ? std::string() : it->second;
  }
  std::vector<unsigned> account{kOwnGroup, kDialout};
  std::vector<unsigned> session{kOwnGroup, kDialout};
  std::map<unsigned, std::string> names{{kOwnGroup, "op"},
                                        {kDialout, "dialout"}};
};

// Device nodes the test declares (a character device cannot be made
// without root); every other path is looked at on the file system.
class FakeNodes : public NodeProbe {
 public:
  // The path is tried as given and then as resolved, so a by-id link finds the node declared for
  // the ttyUSB0 it leads to. With the error code, canonical does not throw: a path that does not
  // exist resolves to an empty string, and the probe goes on to the file system.
  DeviceNode Probe(const std::string& path) override {
    std::error_code error;
    const std::string real = fs::canonical(path, error).string();
    for (const std::string& name : {path, real}) {
      const auto it = nodes.find(name);
      if (it != nodes.end()) return it->second;
    }
    return SystemNodeProbe().Probe(path);
  }
  std::map<std::string, DeviceNode> nodes;
};

// Owner root, group kDialout and mode 0660 leave other users without access. Major 188 and minor 0
// agree with the "188:0" that UsbAdapter puts in sysfs; AddAdapter declares this node whatever
// `numbers` says, so a test that changes `numbers` has to replace the node as well.
inline DeviceNode SerialNode(int open_error = 0, unsigned mode = 0660) {
  DeviceNode node;
  node.kind = NodeKind::kCharDevice;
  node.uid = 0;
  node.gid = kDialout;
  node.mode = mode;
  node.major = 188;
  node.minor = 0;
  node.open_error = open_error;
  return node;
}

// The defaults make one complete, bound adapter with a serial port, so a test changes only the
// field it is about. Values carry no newline, since AddAdapter adds it. An empty product_name or
// manufacturer also leaves its file out, while vendor, product, release and interface_class are
// written even when empty.
struct UsbAdapter {
  std::string name = "1-1";
  std::string vendor = "0403";
  std::string product = "6001";
  std::string release = "0600";
  std::string product_name = "FT232R USB UART";
  std::string manufacturer = "FTDI";
  std::string interface_class = "ff";
  std::string interface_driver = "ftdi_sio";  // empty: unbound
  std::string tty = "ttyUSB0";                // empty: no serial port
  std::string tty_driver = "ftdi_sio";
  std::string numbers = "188:0";
  std::string latency = "16";  // empty: none
  std::string by_id = "usb-FTDI_FT232R_USB_UART_A10KZ3P2-if00-port0";
};

class ConnectionFixture : public ::testing::Test {
 protected:
  // The base folders exist from the start, so a test that adds nothing sees an empty system
  // instead of missing folders. system_ points at accounts_ and nodes_, so later changes to them
  // reach the next Check.
  ConnectionFixture() {
    for (const char* dir :
         {"sys/class/tty", "sys/bus/usb/devices", "proc", "dev", "files"})
      fs::create_directories(root_ + "/" + dir);
    system_.roots.sys = root_ + "/sys";
    system_.roots.proc = root_ + "/proc";
    system_.roots.dev = root_ + "/dev";
    system_.roots.files = root_ + "/files";
    system_.accounts = &accounts_;
    system_.nodes = &nodes_;
    system_.own_pid = 1;
  }
  std::string Dev(const std::string& name) const {
    return root_ + "/dev/" + name;
  }
  // `path` brings its own leading slash, unlike the name given to Dev: "/etc/x" becomes root_ +
  // "/files/etc/x".
  std::string Files(const std::string& path) const {
    return root_ + "/files" + path;
  }

  void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    WriteFileText(path, text);
  }
  // The target is stored as given and need not exist. A relative one is resolved from the folder
  // that holds the link, not from the working folder. Linking the same path twice throws.
  void Link(const std::string& target, const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    fs::create_symlink(target, path);
  }

  // A USB adapter as sysfs shows it, with its serial port and device node
  // when it has one.
  void AddAdapter(const UsbAdapter& a) {
    // The real folders lie under sys/devices, while the bus and class folders only link into them.
    // Walking up from the resolved tty folder therefore passes the interface and then reaches the
    // device with its idVendor.
    const std::string devices = root_ + "/sys/devices/pci0000:00/usb1";
    const std::string usb = devices + "/" + a.name;
    Write(usb + "/idVendor", a.vendor + "\n");
    Write(usb + "/idProduct", a.product + "\n");
    Write(usb + "/bcdDevice", a.release + "\n");
    Write(usb + "/bDeviceClass", "00\n");
    if (!a.product_name.empty()) Write(usb + "/product", a.product_name + "\n");
    if (!a.manufacturer.empty())
      Write(usb + "/manufacturer", a.manufacturer + "\n");
    const std::string interface = usb + "/" + a.name + ":1.0";
    Write(interface + "/bInterfaceClass", a.interface_class + "\n");
    // The last part of the link's target is the driver's name. The folder is made first so that
    // the link also resolves.
    if (!a.interface_driver.empty()) {
      const std::string driver =
          root_ + "/sys/bus/usb/drivers/" + a.interface_driver;
      fs::create_directories(driver);
      Link(driver, interface + "/driver");
    }
    Link(usb, root_ + "/sys/bus/usb/devices/" + a.name);
    // An adapter without a port ends here: it is on the USB bus but has no class entry, no device
    // node and no by-id link, and the remaining fields go unused.
    if (a.tty.empty()) return;

    const std::string port = interface + "/" + a.tty;
    fs::create_directories(port);
    const std::string serial_driver =
        root_ + "/sys/bus/usb-serial/drivers/" + a.tty_driver;
    fs::create_directories(serial_driver);
    Link(serial_driver, port + "/driver");
    if (!a.latency.empty()) Write(port + "/latency_timer", a.latency + "\n");
    const std::string class_dir = port + "/tty/" + a.tty;
    Write(class_dir + "/dev", a.numbers + "\n");
    // Counted from class_dir, three steps up lead to the interface folder, so "../../../ttyUSB0"
    // is the port's folder, which holds the driver link and latency_timer.
    Link("../../../" + a.tty, class_dir + "/device");
    Link(class_dir, root_ + "/sys/class/tty/" + a.tty);
    // The empty file makes the path exist, so links to it can be resolved; the entry in nodes_
    // then makes Probe answer with a character device instead of this plain file.
    Write(Dev(a.tty), "");
    nodes_.nodes[Dev(a.tty)] = SerialNode();
    if (!a.by_id.empty())
      Link("../../" + a.tty, Dev("serial/by-id/" + a.by_id));
  }

  // A process with its command name and the files its descriptors lead
  // to; without `readable` its open files cannot be looked at (its "fd"
  // cannot be listed, as another user's under /proc).
  void AddProcess(int pid, const std::string& name,
                  const std::vector<std::string>& files, bool readable = true) {
    const std::string dir = root_ + "/proc/" + std::to_string(pid);
    Write(dir + "/comm", name + "\n");
    // A plain file in place of the "fd" folder fails to list for root too, whom permission bits
    // would not stop.
    if (!readable) {
      Write(dir + "/fd", "");
      return;
    }
    fs::create_directories(dir + "/fd");
    // Descriptors are numbered from 0 in the order of `files`, so two files become fd/0 and fd/1,
    // and a file named twice gets two links.
    int fd = 0;
    for (const std::string& file : files)
      Link(file, dir + "/fd/" + std::to_string(fd++));
  }

  ConnectionCheckRequest Port(const std::string& device) const {
    ConnectionCheckRequest request;
    request.port_name = "COM1";
    request.device = device;
    request.port_map = {{"COM1", device}};
    return request;
  }

  std::vector<ConnectionFinding> Check(const ConnectionCheckRequest& request) {
    return CheckConnection(request, system_);
  }

  // The order of these members matters: root_ is initialised from scratch_, so scratch_ must come
  // first. Destruction runs in reverse, so system_ goes before the accounts and nodes it points
  // at.
  ScratchFolder scratch_{"corvane-connection"};
  const std::string root_ = scratch_.path();
  FakeAccounts accounts_;
  FakeNodes nodes_;
  ConnectionSystem system_;
};

// The findings about `subject`.
inline std::vector<ConnectionFinding> About(
    const std::vector<ConnectionFinding>& findings,
    const std::string& subject) {
  std::vector<ConnectionFinding> found;
  for (const ConnectionFinding& finding : findings)
    if (finding.subject == subject) found.push_back(finding);
  return found;
}

// Each line ends in a newline, the last one included; no findings give an empty string.
inline std::string AllLines(const std::vector<ConnectionFinding>& findings) {
  std::string text;
  for (const ConnectionFinding& finding : findings)
    text += FindingLine(finding) + "\n";
  return text;
}

}  // namespace connection_test
}  // namespace corvane
