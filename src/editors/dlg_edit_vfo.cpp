// DlgEditVfo: the channel editor for the VFOs and the call channel.
#include "editors/channel_editor_resource.h"
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgEditVfo() {
  static const DialogResource resource =
      ChannelEditorResource("DlgEditVfo", "Edit VFO", false);
  return resource;
}

}  // namespace corvane
