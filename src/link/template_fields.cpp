#include "link/template_fields.h"

#include <cstddef>

namespace corvane {
namespace {

constexpr std::uint8_t kWhole = 0xFF;
constexpr std::size_t kTemplateLabelMaxChars = 30;

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

const std::vector<TemplateField>& TemplateFields() {
  static const std::vector<TemplateField> fields = {
      {0x000, 7, kWhole},   // the lead bytes
      {0x3FD, 10, kWhole},  // Left side tail
      {0x7DD, 10, kWhole},  // Right side tail
      {0x7E7, 1, 0x80},     // general settings, first group
      {0x7E8, 1, 0xC0},     {0x7E9, 1, 0x40},
      {0x7EA, 1, 0xF0},     {0x7EC, 1, 0x3F},
      {0x7ED, 1, kWhole},   {0x81F, 6, kWhole},
      {0x825, 2, 0xFE},      // VFO select: bit 0 stays from the document
      {0x887, 207, kWhole},  // display text fields
      {0x9D8, 10, kWhole},  {0x9E2, 1, 0x9E},  // general settings, second group
      {0x9E3, 1, 0x03},     {0x9E4, 1, 0x2F},
      {0x9E5, 1, 0xB0},                        // Left side mode
      {0x9E6, 1, 0xBF},     {0x9E7, 1, 0xB0},  // Right side mode
      {0x9E8, 1, 0xBF},     {0x9E9, 2, kWhole},
      {0x9EB, 1, 0xE0},     {0x9EE, 2, kWhole},
      {0xAF1, 14, kWhole},  {0xAFF, 1, 0xE0},
      {0xB00, 597, kWhole}, {0xD5A, 451, kWhole},  // to the end of the image
  };
  return fields;
}

void ApplyTemplate(std::uint8_t* out, const std::uint8_t* template_image) {
  for (const TemplateField& field : TemplateFields()) {
    for (int i = field.offset; i < field.offset + field.length; ++i) {
      out[i] = static_cast<std::uint8_t>((out[i] & ~field.mask) |
                                         (template_image[i] & field.mask));
    }
  }
}

std::string TemplateLabel(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos) return path.substr(slash + 1);
  // Count characters, not bytes, and never start inside one.
  std::size_t start = path.size();
  std::size_t chars = 0;
  while (start > 0 && chars < kTemplateLabelMaxChars) {
    --start;
    while (start > 0 && IsUtf8Continuation(path[start])) --start;
    ++chars;
  }
  return path.substr(start);
}

}  // namespace corvane
