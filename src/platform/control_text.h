// The texts of a dialog's control as the operator reads them.
#pragma once

#include <string>

#include "platform/dialog_resource.h"

namespace corvane {

// `text` (a caption, label, accessible name or entry of `control`) in the
// operator's language, looked up in the control's text context when it has
// one.
std::string ControlText(const ControlResource& control,
                        const std::string& text);

}  // namespace corvane
