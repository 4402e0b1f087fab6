/*
 * Keeps settings in a map under the pair of section and key. Write and Preset both replace the
 * value there, but only Write also appends to the record of writes, so values set up through
 * Preset do not show up in it.
 */
#include "platform/testing/scripted_ui.h"

namespace corvane {

std::string MemorySettings::Read(const std::string& section,
                                 const std::string& key,
                                 const std::string& fallback) {
  // A stored empty text counts as found and hides the fallback.
  auto it = values_.find({section, key});
  return it == values_.end() ? fallback : it->second;
}

bool MemorySettings::Contains(const std::string& section,
                              const std::string& key) {
  return values_.count({section, key}) != 0;
}

void MemorySettings::Write(const std::string& section, const std::string& key,
                           const std::string& value) {
  values_[{section, key}] = value;
  writes_.push_back({section, key, value});
}

void MemorySettings::Preset(const std::string& section, const std::string& key,
                            const std::string& value) {
  values_[{section, key}] = value;
}

}  // namespace corvane
