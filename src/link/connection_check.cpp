/*
 * Runs a fixed series of checks on the chosen port and gathers their results, in order of running,
 * in one vector of findings. CheckConnection first reads the serial devices, USB adapters and
 * brltty rules, then probes the chosen device; a character device goes on to the permission, line,
 * holder and ModemManager checks. The open_error of that one probe is shared by the first three of
 * these. The checks of brltty, the adapters and the devices present run in every case, because an
 * adapter that got no device file can be noticed only there. Texts are translated when they are
 * built, subjects when they are shown.
 */
#include "link/connection_check.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "link/line_tests.h"
#include "link/port_devices.h"
#include "link/port_holders.h"
#include "link/udev_claims.h"
#include "link/usb_serial_facts.h"
#include "platform/translation.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFtdiVendor = "0403";
// The ModemManager advice writes its rule to this file with tee, which replaces the contents, so
// following the advice twice leaves one copy of the rule.
constexpr const char* kIgnoreRuleFile =
    "/etc/udev/rules.d/70-corvane-radio-cable.rules";
// It begins in lower case because it ends a sentence after a comma. The step is needed because
// reloading udev rules does not apply them to an adapter that is already plugged in.
constexpr const char* kReplug =
    TrLater("then unplug the adapter and plug it in again");

// The usb-serial drivers of the chips clone cables are built on.
const char* SerialChipDriver(const std::string& vendor) {
  // The vendor alone decides, as lower-case hex text: "1a86" gives "ch341" whatever the product id
  // is. For an unknown vendor the null result makes CheckAdapters judge by the interface classes
  // instead.
  if (vendor == "0403") return "ftdi_sio";
  if (vendor == "067b") return "pl2303";
  if (vendor == "1a86") return "ch341";
  if (vendor == "10c4") return "cp210x";
  return nullptr;
}

using Findings = std::vector<ConnectionFinding>;

// The subject is passed on untranslated, because FindingLine puts it through Tr; the text must
// come in translated, as nothing translates it later.
void Add(Findings& out, FindingState state, const char* subject,
         const std::string& text) {
  out.push_back(ConnectionFinding{state, subject, text});
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// "USB 0403:6001 "FT232R USB UART" (FTDI)".
std::string UsbLabel(const UsbDeviceFacts& usb) {
  std::string label = "USB " + usb.Id();
  if (!usb.product_name.empty()) label += " " + Quoted(usb.product_name);
  if (!usb.manufacturer.empty()) label += " (" + usb.manufacturer + ")";
  return label;
}

// Follows symbolic links, so that a name under /dev/serial/by-id and the /dev/ttyUSB0 it leads to
// compare equal. A path that cannot be resolved, such as that of an unplugged adapter, comes back
// unchanged and can still be compared as text.
std::string Resolved(const std::string& path) {
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  return error ? path : real.string();
}

// "/dev/ttyUSB0" gives "ttyUSB0", the form in which the kernel names a tty and udev rules match
// it.
std::string FileName(const std::string& path) {
  return fs::path(path).filename().string();
}

// Either sign is enough: a place below the pts folder, or one of the major numbers 136 to 143,
// which Linux gives to pseudo-terminals. `real` must already be resolved, since the folder it is
// compared with is resolved too.
bool IsPseudoTerminal(const ConnectionRoots& roots, const std::string& real,
                      const DeviceNode& node) {
  const std::string pts = Resolved(roots.dev) + "/pts/";
  return real.compare(0, pts.size(), pts) == 0 ||
         (node.kind == NodeKind::kCharDevice && node.major >= 136 &&
          node.major <= 143);
}

// The port a device stands for in the settings: " (COM2)", or nothing.
std::string PortOf(const ConnectionCheckRequest& request,
                   const std::string& device) {
  const std::string real = Resolved(device);
  // The plain comparison comes first and spares resolving the path. The resolved one finds a port
  // that is assigned through a link: with COM2 set to a by-id name, /dev/ttyUSB0 still gives "
  // (COM2)". If two ports share a device, the first in the map is named.
  for (const auto& entry : request.port_map)
    if (!entry.second.empty() &&
        (entry.second == device || Resolved(entry.second) == real))
      return " (" + entry.first + ")";
  return std::string();
}

// Keeps the order of the devices and puts the port after those that have one, as in "/dev/ttyUSB0
// (COM1)".
std::string JoinedDevices(const ConnectionCheckRequest& request,
                          const std::vector<std::string>& devices) {
  std::string text;
  for (const std::string& device : devices) {
    if (!text.empty()) text += ListSeparator();
    text += device + PortOf(request, device);
  }
  return text;
}

// Gives part of a sentence without a full stop, such as "USB 0403:6001, driver ftdi_sio", because
// the callers add more text or the sentence end. With no hardware known it returns early and names
// no driver.
std::string DescribeTty(const TtyFacts& tty) {
  std::string text;
  if (tty.is_usb) {
    text = UsbLabel(tty.usb);
  } else if (tty.has_device) {
    text = Tr("a built-in serial port");
  } else {
    return Tr("nothing known to the system about the hardware behind it");
  }
  if (!tty.driver.empty()) text += TrFormat(", driver %s", tty.driver);
  return text;
}

// The permission finding for a device that could not be opened because
// of its access rights: its group, the account's and this login's groups.
ConnectionFinding PermissionProblem(const std::string& device,
                                    const DeviceNode& node,
                                    AccountView& accounts) {
  const std::string user = accounts.UserName();
  std::string group = accounts.GroupName(node.gid);
  // A group id without a name is shown as its number, so that the advice below still says which
  // group is meant.
  if (group.empty()) group = std::to_string(node.gid);
  // Both bits are needed, because the port is opened for reading and writing: mode 0660 passes,
  // while 0640 leaves only 040 and fails.
  const bool group_may = (node.mode & 060) == 060;
  const std::vector<unsigned> account = accounts.AccountGroups();
  const std::vector<unsigned> session = accounts.SessionGroups();
  // The account's groups come from the system's user database, the session's from the running
  // process. After usermod -aG the first list has the new group at once, the second only after a
  // new login; comparing them tells the two cases apart.
  const bool in_account =
      std::find(account.begin(), account.end(), node.gid) != account.end();
  const bool in_session =
      std::find(session.begin(), session.end(), node.gid) != session.end();

  // The cases are tried from the outside in, and each later text relies on the earlier tests
  // having passed. Joining a group is worth advising only if the group has access, and a new login
  // helps only if the account is in the group. What remains is a refusal that the mode bits do not
  // explain.
  ConnectionFinding finding{FindingState::kProblem, TrLater("Permission"), ""};
  if (!group_may) {
    finding.text = TrFormat(
        "You may not open %1$s for reading and writing, and its group %2$s "
        "may not either. A udev rule can give the group access: "
        "SUBSYSTEM==\"tty\", KERNEL==\"%3$s\", GROUP=\"dialout\", "
        "MODE=\"0660\".",
        device, group, FileName(device));
  } else if (!in_account) {
    finding.text = TrFormat(
        "You may not open %1$s: it belongs to the group %2$s, and your "
        "account %3$s is not in it. Run: sudo usermod -aG %2$s %3$s -- then "
        "log out and in again.",
        device, group, user);
  } else if (!in_session) {
    finding.text = TrFormat(
        "Your account %1$s is in the group %2$s, which may open %3$s, but "
        "this login started before you were added: log out and in again (or "
        "restart the computer).",
        user, group, device);
  } else {
    finding.text = TrFormat(
        "You may not open %1$s although this login has its group %2$s; an "
        "access list or a security module refuses it. Ask the system's "
        "administrator.",
        device, group);
  }
  return finding;
}

void CheckPermission(Findings& out, const std::string& device,
                     const DeviceNode& node, AccountView& accounts) {
  const int error = node.open_error;
  // EBUSY counts as permitted: the system checks access rights before the driver can refuse a
  // device as busy. CheckHolders reports the busy state, so it is not repeated here.
  if (error == 0 || error == EBUSY) {
    Add(out, FindingState::kFine, TrLater("Permission"),
        TrFormat("You may open %s for reading and writing.", device));
  } else if (error == EACCES || error == EPERM) {
    out.push_back(PermissionProblem(device, node, accounts));
  } else {
    Add(out, FindingState::kProblem, TrLater("Permission"),
        TrFormat("%s cannot be opened: %s. The device is there but does not "
                 "answer; a built-in port without hardware, or an adapter in "
                 "trouble (plug it in again).",
                 device, std::strerror(error)));
  }
}

// There are three outcomes, tried in this order: programs found holding the device are named, a
// busy device without a visible holder is reported as held exclusively, and otherwise the port
// counts as free as far as can be seen.
void CheckHolders(Findings& out, const ConnectionSystem& system,
                  const std::string& device, const std::string& real,
                  const DeviceNode& node, bool driver_busy) {
  // Both the name the operator gave and the resolved one are searched for, since they differ when
  // the port is assigned through a link.
  const PortHolders scan =
      FindPortHolders(system.roots, {device, real}, system.own_pid);
  if (!scan.holders.empty()) {
    std::string names;
    for (const RunningProgram& holder : scan.holders) {
      if (!names.empty()) names += ListSeparator();
      names += TrFormat("%s (process %d)",
                        holder.name.empty() ? Tr("a program") : holder.name,
                        static_cast<int>(holder.pid));
    }
    Add(out, FindingState::kProblem, TrLater("In use"),
        TrFormat("%s is held open by %s. Close that program (a terminal "
                 "program, gpsd, another Corvane) or end it, then try again.",
                 device, names));
    return;
  }
  // Added to the busy and to the fine finding alike, because a scan that could not look into some
  // processes does not prove that nobody has the device open.
  const std::string unseen =
      scan.hidden > 0
          ? std::string(" ") +
                Tr("The open files of other users' processes (root's among "
                   "them) cannot be looked at without root; a system service "
                   "may hold it unseen.")
          : std::string();
  // Two signs of an exclusive holder are joined here: the probe's plain open was refused with
  // EBUSY, or that open went through and the line test then found the device busy.
  if (node.open_error == EBUSY || driver_busy) {
    Add(out, FindingState::kProblem, TrLater("In use"),
        TrFormat("%s is held exclusively by another program.", device) +
            unseen);
    return;
  }
  Add(out, FindingState::kFine, TrLater("In use"),
      TrFormat("No other program of yours has %s open.", device) + unseen);
}

// The rule of brltty that names `usb`, and how to switch off that one rule
// while brltty keeps serving braille displays.
void CheckBrltty(Findings& out, const BrlttyRules& rules,
                 const std::vector<UsbDeviceFacts>& adapters) {
  // Remembers whether a rule matched some adapter, so that the closing "fine" line does not
  // contradict a finding added in the loop.
  bool named = false;
  for (const UsbDeviceFacts& usb : adapters) {
    const std::vector<UdevRuleMatch> matches = BrlttyRuleMatches(rules, usb);
    if (matches.empty()) continue;
    named = true;
    // The first matching rule alone is reported, which keeps the advice to one command per
    // adapter.
    const UdevRuleMatch& rule = matches.front();
    const std::string local = "/etc/udev/rules.d/" + FileName(rule.file);
    // The packaged file stays as it is: a copy of the same name in /etc
    // replaces it, with only this adapter's line made a comment.
    std::string commands;
    // A rule file already in /etc must not be copied onto itself: cp would fail, and the && would
    // then stop the rest of the command.
    if (rule.file.find("/etc/udev/rules.d/") == std::string::npos)
      commands = "sudo cp " + rule.file + " /etc/udev/rules.d/ && ";
    commands += "sudo sed -i '" + std::to_string(rule.line) + "s/^/#/' " +
                local + " && sudo udevadm control --reload";
    const std::string where = TrFormat("%1$s (line %2$d) names the %3$s",
                                       rule.file, rule.line, UsbLabel(usb));
    const std::string advice =
        " " + TrFormat(
                  "Keep brltty (a braille display needs it) and stop "
                  "only this rule: %1$s, %2$s.",
                  commands, Tr(kReplug));
    // An adapter that is claimed at this moment is a problem, since it has no serial device. A
    // rule that merely matches is a warning, because the adapter may be working now and be taken
    // at the next plugging in.
    if (usb.ClaimedByProgram())
      Add(out, FindingState::kProblem, "brltty",
          TrFormat("brltty, the braille display service, has taken the "
                   "adapter: its rule in %s, so the adapter gets no serial "
                   "device.",
                   where) +
              advice);
    else
      Add(out, FindingState::kWarning, "brltty",
          TrFormat("brltty may take the adapter when it is plugged in: its "
                   "rule in %s.",
                   where) +
              advice);
  }
  if (named) return;
  Add(out, FindingState::kFine, "brltty",
      rules.installed
          ? Tr("brltty is installed; its rules name none of the USB adapters "
               "plugged in.")
          : Tr("brltty is not installed."));
}

void CheckModemManager(Findings& out, const ConnectionSystem& system,
                       const std::string& device, const TtyFacts& tty,
                       bool pseudo_terminal) {
  // The names of the running programs are passed along with the roots, so that the test for
  // ModemManager has both the files and the processes to go by.
  std::vector<std::string> names;
  for (const RunningProgram& program : RunningPrograms(system.roots))
    names.push_back(program.name);
  if (!ModemManagerPresent(system.roots, names)) {
    Add(out, FindingState::kFine, "ModemManager",
        Tr("ModemManager is not installed."));
    return;
  }
  // Settled before the udev lookup, because a pseudo-terminal needs no ignore rule and should not
  // lead to advice about one.
  if (pseudo_terminal) {
    Add(out, FindingState::kFine, "ModemManager",
        Tr("ModemManager is installed; it leaves pseudo-terminals alone."));
    return;
  }
  // ID_MM_DEVICE_IGNORE is the udev property by which ModemManager is told to skip a device; here
  // just the value "1" counts. It shows what udev has applied to the device, not what the rule
  // files say, so a rule just written takes effect here after the adapter is plugged in again.
  const auto properties = UdevProperties(system.roots, tty.numbers);
  const auto ignore = properties.find("ID_MM_DEVICE_IGNORE");
  if (ignore != properties.end() && ignore->second == "1") {
    Add(out, FindingState::kFine, "ModemManager",
        TrFormat("ModemManager is installed and told to leave %s alone.",
                 device));
    return;
  }
  // A USB adapter is described by its vendor and product ids; for other ports both are empty and
  // the device name is left to go by. That name is resolved first, because a link's name is not
  // the kernel's name for the device.
  const std::string rule = ModemManagerIgnoreRule(
      tty.is_usb ? tty.usb.vendor : "", tty.is_usb ? tty.usb.product : "",
      FileName(Resolved(device)));
  Add(out, FindingState::kWarning, "ModemManager",
      TrFormat("ModemManager is installed and may probe %1$s for a modem, "
               "writing to it and holding it for a while. Tell it to leave "
               "the adapter alone with this rule: echo '%2$s' | sudo tee "
               "%3$s, %4$s.",
               device, rule, kIgnoreRuleFile, Tr(kReplug)));
}

// Faults of the USB adapters themselves: an FTDI chip whose product id was
// rewritten to 0000, and serial adapters no driver has bound.
void CheckAdapters(Findings& out, const std::vector<UsbDeviceFacts>& adapters) {
  for (const UsbDeviceFacts& usb : adapters) {
    // Tested before the driver test below, and followed by continue, so that such a chip gets this
    // one finding and not also the general advice for an unbound FTDI adapter.
    if (usb.vendor == kFtdiVendor && usb.product == "0000") {
      Add(out, FindingState::kProblem, TrLater("Adapter"),
          TrFormat("The %s is an FTDI chip whose product id reads 0000, as on "
                   "counterfeit chips that a driver update rewrote; the "
                   "ftdi_sio driver does not take it. For this boot: sudo "
                   "modprobe ftdi_sio && echo 0403 0000 | sudo tee "
                   "/sys/bus/usb-serial/drivers/ftdi_sio/new_id; for good, "
                   "use another cable.",
                   UsbLabel(usb)));
      continue;
    }
    // Passes over adapters that have a driver on some interface, devices that list no interfaces,
    // and hubs, whose USB device class is 09. The empty list has to be excluded here, because
    // all_of below is true for an empty list.
    if (usb.AnyInterfaceBound() || usb.interface_classes.empty() ||
        usb.device_class == "09")
      continue;
    // Class ff means vendor-specific, as serial chips with their own protocol report it. A device
    // with the classes ff and 03 does not count, so without a known vendor it gets no finding.
    const bool vendor_specific =
        std::all_of(usb.interface_classes.begin(), usb.interface_classes.end(),
                    [](const std::string& c) { return c == "ff"; });
    // A known vendor makes it a problem with a complete command: 067b 2303 gives modprobe pl2303
    // and "echo 067b 2303". An unknown one with vendor-specific interfaces gets a warning, since
    // it may be something other than a serial cable.
    if (const char* driver = SerialChipDriver(usb.vendor)) {
      Add(out, FindingState::kProblem, TrLater("Adapter"),
          TrFormat("The %1$s is bound to no driver, so it has no serial "
                   "device. Load its driver: sudo modprobe %2$s && echo %3$s "
                   "%4$s | sudo tee /sys/bus/usb-serial/drivers/%2$s/new_id.",
                   UsbLabel(usb), driver, usb.vendor, usb.product));
    } else if (vendor_specific) {
      Add(out, FindingState::kWarning, TrLater("Adapter"),
          TrFormat("The %1$s is bound to no driver. If it is the clone cable, "
                   "its chip (FTDI, PL2303, CH340 or CP210x) carries the "
                   "maker's own id; tell that chip's driver about it: echo "
                   "%2$s %3$s | sudo tee "
                   "/sys/bus/usb-serial/drivers/<driver>/new_id.",
                   UsbLabel(usb), usb.vendor, usb.product));
    }
  }
}

void ListDevicesPresent(Findings& out, const ConnectionCheckRequest& request,
                        const ConnectionSystem& system,
                        const std::vector<std::string>& present,
                        bool device_usable) {
  // With a usable port the empty list is no cause for concern: a pseudo-terminal works without
  // hardware. Otherwise it is a warning, as the cable is probably not plugged in.
  if (present.empty()) {
    Add(out, device_usable ? FindingState::kFine : FindingState::kWarning,
        TrLater("Serial devices"),
        Tr("No USB or built-in serial device is present. Plug the cable in "
           "firmly; a USB adapter appears as /dev/ttyUSB0 or /dev/ttyACM0."));
    return;
  }
  // One finding per device, for example "/dev/ttyUSB0 (COM1): USB 0403:6001, driver ftdi_sio",
  // followed by its stable names, each after a semicolon.
  for (const std::string& device : present) {
    std::string text =
        device + PortOf(request, device) + ": " +
        DescribeTty(ReadTtyFacts(system.roots, FileName(device)));
    for (const std::string& name : ByIdNames(system.roots, device))
      text += TrContext("joiner", "; ") + name;
    Add(out, FindingState::kFine, TrLater("Serial device"),
        text + SentenceEnd());
  }
}

}  // namespace

// system.nodes must be set whenever the request names a device, and system.accounts when that
// device is a character device, for both are used without a null test. A null system.serial is
// allowed and leaves out the line test.
std::vector<ConnectionFinding> CheckConnection(
    const ConnectionCheckRequest& request, ConnectionSystem& system) {
  Findings out;
  const ConnectionRoots& roots = system.roots;
  const std::vector<std::string> present =
      FindSerialDevices(roots.dev, roots.sys + "/class/tty");
  const std::vector<UsbDeviceFacts> adapters = ReadUsbDevices(roots);
  const BrlttyRules brltty = FindBrlttyRules(roots);
  // Built before the branches because two dead ends use it, no device assigned and a missing
  // device, where the operator needs to see what could be chosen instead.
  const std::string others =
      present.empty() ? std::string(Tr("No serial device is present."))
                      : TrFormat("Serial devices present: %s.",
                                 JoinedDevices(request, present));

  // Becomes true only for a character device. It opens the way to the detailed checks and later
  // sets how serious an empty device list is; it does not say that the port could be opened.
  bool usable = false;
  if (request.device.empty()) {
    const std::string what =
        request.port_name.empty()
            ? std::string(Tr("No port is chosen."))
            : TrFormat("No device is assigned to %s.", request.port_name);
    Add(out, FindingState::kProblem, TrLater("Port"),
        what + " " +
            Tr("Choose the cable's port in Radio > Com port setup, or name "
               "its device in the [Ports] settings (COM1=/dev/ttyUSB0).") +
            " " + others);
  } else {
    const std::string& device = request.device;
    // The texts show `device`, the name the operator knows, while lookups by kernel name and the
    // pseudo-terminal test need `real`.
    const std::string real = Resolved(device);
    const DeviceNode node = system.nodes->Probe(device);
    // A port name equal to the device means that a path was given instead of a COM port. A full
    // text reads "COM1 is <link>, which leads to /dev/ttyUSB0; stable name ...", with the later
    // parts left out when they do not apply.
    std::string port_text =
        request.port_name == device || request.port_name.empty()
            ? TrFormat("%s is named directly", device)
            : TrFormat("%1$s is %2$s", request.port_name, device);
    if (real != device) port_text += TrFormat(", which leads to %s", real);
    const std::vector<std::string> by_id = ByIdNames(roots, device);
    if (!by_id.empty())
      port_text += TrFormat("; stable name %s", by_id.front());
    // Fine even if the device turns out to be missing: this line tells only what the port stands
    // for, and the "Device" finding below judges it.
    Add(out, FindingState::kFine, TrLater("Port"), port_text + SentenceEnd());

    const std::string place =
        request.port_name.empty() || request.port_name == device
            ? std::string(Tr("the port"))
            : request.port_name;
    // Each kind except the character device adds a problem and leaves `usable` false, so the
    // checks that need a real tty are skipped.
    switch (node.kind) {
      case NodeKind::kMissing:
        Add(out, FindingState::kProblem, TrLater("Device"),
            TrFormat("%s does not exist: the adapter is not plugged in, not "
                     "recognised, or has another name now.",
                     device) +
                " " + others);
        break;
      case NodeKind::kRegularFile:
        Add(out, FindingState::kProblem, TrLater("Device"),
            TrFormat("%1$s is a regular file, not a serial device. Name the "
                     "cable's device (for example /dev/ttyUSB0) for %2$s in "
                     "Radio > Com port setup or the [Ports] settings.",
                     device, place));
        break;
      case NodeKind::kDirectory:
        Add(out, FindingState::kProblem, TrLater("Device"),
            TrFormat("%1$s is a folder, not a serial device. Name the cable's "
                     "device (for example /dev/ttyUSB0) for %2$s.",
                     device, place));
        break;
      case NodeKind::kOther:
        Add(out, FindingState::kProblem, TrLater("Device"),
            TrFormat("%1$s is not a serial device. Name the cable's device "
                     "(for example /dev/ttyUSB0) for %2$s.",
                     device, place));
        break;
      case NodeKind::kCharDevice:
        usable = true;
        break;
    }

    if (usable) {
      const bool pty = IsPseudoTerminal(roots, real, node);
      const TtyFacts tty = ReadTtyFacts(roots, FileName(real));
      Add(out, FindingState::kFine, TrLater("Device"),
          pty ? TrFormat("%s is a pseudo-terminal, with no adapter behind it "
                         "(the simulated radio, for example).",
                         device)
              : TrFormat("%1$s is %2$s.", device, DescribeTty(tty)));
      if (!tty.latency_timer.empty())
        Add(out, FindingState::kFine, TrLater("Latency timer"),
            TrFormat("The FTDI latency timer of %1$s is %2$s ms (shown only; "
                     "the clone line's pace needs no change).",
                     device, tty.latency_timer));
      CheckPermission(out, device, node, *system.accounts);

      ConnectionFinding line{};
      bool tried_line = false;
      bool driver_busy = false;
      // Tried only after the probe's open succeeded; otherwise the test would fail for the reason
      // the permission or holder check already gives.
      if (system.serial != nullptr && node.open_error == 0) {
        // The driver takes the device exclusively: a holder that the plain
        // open let through shows here.
        line = CheckLineSettings(*system.serial, device, &driver_busy);
        tried_line = true;
      }
      // The line test has to run before this call, which needs driver_busy, yet its finding is
      // added afterwards, so that the list tells of holders first. If the device was busy the line
      // finding is dropped, because the holder finding already gives the cause.
      CheckHolders(out, system, device, real, node, driver_busy);
      if (tried_line && !driver_busy) out.push_back(line);
      CheckModemManager(out, system, device, tty, pty);
    }
  }

  // Runs also when no usable device was found, as this is where the reason may lie: an adapter
  // taken by brltty or left without a driver has no serial device to choose.
  CheckBrltty(out, brltty, adapters);
  CheckAdapters(out, adapters);
  ListDevicesPresent(out, request, system, present, usable);
  return out;
}

}  // namespace corvane
