/*
 * Translates a control's text through plain Tr, or through TrContext when the control names a
 * context.
 */
#include "platform/control_text.h"

#include "platform/translation.h"

namespace corvane {

std::string ControlText(const ControlResource& control,
                        const std::string& text) {
  if (control.text_context.empty()) return Tr(text);
  return TrContext(control.text_context.c_str(), text.c_str());
}

}  // namespace corvane
