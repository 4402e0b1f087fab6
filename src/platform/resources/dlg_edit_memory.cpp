// DlgEditMemory: the channel editor for memory channels.
#include "platform/resources/channel_editor_controls.h"
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgEditMemory() {
  static const DialogResource resource =
      ChannelEditorResource("DlgEditMemory", "Edit Memory", true);
  return resource;
}

}  // namespace corvane
