/*
 * Drives the port functions against a scripted UI and a scripted serial driver, so opens,
 * refusals, delays and dialogs are played out without hardware. A test sets the chosen port number
 * and the device mapping, queues a handler for each dialog it expects, makes the call, and then
 * reads back what the driver and the UI recorded. Handlers must be queued before SetupPort runs,
 * because its dialogs come up inside that call, and they are used in the order queued. The
 * application settings and the open port are global state, so the fixture resets them around each
 * test.
 */
#include "link/serial_port.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/port_devices.h"
#include "link/setup_port_dialog.h"
#include "platform/testing/scripted_serial.h"
#include "platform/testing/scripted_ui.h"
#include "session/app_settings.h"
#include "session/session.h"

namespace corvane {
namespace {

// COM1-COM3 are mapped in the settings file; no other device is present.
class SerialPortTest : public ::testing::Test {
 protected:
  // The driver takes its time from the UI's clock, so a delay in the UI and events on the line
  // share one timeline.
  SerialPortTest() : serial_([this] { return ui_.now_ms(); }) {
    ResetSession();
    // An empty scan keeps the devices of the machine that runs the tests out of the results; a
    // port without a preset entry has no device.
    SetSerialDeviceScanner([] { return std::vector<std::string>(); });
    ui_.settings().Preset(kPortsSection, "COM1", "/dev/ttyUSB0");
    ui_.settings().Preset(kPortsSection, "COM2", "/dev/ttyUSB1");
    ui_.settings().Preset(kPortsSection, "COM3", "/dev/ttyS0");
  }
  // The body runs while serial_ and ui_ are still alive, so an open port is closed through the
  // scripted driver before that driver is destroyed.
  ~SerialPortTest() override {
    ClosePort();
    SetSerialDeviceScanner({});
    AppSettings() = AppSettingsState();
  }

  // Opens COMn as the start-up does; the transcript starts empty after it.
  void StartOpen(int number) {
    AppSettings().Com = number;
    // ASSERT ends this helper alone; the calling test runs on. The open leaves one configure and
    // one 200 ms delay on record, which later counts include.
    ASSERT_TRUE(OpenPort(&main_, kCloneLineSettings));
  }
  // The values written to the "Com" key, in order.
  std::vector<std::string> ComWrites() {
    std::vector<std::string> values;
    // The record covers other keys too, so section and key are both compared. An empty result
    // means that a change of Com, if there was one, stayed in memory.
    for (const MemorySettings::WriteRecord& w : ui_.settings().writes())
      if (w.section == kSettingsSection && w.key == "Com")
        values.push_back(w.value);
    return values;
  }
  // Lists the attempts in order, refused ones included: COM1, a refused COM2 and COM1 again give
  // ttyUSB0, ttyUSB1, ttyUSB0.
  std::vector<std::string> OpenedDevices() const {
    std::vector<std::string> devices;
    for (const auto& open : serial_.opens()) devices.push_back(open.device);
    return devices;
  }
  // The dialog picks list entry `index` and presses OK.
  void ChoosePort(int index) {
    // The index is captured by value because the handler runs after ChoosePort has returned. Entry
    // 0 is None, so the index equals the COM number.
    ui_.OnDialog(kSetupPortDialog, [index](TestDialog& d) {
      d.Choose(kPortListId, index);
      d.Click(kIdOk);
    });
  }
  void CancelDialog() {
    ui_.OnDialog(kSetupPortDialog, [](TestDialog& d) { d.Click(kIdCancel); });
  }

  // The order of these members matters: serial_ calls back into ui_ for the time, so ui_ is
  // constructed first and destroyed last of the two.
  ScriptedUi ui_;
  ScriptedSerialDriver serial_;
  Window main_;
};

// After ResetSession Com is 0, which means no port. OpenPort then fails quietly, before the
// driver, the delay or a message box comes into play.
TEST_F(SerialPortTest, OpenWithoutAPortDoesNothing) {
  EXPECT_FALSE(OpenPort(&main_, kCloneLineSettings));
  EXPECT_TRUE(serial_.opens().empty());
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_TRUE(ui_.delays().empty());
  EXPECT_FALSE(IsPortOpen());
  EXPECT_EQ(PortHandle(), -1);
}

TEST_F(SerialPortTest, OpenAppliesTheCloneLineAndWaits200Ms) {
  AppSettings().Com = 2;
  ASSERT_TRUE(OpenPort(&main_, kCloneLineSettings));

  ASSERT_EQ(serial_.opens().size(), 1u);
  EXPECT_EQ(serial_.opens()[0].device, "/dev/ttyUSB1");
  EXPECT_EQ(serial_.opens()[0].rx_queue, 2048);
  EXPECT_EQ(serial_.opens()[0].tx_queue, 512);
  ASSERT_EQ(serial_.configures().size(), 1u);
  EXPECT_EQ(serial_.configures()[0].mode, "9600,N,8,2");
  // The line settings have to go to the handle that this open returned, since a handle from an
  // earlier open would address another device.
  EXPECT_EQ(serial_.configures()[0].handle, serial_.opens()[0].result);
  EXPECT_TRUE(serial_.lines_asserted());
  EXPECT_EQ(ui_.delays(), std::vector<int>{200});
  EXPECT_EQ(ui_.now_ms(), 200);  // the delay came after the open
  EXPECT_TRUE(IsPortOpen());
  EXPECT_EQ(PortHandle(), serial_.opens()[0].result);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SerialPortTest, OpeningAgainClosesFirst) {
  StartOpen(1);
  AppSettings().Com = 3;
  // OpenPort closes the open port itself. The device it closes is that of the held handle,
  // ttyUSB0, even though Com already says 3.
  ASSERT_TRUE(OpenPort(&main_, kCloneLineSettings));
  ASSERT_EQ(serial_.closes().size(), 1u);
  EXPECT_EQ(serial_.closes()[0].device, "/dev/ttyUSB0");
  EXPECT_EQ(serial_.open_device(), "/dev/ttyS0");
  EXPECT_EQ(ui_.delays(), (std::vector<int>{200, 200}));
}

TEST_F(SerialPortTest, CloseReleasesThePortOnce) {
  StartOpen(1);
  ClosePort();
  EXPECT_FALSE(IsPortOpen());
  EXPECT_EQ(PortHandle(), -1);
  EXPECT_FALSE(serial_.is_open());
  ClosePort();  // closed already: nothing happens
  EXPECT_EQ(serial_.closes().size(), 1u);
}

TEST_F(SerialPortTest, OpenFailuresNameTheReasonAndTheDevice) {
  struct Case {
    int code;
    std::string reason;
    std::string text;
  };
  // The code selects the first line, and the driver's reason follows the device name. An unlisted
  // code such as -7 falls back to "Cannot open port.", and an empty reason leaves the device name
  // without a colon.
  const Case cases[] = {
      {kSerialBusy, "another program is using it",
       "COM2: Device in use.\n/dev/ttyUSB1: another program is using it"},
      {kSerialAlreadyOpen, "Corvane has this device open already",
       "COM2: Device already open.\n/dev/ttyUSB1: Corvane has this device "
       "open already"},
      {kSerialNoDevice, "No such file or directory",
       "COM2: Unsupported device.\n/dev/ttyUSB1: No such file or directory"},
      {kSerialOtherError,
       "Permission denied. To use serial ports, join the dialout group (sudo "
       "usermod -aG dialout $USER), then log in again",
       "COM2: Cannot open port.\n/dev/ttyUSB1: Permission denied. To use "
       "serial ports, join the dialout group (sudo usermod -aG dialout "
       "$USER), then log in again"},
      {-7, "", "COM2: Cannot open port.\n/dev/ttyUSB1"},
  };
  AppSettings().Com = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    serial_.SetOpenResult("/dev/ttyUSB1", c.code, c.reason);
    // Messages pile up over the loop, so each case is measured against the count before it.
    const std::size_t shown = ui_.messages().size();
    EXPECT_FALSE(OpenPort(&main_, kCloneLineSettings));
    ASSERT_EQ(ui_.messages().size(), shown + 1);
    const ScriptedUi::MessageRecord& m = ui_.messages().back();
    // The last line says where to look for the cause.
    EXPECT_EQ(m.text, c.text + "\n" + kCheckConnectionReason);
    EXPECT_EQ(m.caption, kDefaultErrorCaption.text());
    EXPECT_EQ(m.icon, Icon::kError);
    EXPECT_EQ(m.buttons, Buttons::kOk);
    EXPECT_EQ(m.owner, &main_);
    EXPECT_FALSE(IsPortOpen());
    EXPECT_EQ(PortHandle(), -1);
  }
  // A refused open ends before the line is configured and before the 200 ms wait.
  EXPECT_TRUE(ui_.delays().empty());
  EXPECT_TRUE(serial_.configures().empty());
}

TEST_F(SerialPortTest, ComAboveNineTriesThatPortAtStartUp) {
  // The dialog lists nothing above COM9, but OpenPort takes the number as it stands and looks up
  // its device. Without an entry it reports the failure itself and never calls the driver.
  AppSettings().Com = 12;
  EXPECT_FALSE(OpenPort(&main_, kCloneLineSettings));
  EXPECT_TRUE(serial_.opens().empty());  // no device to try
  EXPECT_EQ(ui_.message_texts(),
            std::vector<std::string>{
                "COM12: Unsupported device.\nNo device is assigned to COM12 "
                "in the [Ports] settings.\n" +
                std::string(kCheckConnectionReason)});
  // No default device is handed out beyond COM9.
  for (const MemorySettings::WriteRecord& w : ui_.settings().writes())
    EXPECT_NE(w.key, "COM12");

  // A device the operator mapped to COM12 by hand is opened.
  ui_.settings().Preset(kPortsSection, "COM12", "/dev/ttyUSB7");
  // The mapping is looked up at each open, so an entry added after a failure counts at the next
  // call.
  EXPECT_TRUE(OpenPort(&main_, kCloneLineSettings));
  EXPECT_EQ(serial_.open_device(), "/dev/ttyUSB7");
}

TEST_F(SerialPortTest, DialogBringsAnOutOfRangePortBackToNone) {
  // One value above the valid range of 0 to 9 and one below it.
  for (int stored : {12, -3}) {
    SCOPED_TRACE(stored);
    AppSettings().Com = stored;
    ui_.OnDialog(kSetupPortDialog, [](TestDialog& d) {
      // Checked inside the handler because the reset to 0 comes before the operator can act, and
      // it outlasts Cancel.
      EXPECT_EQ(AppSettings().Com, 0);
      EXPECT_EQ(d.Selection(kPortListId), 0);
      d.Click(kIdCancel);
    });
    EXPECT_FALSE(SetupPort(&main_, kCloneLineSettings));
    EXPECT_EQ(AppSettings().Com, 0);  // in memory only
    EXPECT_TRUE(ComWrites().empty());
  }
}

TEST_F(SerialPortTest, NoneAfterAnOutOfRangePortClearsTheStoredValue) {
  // The dialog has already turned 12 into 0 in memory when None is picked. Comparing the choice
  // with that 0 alone would find no change and write nothing, so the value from before the reset
  // has to count.
  AppSettings().Com = 12;
  ChoosePort(0);
  EXPECT_FALSE(SetupPort(&main_, kCloneLineSettings));
  // Otherwise every start-up would try COM12 again.
  EXPECT_EQ(ComWrites(), std::vector<std::string>{"0"});
}

TEST_F(SerialPortTest, DialogListsThePortsAndShowsTheirDevices) {
  StartOpen(2);
  ui_.OnDialog(kSetupPortDialog, [](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Setup Port");
    ASSERT_EQ(d.EntryCount(kPortListId), 10);
    EXPECT_EQ(d.EntryText(kPortListId, 0), "None");
    for (int n = 1; n <= 9; ++n)
      EXPECT_EQ(d.EntryText(kPortListId, n), "COM" + std::to_string(n));
    EXPECT_EQ(d.Selection(kPortListId), 2);
    EXPECT_EQ(d.ItemText(kPortDeviceId), "Device: /dev/ttyUSB1");
    // Choose updates the device line at once, before OK. COM5 has neither an entry nor a scanned
    // device, which reads differently from None.
    d.Choose(kPortListId, 3);
    EXPECT_EQ(d.ItemText(kPortDeviceId), "Device: /dev/ttyS0");
    d.Choose(kPortListId, 5);
    EXPECT_EQ(d.ItemText(kPortDeviceId), "Device: not assigned");
    d.Choose(kPortListId, 0);
    EXPECT_EQ(d.ItemText(kPortDeviceId), "Device: none");
    d.PressClose();
  });
  // The result says whether a port is open at the end, not whether OK was pressed; closing the
  // dialog counts as Cancel.
  EXPECT_TRUE(SetupPort(&main_, kCloneLineSettings));  // cancel: still open
  EXPECT_EQ(serial_.opens().size(), 1u);
  EXPECT_TRUE(serial_.closes().empty());
}

TEST_F(SerialPortTest, OkWithoutASelectionSaysInvalidPortAndStaysOpen) {
  ui_.OnDialog(kSetupPortDialog, [](TestDialog& d) {
    // Index -1 leaves the list without a selection. OK then shows the message but keeps the dialog
    // up, so the same handler can go on to a valid choice.
    d.Select(kPortListId, -1);
    d.Click(kIdOk);
    EXPECT_FALSE(d.ended());
    d.Choose(kPortListId, 1);
    d.Click(kIdOk);
  });
  EXPECT_TRUE(SetupPort(&main_, kCloneLineSettings));
  ASSERT_EQ(ui_.messages().size(), 1u);
  const ScriptedUi::MessageRecord& m = ui_.messages()[0];
  EXPECT_EQ(m.text, "Invalid Port");
  EXPECT_EQ(m.caption, kDefaultErrorCaption.text());
  EXPECT_EQ(m.icon, Icon::kError);
  EXPECT_EQ(m.buttons, Buttons::kOk);
  EXPECT_NE(m.owner, &main_);  // owned by the dialog
  EXPECT_EQ(serial_.open_device(), "/dev/ttyUSB0");
  EXPECT_EQ(ComWrites(), std::vector<std::string>{"1"});
}

TEST_F(SerialPortTest, ChoosingThePortInUseReopensItWithoutRewritingCom) {
  StartOpen(1);
  // Picking the current port is not skipped: it is closed, opened again and given its 200 ms wait.
  // Only the write is left out, as the number is unchanged.
  ChoosePort(1);
  EXPECT_TRUE(SetupPort(&main_, kCloneLineSettings));
  EXPECT_EQ(OpenedDevices(),
            (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB0"}));
  EXPECT_EQ(serial_.closes().size(), 1u);
  EXPECT_EQ(ui_.delays(), (std::vector<int>{200, 200}));
  EXPECT_TRUE(ComWrites().empty());
  EXPECT_TRUE(IsPortOpen());
}

TEST_F(SerialPortTest, ChoosingAnotherPortWritesCom) {
  StartOpen(1);
  ChoosePort(3);
  EXPECT_TRUE(SetupPort(&main_, kCloneLineSettings));
  EXPECT_EQ(serial_.open_device(), "/dev/ttyS0");
  EXPECT_EQ(AppSettings().Com, 3);
  // One write for one successful change; a choice that fails to open writes nothing.
  EXPECT_EQ(ComWrites(), std::vector<std::string>{"3"});
}

TEST_F(SerialPortTest, NoneClosesThePortAndWritesZero) {
  StartOpen(2);
  ChoosePort(0);
  // False here is no error: the choice was accepted, but no port is open afterwards.
  EXPECT_FALSE(SetupPort(&main_, kCloneLineSettings));
  EXPECT_FALSE(IsPortOpen());
  EXPECT_FALSE(serial_.is_open());
  EXPECT_EQ(serial_.closes().size(), 1u);
  EXPECT_EQ(serial_.opens().size(), 1u);
  EXPECT_EQ(AppSettings().Com, 0);
  EXPECT_EQ(ComWrites(), std::vector<std::string>{"0"});
  EXPECT_EQ(ui_.delays(), std::vector<int>{200});  // only the first open
}

TEST_F(SerialPortTest, NoneWhenNoneIsChosenAlreadyWritesNothing) {
  ChoosePort(0);
  EXPECT_FALSE(SetupPort(&main_, kCloneLineSettings));
  EXPECT_TRUE(ComWrites().empty());
  EXPECT_TRUE(serial_.opens().empty());
}

TEST_F(SerialPortTest, AFailedChoiceRestoresTheOldPortAndAsksAgain) {
  StartOpen(1);
  serial_.SetOpenResult("/dev/ttyUSB1", kSerialBusy,
                        "another program is using it");
  // Two dialogs are queued: this one picks the busy port, and the next one looks at the state
  // after the failure.
  ChoosePort(2);
  ui_.OnDialog(kSetupPortDialog, [this](TestDialog& d) {
    // The old port is open again with its settings before the dialog shows.
    EXPECT_TRUE(IsPortOpen());
    EXPECT_EQ(serial_.open_device(), "/dev/ttyUSB0");
    EXPECT_EQ(d.Selection(kPortListId), 1);
    d.Click(kIdCancel);
  });
  EXPECT_TRUE(SetupPort(&main_, kCloneLineSettings));

  EXPECT_EQ(OpenedDevices(),
            (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1",
                                      "/dev/ttyUSB0"}));
  EXPECT_EQ(ui_.message_texts(),
            std::vector<std::string>{
                "COM2: Device in use.\n/dev/ttyUSB1: another program is "
                "using it\n" +
                std::string(kCheckConnectionReason)});
  // Only successful opens are configured, so three opens give two configures, and the second of
  // them belongs to opens()[2].
  ASSERT_EQ(serial_.configures().size(), 2u);
  EXPECT_EQ(serial_.configures()[1].handle, serial_.opens()[2].result);
  EXPECT_EQ(serial_.configures()[1].mode, "9600,N,8,2");
  EXPECT_TRUE(serial_.lines_asserted());
  // The silent reopen takes no delay.
  EXPECT_EQ(ui_.delays(), std::vector<int>{200});
  EXPECT_EQ(AppSettings().Com, 1);
  EXPECT_EQ(PortHandle(), serial_.opens()[2].result);
  EXPECT_TRUE(ComWrites().empty());
}

TEST_F(SerialPortTest, TheDialogReturnsUntilAPortOpens) {
  StartOpen(1);
  serial_.SetOpenResult("/dev/ttyUSB1", kSerialNoDevice,
                        "No such file or directory");
  ChoosePort(2);
  ChoosePort(2);
  ChoosePort(3);
  EXPECT_TRUE(SetupPort(&main_, kCloneLineSettings));
  EXPECT_EQ(ui_.dialogs_opened().size(), 3u);
  EXPECT_EQ(ui_.messages().size(), 2u);
  EXPECT_EQ(serial_.open_device(), "/dev/ttyS0");
  EXPECT_EQ(ComWrites(), std::vector<std::string>{"3"});
  // One wait is for COM1 at the start and one for COM3. The two refusals and the two silent
  // reopens in between add none.
  EXPECT_EQ(ui_.delays(), (std::vector<int>{200, 200}));
}

TEST_F(SerialPortTest, AFailedChoiceWithNoPortOpenLeavesItClosed) {
  serial_.SetOpenResult("/dev/ttyUSB1", kSerialBusy, "busy");
  ChoosePort(2);
  CancelDialog();
  EXPECT_FALSE(SetupPort(&main_, kCloneLineSettings));
  // Nothing was open before, so there is nothing to restore and the refused attempt stays the only
  // one.
  EXPECT_EQ(OpenedDevices(), std::vector<std::string>{"/dev/ttyUSB1"});
  EXPECT_EQ(AppSettings().Com, 0);
  EXPECT_TRUE(ComWrites().empty());
}

TEST_F(SerialPortTest, AFailedReopenOfTheOldPortStaysSilent) {
  StartOpen(1);
  ui_.OnDialog(kSetupPortDialog, [this](TestDialog& d) {
    // The refusal of ttyUSB0 must be set after StartOpen, or the first open would fail as well.
    // Now both the new port and the way back are blocked.
    serial_.SetOpenResult("/dev/ttyUSB1", kSerialBusy, "busy");
    serial_.SetOpenResult("/dev/ttyUSB0", kSerialNoDevice, "gone");
    d.Choose(kPortListId, 2);
    d.Click(kIdOk);
  });
  CancelDialog();
  EXPECT_FALSE(SetupPort(&main_, kCloneLineSettings));
  EXPECT_EQ(ui_.messages().size(), 1u);  // only the failure of COM2
  EXPECT_FALSE(IsPortOpen());
  // Com keeps the old number although its device is gone, so the failed change of port does not
  // lose the earlier choice.
  EXPECT_EQ(AppSettings().Com, 1);
}

TEST_F(SerialPortTest, AnUnpluggedDeviceIsNoOpenPort) {
  StartOpen(1);
  serial_.HangUp();
  // Asking for the state is enough to notice the hang-up; the test never calls ClosePort. The
  // single close below shows that the second query does not release the port again.
  EXPECT_FALSE(IsPortOpen());
  EXPECT_EQ(PortHandle(), -1);
  EXPECT_EQ(serial_.closes().size(), 1u);
}

}  // namespace
}  // namespace corvane
