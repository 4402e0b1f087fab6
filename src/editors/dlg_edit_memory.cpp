// DlgEditMemory: the channel editor for memory channels.
#include "editors/channel_editor_resource.h"
#include "platform/resources/resources.h"

namespace corvane {

const DialogResource& DlgEditMemory() {
  static const DialogResource resource =
      ChannelEditorResource("DlgEditMemory", "Edit Memory", true);
  return resource;
}

}  // namespace corvane
