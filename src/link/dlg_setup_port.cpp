// DlgSetupPort: the choice of the serial port the radio is cloned over.
#include "link/setup_port_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgSetupPort() {
  static const DialogResource resource = [] {
    DialogResource r;
    r.name = "DlgSetupPort";
    r.caption = "Setup Port";
    r.controls = {
        DropDown(kPortListId, "Serial Port", {0, 0, 1, 2},
                 {"None", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6",
                  "COM7", "COM8", "COM9"}),
        // The device path the selected port stands for on this system.
        Static(kPortDeviceId, "Device: not assigned", {1, 0, 1, 2}),
        DefaultButton(kIdOk, "OK", {2, 0}),
        Button(kIdCancel, "Cancel", {2, 1}),
    };
    return r;
  }();
  return resource;
}

}  // namespace corvane
