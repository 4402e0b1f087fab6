// The parts of an outgoing clone image taken from the operator's template
// file instead of the document: what must match the radio it goes to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct TemplateField {
  int offset;         // image offset of the first byte
  int length;         // bytes in the row
  std::uint8_t mask;  // bits taken from the template; 0xFF = whole bytes
};

// Every row, in image order; no byte is in two rows.
const std::vector<TemplateField>& TemplateFields();

// Copies the template fields of `template_image` into `out` (both 3869
// bytes): whole bytes, or only the masked bits of the partly taken bytes.
void ApplyTemplate(std::uint8_t* out, const std::uint8_t* template_image);

// The text shown for the template path: its file name, or for a path
// without a directory the whole name up to 30 characters, else its last 30.
std::string TemplateLabel(const std::string& path);

}  // namespace corvane
