// The resource of the channel editor, built for memory channels or for the
// VFOs and the call channel.
#pragma once

#include <string>

#include "platform/dialog_resource.h"

namespace corvane {

// The editor resource; `memory_fields` adds "Skip on scan", the alpha text
// and the comment with their groups.
DialogResource ChannelEditorResource(const std::string& name,
                                     const std::string& caption,
                                     bool memory_fields);

}  // namespace corvane
