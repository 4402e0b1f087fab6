// DlgSetupPort: the choice of the serial port the radio is cloned over.
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgSetupPort() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgSetupPort";
    r.number = 13;
    r.caption = "Setup Port";

    ControlResource port;
    port.id = 101;
    port.kind = ControlKind::kDropDownList;
    port.label = "Serial Port";
    port.entries = {"None", "COM1", "COM2", "COM3", "COM4",
                    "COM5", "COM6", "COM7", "COM8", "COM9"};
    port.cell = Cell{0, 0, 1, 2};
    r.controls.push_back(port);

    // The device path the selected port stands for on this system.
    ControlResource device;
    device.id = 102;
    device.kind = ControlKind::kStatic;
    device.caption = "Device: not assigned";
    device.cell = Cell{1, 0, 1, 2};
    r.controls.push_back(device);

    ControlResource ok;
    ok.id = 1;
    ok.kind = ControlKind::kDefaultButton;
    ok.caption = "OK";
    ok.cell = Cell{2, 0};
    r.controls.push_back(ok);
    ControlResource cancel;
    cancel.id = 2;
    cancel.kind = ControlKind::kButton;
    cancel.caption = "Cancel";
    cancel.cell = Cell{2, 1};
    r.controls.push_back(cancel);
    return r;
  }();
  return resource;
}

}  // namespace corvane
