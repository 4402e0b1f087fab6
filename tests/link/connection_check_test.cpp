// The connection check over fixture trees: each cause of a radio that is
// not heard gives its finding and its advice.
#include "link/connection_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "connection_fixture.h"
#include "platform/testing/scripted_serial.h"

namespace corvane {
namespace {

using connection_test::About;
using connection_test::AllLines;
using connection_test::ConnectionFixture;
using connection_test::kDialout;
using connection_test::kOwnGroup;
using connection_test::SerialNode;
using connection_test::UsbAdapter;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kBrlttyRules =
    "# Device: 1A86:7523\n"
    "# Baum [NLS eReader Zoomax (20 cells)]\n"
    "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
    "GOTO=\"brltty_usb_run\"\n"
    "# Device: 10C4:EA60\n"
    "ENV{PRODUCT}==\"10c4/ea60/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"sk\", "
    "GOTO=\"brltty_usb_run\"\n";

// Overrides what distinguishes this adapter from the FTDI one that a plain UsbAdapter describes.
// Fields left alone keep their defaults, among them the device name ttyUSB0, so it can be checked
// under the same port.
UsbAdapter Ch340() {
  UsbAdapter a;
  a.vendor = "1a86";
  a.product = "7523";
  a.release = "0264";
  a.product_name = "USB Serial";
  a.manufacturer = "";
  a.interface_driver = "ch341";
  a.tty_driver = "ch341-uart";
  a.latency = "";
  a.by_id = "usb-1a86_USB_Serial-if00-port0";
  return a;
}

// The baseline for the other tests: a default adapter, a node that opens and no other programs.
// Subjects with nothing wrong still give a finding, so brltty and ModemManager are reported as not
// installed rather than left out.
TEST_F(ConnectionFixture, AFineFtdiCableShowsItsFactsAndNoProblem) {
  AddAdapter(UsbAdapter());
  const auto findings = Check(Port(Dev("ttyUSB0")));

  EXPECT_FALSE(AnyProblem(findings)) << AllLines(findings);
  const auto port = About(findings, "Port");
  // The count is asserted before the first element is used, because indexing an empty result would
  // be undefined behaviour. It also proves that the subject is reported just once.
  ASSERT_EQ(port.size(), 1u);
  EXPECT_THAT(port[0].text, HasSubstr("COM1 is " + Dev("ttyUSB0")));
  // The stable by-id name is shown along with the ttyUSB name. The number in ttyUSB0 can change
  // when adapters are plugged in again; the by-id link follows the adapter.
  EXPECT_THAT(port[0].text,
              HasSubstr(Dev("serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ3P2-"
                            "if00-port0")));
  const auto device = About(findings, "Device");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_THAT(device[0].text,
              HasSubstr("USB 0403:6001 \"FT232R USB UART\" (FTDI), driver "
                        "ftdi_sio"));
  const auto latency = About(findings, "Latency timer");
  ASSERT_EQ(latency.size(), 1u);
  EXPECT_THAT(latency[0].text, HasSubstr("is 16 ms"));
  ASSERT_EQ(About(findings, "Permission").size(), 1u);
  EXPECT_EQ(About(findings, "Permission")[0].state, FindingState::kFine);
  // The subject is singular when it describes a device that was found. The plural "Serial devices"
  // is the finding for an empty list.
  const auto present = About(findings, "Serial device");
  ASSERT_EQ(present.size(), 1u);
  EXPECT_THAT(present[0].text, HasSubstr(Dev("ttyUSB0") + " (COM1): USB "
                                                          "0403:6001"));
  EXPECT_EQ(About(findings, "brltty")[0].text, "brltty is not installed.");
  EXPECT_EQ(About(findings, "ModemManager")[0].text,
            "ModemManager is not installed.");
}

TEST_F(ConnectionFixture, AUserOutsideDialoutGetsTheCommandToJoinIt) {
  AddAdapter(UsbAdapter());
  nodes_.nodes[Dev("ttyUSB0")] = SerialNode(EACCES);
  // account holds the groups the user database gives the user, session those of the running login.
  // With dialout in neither, joining the group is the cure. The -a in the command matters: usermod
  // -G without it would replace the user's other supplementary groups.
  accounts_.account = {kOwnGroup};
  accounts_.session = {kOwnGroup};
  const auto permission = About(Check(Port(Dev("ttyUSB0"))), "Permission");
  ASSERT_EQ(permission.size(), 1u);
  EXPECT_EQ(permission[0].state, FindingState::kProblem);
  EXPECT_EQ(permission[0].text,
            "You may not open " + Dev("ttyUSB0") +
                ": it belongs to the group dialout, and your account op is "
                "not in it. Run: sudo usermod -aG dialout op -- then log out "
                "and in again.");
}

// Supplementary groups are fixed at login, so a user just added to dialout is still refused.
// Running usermod again would change nothing, which is why the text must not mention it.
TEST_F(ConnectionFixture, AUserAddedButNotLoggedInAgainIsToldToLogInAgain) {
  AddAdapter(UsbAdapter());
  nodes_.nodes[Dev("ttyUSB0")] = SerialNode(EACCES);
  accounts_.account = {kOwnGroup, kDialout};
  accounts_.session = {kOwnGroup};
  const auto permission = About(Check(Port(Dev("ttyUSB0"))), "Permission");
  ASSERT_EQ(permission.size(), 1u);
  EXPECT_EQ(permission[0].state, FindingState::kProblem);
  EXPECT_THAT(permission[0].text, HasSubstr("is in the group dialout"));
  EXPECT_THAT(permission[0].text,
              HasSubstr("this login started before you were added: log out "
                        "and in again"));
  EXPECT_THAT(permission[0].text, Not(HasSubstr("usermod")));
}

TEST_F(ConnectionFixture, TheDevicesOwnGroupIsNamedWhateverItIs) {
  AddAdapter(UsbAdapter());
  DeviceNode node = SerialNode(EACCES);
  // A group other than dialout, with its name supplied through accounts_, shows that the advice is
  // built from the node's own gid and not from a fixed name.
  node.gid = 14;  // uucp on Arch
  nodes_.nodes[Dev("ttyUSB0")] = node;
  accounts_.names[14] = "uucp";
  const auto permission = About(Check(Port(Dev("ttyUSB0"))), "Permission");
  ASSERT_EQ(permission.size(), 1u);
  EXPECT_THAT(permission[0].text, HasSubstr("sudo usermod -aG uucp op"));
}

TEST_F(ConnectionFixture, ADeviceOnlyRootMayOpenGetsAUdevRule) {
  AddAdapter(UsbAdapter());
  // Mode 0600 gives the group no access at all, so joining dialout could not help. The advised
  // rule sets both the group and mode 0660, which lets its members read and write.
  nodes_.nodes[Dev("ttyUSB0")] = SerialNode(EACCES, 0600);
  const auto permission = About(Check(Port(Dev("ttyUSB0"))), "Permission");
  ASSERT_EQ(permission.size(), 1u);
  EXPECT_EQ(permission[0].state, FindingState::kProblem);
  EXPECT_THAT(permission[0].text,
              HasSubstr("KERNEL==\"ttyUSB0\", GROUP=\"dialout\", "
                        "MODE=\"0660\""));
}

// The adapter is plugged in but has no serial device, so two findings must work together: Device
// says that the name does not exist, and brltty says why.
TEST_F(ConnectionFixture, BrlttyHoldingTheAdapterGetsANarrowRuleNotRemoval) {
  UsbAdapter ch340 = Ch340();
  ch340.interface_driver = "usbfs";  // claimed by brltty through usbfs
  ch340.tty = "";                    // so the kernel made no ttyUSB0
  AddAdapter(ch340);
  Write(Files("/usr/lib/udev/rules.d/85-brltty.rules"), kBrlttyRules);
  Write(Files("/usr/bin/brltty"), "");
  // The open files of this process cannot be read, so the conclusion that brltty has the adapter
  // must come from the usbfs claim, the rule and the running process.
  AddProcess(812, "brltty", {}, /*readable=*/false);

  const auto findings = Check(Port(Dev("ttyUSB0")));
  const auto device = About(findings, "Device");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_EQ(device[0].state, FindingState::kProblem);
  EXPECT_THAT(device[0].text, HasSubstr("does not exist"));
  const auto brltty = About(findings, "brltty");
  ASSERT_EQ(brltty.size(), 1u);
  EXPECT_EQ(brltty[0].state, FindingState::kProblem);
  const std::string packaged = Files("/usr/lib/udev/rules.d/85-brltty.rules");
  EXPECT_THAT(brltty[0].text, HasSubstr("has taken the adapter"));
  EXPECT_THAT(brltty[0].text,
              HasSubstr(packaged + " (line 3) names the USB 1a86:7523 "
                                   "\"USB Serial\""));
  EXPECT_THAT(brltty[0].text, HasSubstr("Keep brltty"));
  EXPECT_THAT(brltty[0].text,
              HasSubstr("sudo cp " + packaged +
                        " /etc/udev/rules.d/ && sudo sed -i '3s/^/#/' "
                        "/etc/udev/rules.d/85-brltty.rules && sudo udevadm "
                        "control --reload"));
  // The advice has to leave brltty installed, since a braille display depends on it.
  EXPECT_THAT(brltty[0].text, Not(HasSubstr("apt ")));
  EXPECT_THAT(brltty[0].text, Not(HasSubstr("remove")));
}

// The same rules as before, but the adapter still has its kernel driver and its ttyUSB0. The rule
// is only a risk here, so the state is a warning and the text says "may".
TEST_F(ConnectionFixture, BrlttyRulesNamingAPluggedAdapterAreAWarning) {
  AddAdapter(Ch340());
  Write(Files("/usr/lib/udev/rules.d/85-brltty.rules"), kBrlttyRules);
  const auto brltty = About(Check(Port(Dev("ttyUSB0"))), "brltty");
  ASSERT_EQ(brltty.size(), 1u);
  EXPECT_EQ(brltty[0].state, FindingState::kWarning);
  EXPECT_THAT(brltty[0].text, HasSubstr("may take the adapter"));
}

TEST_F(ConnectionFixture, BrlttyRulesTurnedOffLocallyNameNothing) {
  AddAdapter(Ch340());
  Write(Files("/usr/lib/udev/rules.d/85-brltty.rules"), kBrlttyRules);
  // A link to /dev/null in /etc under the same file name is udev's way to mask a packaged rules
  // file. The check must follow that precedence, or it would report a rule that udev never
  // applies.
  Link("/dev/null", Files("/etc/udev/rules.d/85-brltty.rules"));
  const auto brltty = About(Check(Port(Dev("ttyUSB0"))), "brltty");
  ASSERT_EQ(brltty.size(), 1u);
  EXPECT_EQ(brltty[0].state, FindingState::kFine);
  EXPECT_EQ(brltty[0].text,
            "brltty is installed; its rules name none of the USB adapters "
            "plugged in.");
}

TEST_F(ConnectionFixture, BrlttyRulesByAttributesAreRead) {
  AddAdapter(Ch340());
  Write(Files("/etc/udev/rules.d/90-brltty-local.rules"),
        "# local\nACTION==\"add\", ATTRS{idVendor}==\"1a86\", "
        "ATTRS{idProduct}==\"75*\", RUN+=\"brltty\"\n");
  const auto brltty = About(Check(Port(Dev("ttyUSB0"))), "brltty");
  ASSERT_EQ(brltty.size(), 1u);
  EXPECT_EQ(brltty[0].state, FindingState::kWarning);
  // Already in /etc: no copy, only the line made a comment.
  EXPECT_THAT(brltty[0].text,
              HasSubstr("Keep brltty (a braille display needs it) and stop "
                        "only this rule: sudo sed -i '2s/^/#/' "
                        "/etc/udev/rules.d/90-brltty-local.rules"));
}

TEST_F(ConnectionFixture, ModemManagerPresentGetsAnIgnoreRuleReadyToCopy) {
  AddAdapter(UsbAdapter());
  // The program file alone is enough for a warning, even with no such process running.
  Write(Files("/usr/sbin/ModemManager"), "");
  const auto mm = About(Check(Port(Dev("ttyUSB0"))), "ModemManager");
  ASSERT_EQ(mm.size(), 1u);
  EXPECT_EQ(mm[0].state, FindingState::kWarning);
  // The ids in the rule are those of the adapter plugged in. The text goes through sudo tee
  // because a plain > would be opened by the user's own shell, without root's rights.
  EXPECT_THAT(mm[0].text,
              HasSubstr("echo 'ATTRS{idVendor}==\"0403\", "
                        "ATTRS{idProduct}==\"6001\", "
                        "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee "
                        "/etc/udev/rules.d/70-corvane-radio-cable.rules"));
}

TEST_F(ConnectionFixture, ModemManagerRunningCountsAsPresentAndIgnoreIsSeen) {
  AddAdapter(UsbAdapter());
  // No program file is written this time: the process name alone must count as present.
  AddProcess(700, "ModemManager", {}, /*readable=*/false);
  auto mm = About(Check(Port(Dev("ttyUSB0"))), "ModemManager");
  ASSERT_EQ(mm.size(), 1u);
  EXPECT_EQ(mm[0].state, FindingState::kWarning);

  // This is udev's database entry for character device 188:0, the numbers of ttyUSB0, and its E:
  // lines hold the device's properties. ModemManager still runs in the second check, so the change
  // from warning to fine comes from the ignore property alone.
  Write(Files("/run/udev/data/c188:0"),
        "S:serial/by-id/usb-FTDI\nE:ID_VENDOR_ID=0403\n"
        "E:ID_MM_DEVICE_IGNORE=1\n");
  mm = About(Check(Port(Dev("ttyUSB0"))), "ModemManager");
  ASSERT_EQ(mm.size(), 1u);
  EXPECT_EQ(mm[0].state, FindingState::kFine);
  EXPECT_THAT(mm[0].text, HasSubstr("told to leave"));
}

TEST_F(ConnectionFixture, AnFtdiWithProductIdZeroIsACounterfeitProblem) {
  UsbAdapter fake;
  // Only the product id departs from the genuine adapter; the vendor stays 0403. The driver picks
  // devices by their id pair, so the advised command adds 0403 0000 to the pairs that ftdi_sio
  // accepts.
  fake.product = "0000";
  fake.interface_driver = "";
  fake.tty = "";
  AddAdapter(fake);
  const auto findings = Check(Port(Dev("ttyUSB0")));
  const auto adapter = About(findings, "Adapter");
  ASSERT_EQ(adapter.size(), 1u) << AllLines(findings);
  EXPECT_EQ(adapter[0].state, FindingState::kProblem);
  EXPECT_THAT(adapter[0].text, HasSubstr("product id reads 0000"));
  EXPECT_THAT(adapter[0].text,
              HasSubstr("echo 0403 0000 | sudo tee "
                        "/sys/bus/usb-serial/drivers/ftdi_sio/new_id"));
}

// The vendor 067b is known, so the finding can name the driver pl2303 and is a problem rather than
// a warning. In the command modprobe must come first, because the new_id file exists only while
// the driver is loaded.
TEST_F(ConnectionFixture, AnUnboundSerialChipIsAProblemWithItsDriver) {
  UsbAdapter pl2303;
  pl2303.vendor = "067b";
  pl2303.product = "23a3";
  pl2303.product_name = "USB-Serial Controller";
  pl2303.manufacturer = "Prolific Technology Inc.";
  pl2303.interface_driver = "";
  pl2303.tty = "";
  AddAdapter(pl2303);
  const auto adapter = About(Check(Port(Dev("ttyUSB0"))), "Adapter");
  ASSERT_EQ(adapter.size(), 1u);
  EXPECT_EQ(adapter[0].state, FindingState::kProblem);
  EXPECT_THAT(adapter[0].text, HasSubstr("is bound to no driver"));
  EXPECT_THAT(adapter[0].text,
              HasSubstr("sudo modprobe pl2303 && echo 067b 23a3 | sudo tee "
                        "/sys/bus/usb-serial/drivers/pl2303/new_id"));
}

// Nothing ties the vendor 2b3e to a known serial chip, so the check cannot be sure that this is
// the cable. It reports a warning where the known vendor above gave a problem.
TEST_F(ConnectionFixture, AnUnboundCableWithItsOwnIdIsAWarning) {
  UsbAdapter own;
  own.vendor = "2b3e";
  own.product = "0051";
  own.product_name = "Clone Cable";
  own.manufacturer = "";
  own.interface_driver = "";
  own.tty = "";
  AddAdapter(own);
  UsbAdapter keyboard;  // an unbound device of another kind says nothing
  // Its own name keeps it from sharing the first adapter's place in the tree.
  keyboard.name = "1-2";
  keyboard.vendor = "046d";
  keyboard.product = "c31c";
  // Class 03 is the USB class for human interface devices. The single Adapter finding below proves
  // that this one was passed over.
  keyboard.interface_class = "03";
  keyboard.interface_driver = "";
  keyboard.tty = "";
  AddAdapter(keyboard);
  const auto adapter = About(Check(Port(Dev("ttyUSB0"))), "Adapter");
  ASSERT_EQ(adapter.size(), 1u);
  EXPECT_EQ(adapter[0].state, FindingState::kWarning);
  EXPECT_THAT(adapter[0].text, HasSubstr("USB 2b3e:0051 \"Clone Cable\" is "
                                         "bound to no driver"));
}

TEST_F(ConnectionFixture, AMissingDeviceNamesTheDevicesPresentAndTheirPorts) {
  UsbAdapter second;
  second.tty = "ttyUSB1";
  second.numbers = "188:1";
  AddAdapter(second);
  ConnectionCheckRequest request = Port(Dev("ttyUSB0"));
  // Maps the device that is present to COM2, while the port being checked is still the absent
  // ttyUSB0. The text can then tell the user which port to choose instead.
  request.port_map.emplace_back("COM2", Dev("ttyUSB1"));
  const auto findings = Check(request);
  const auto device = About(findings, "Device");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_EQ(device[0].state, FindingState::kProblem);
  EXPECT_EQ(device[0].text,
            Dev("ttyUSB0") +
                " does not exist: the adapter is not plugged in, not "
                "recognised, or has another name now. Serial devices "
                "present: " +
                Dev("ttyUSB1") + " (COM2).");
  // There is no node whose rights could be examined, so the permission step gives no finding, not
  // even a fine one.
  EXPECT_TRUE(About(findings, "Permission").empty());
  EXPECT_TRUE(AnyProblem(findings));
}

TEST_F(ConnectionFixture, NoDeviceAtAllSaysSoAndAsksForThePlug) {
  const auto findings = Check(Port(Dev("ttyUSB0")));
  EXPECT_THAT(About(findings, "Device")[0].text,
              HasSubstr("No serial device is present."));
  // An empty list is reported under its own subject as a warning, in addition to the sentence
  // inside the Device finding.
  const auto present = About(findings, "Serial devices");
  ASSERT_EQ(present.size(), 1u);
  EXPECT_EQ(present[0].state, FindingState::kWarning);
}

// The file exists, so the answer must not be "does not exist". The check looks at the kind of node
// and tells the user to name the cable's device.
TEST_F(ConnectionFixture, ARegularFileAsThePortIsNoSerialDevice) {
  Write(root_ + "/radio.rdf", "not a device");
  const auto findings = Check(Port(root_ + "/radio.rdf"));
  const auto device = About(findings, "Device");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_EQ(device[0].state, FindingState::kProblem);
  EXPECT_EQ(device[0].text,
            root_ +
                "/radio.rdf is a regular file, not a serial device. Name "
                "the cable's device (for example /dev/ttyUSB0) for COM1 "
                "in Radio > Com port setup or the [Ports] settings.");
  EXPECT_TRUE(About(findings, "Line settings").empty());
}

TEST_F(ConnectionFixture, NoPortChosenIsAProblemWithTheWayToChooseOne) {
  AddAdapter(UsbAdapter());
  // Neither a port nor a port map is filled in. The device list therefore shows ttyUSB0 without a
  // COM name after it, unlike the "(COM2)" of the missing device above.
  ConnectionCheckRequest request;
  const auto findings = Check(request);
  const auto port = About(findings, "Port");
  ASSERT_EQ(port.size(), 1u);
  EXPECT_EQ(port[0].state, FindingState::kProblem);
  EXPECT_THAT(port[0].text, HasSubstr("No port is chosen."));
  EXPECT_THAT(port[0].text, HasSubstr("Radio > Com port setup"));
  EXPECT_THAT(port[0].text,
              HasSubstr("Serial devices present: " + Dev("ttyUSB0") + "."));
}

TEST_F(ConnectionFixture, AProgramHoldingThePortIsNamed) {
  AddAdapter(UsbAdapter());
  // Both processes have the terminal open, but only minicom also has the port. The full stop after
  // "(process 4242)" in the expected text shows that bash is not added to the holders.
  AddProcess(4242, "minicom", {"/dev/pts/3", Dev("ttyUSB0")});
  AddProcess(4300, "bash", {"/dev/pts/3"});
  const auto in_use = About(Check(Port(Dev("ttyUSB0"))), "In use");
  ASSERT_EQ(in_use.size(), 1u);
  EXPECT_EQ(in_use[0].state, FindingState::kProblem);
  EXPECT_THAT(in_use[0].text,
              HasSubstr("is held open by minicom (process 4242)."));
}

// The port is given by its by-id link, while the process has the ttyUSB0 node open. The two match
// only after the link has been resolved.
TEST_F(ConnectionFixture, HoldersThroughAStableNameAreFoundToo) {
  AddAdapter(UsbAdapter());
  const std::string by_id =
      Dev("serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ3P2-if00-port0");
  AddProcess(4242, "gpsd", {Dev("ttyUSB0")});
  const auto in_use = About(Check(Port(by_id)), "In use");
  ASSERT_EQ(in_use.size(), 1u);
  EXPECT_THAT(in_use[0].text, HasSubstr("gpsd (process 4242)"));
}

// An ordinary user cannot read the open files of other users' processes, so meeting such processes
// proves nothing. The finding stays fine but says that a holder may have gone unseen.
TEST_F(ConnectionFixture, ProcessesThatCannotBeLookedAtAreCountedNotNamed) {
  AddAdapter(UsbAdapter());
  AddProcess(1, "corvane", {Dev("ttyUSB0")});  // this program: not a holder
  AddProcess(600, "systemd-udevd", {}, /*readable=*/false);
  AddProcess(700, "ModemManager", {}, /*readable=*/false);
  const auto in_use = About(Check(Port(Dev("ttyUSB0"))), "In use");
  ASSERT_EQ(in_use.size(), 1u);
  EXPECT_EQ(in_use[0].state, FindingState::kFine);
  EXPECT_THAT(in_use[0].text,
              HasSubstr("The open files of other users' processes"));
  EXPECT_THAT(in_use[0].text, HasSubstr("may hold it unseen"));
}

TEST_F(ConnectionFixture, AnExclusiveHolderIsAProblemEvenWhenUnseen) {
  AddAdapter(UsbAdapter());
  // EBUSY says that the port is taken, not that the user lacks the rights, so Permission stays
  // fine. No process is added: the error alone has to produce the problem.
  nodes_.nodes[Dev("ttyUSB0")] = SerialNode(EBUSY);
  const auto findings = Check(Port(Dev("ttyUSB0")));
  EXPECT_EQ(About(findings, "Permission")[0].state, FindingState::kFine);
  const auto in_use = About(findings, "In use");
  ASSERT_EQ(in_use.size(), 1u);
  EXPECT_EQ(in_use[0].state, FindingState::kProblem);
  EXPECT_THAT(in_use[0].text, HasSubstr("held exclusively"));
}

TEST_F(ConnectionFixture, TheLineSettingsAreTriedThroughTheDriver) {
  AddAdapter(UsbAdapter());
  ScriptedSerialDriver serial;
  // The check uses the driver through this pointer, so serial has to stay alive until the second
  // check is over.
  system_.serial = &serial;
  auto findings = Check(Port(Dev("ttyUSB0")));
  auto line = About(findings, "Line settings");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].state, FindingState::kFine);
  EXPECT_THAT(line[0].text, HasSubstr("accepts the clone settings: 9600 baud, "
                                      "8 data bits, 2 stop bits, no parity"));
  ASSERT_EQ(serial.configures().size(), 1u);
  // The mode string puts parity before the data and stop bits: 9600 baud, no parity, 8 data bits,
  // 2 stop bits. The finding gives the same values in another order.
  EXPECT_EQ(serial.configures()[0].mode, "9600,N,8,2");
  // A port left open by the check would keep the next transfer from opening it.
  EXPECT_FALSE(serial.is_open());  // given back at once

  // A program holding the lock that the driver takes: in use.
  serial.SetOpenResult(Dev("ttyUSB0"), kSerialBusy,
                       "another program is using it");
  findings = Check(Port(Dev("ttyUSB0")));
  // The settings could not be tried on a port that did not open, so that finding is left out. The
  // refusal appears under "In use", although the node itself still opens.
  EXPECT_TRUE(About(findings, "Line settings").empty());
  EXPECT_EQ(About(findings, "In use")[0].state, FindingState::kProblem);
}

// States are padded so that the subjects line up: "warning" and "problem" have 7 letters and 2
// spaces, "fine" has 4 letters and 5 spaces, so each subject starts after 9 characters.
TEST_F(ConnectionFixture, TheLinesStartWithTheirState) {
  const ConnectionFinding finding{FindingState::kWarning, "brltty", "text"};
  EXPECT_EQ(FindingLine(finding), "warning  brltty: text");
  EXPECT_EQ(FindingLine({FindingState::kFine, "Port", "x"}),
            "fine     Port: x");
  EXPECT_EQ(FindingLine({FindingState::kProblem, "Port", "x"}),
            "problem  Port: x");
}

}  // namespace
}  // namespace corvane
