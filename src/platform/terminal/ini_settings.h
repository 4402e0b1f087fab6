// The desktop program's settings file read without Qt: the INI file that
// Qt's settings class keeps at $XDG_CONFIG_HOME/corvane/corvane.ini, with
// its quoting and escapes. The terminal tool reads it and never writes it:
// what the tool changes (a port given on its command line, a template for
// one send) lives in memory for the run only.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/ui.h"

namespace corvane {

// $XDG_CONFIG_HOME/corvane/corvane.ini; XDG_CONFIG_HOME defaults to
// ~/.config, and a relative value is ignored.
std::string DefaultIniSettingsPath();

// The text of one value as it stands after "key=" in the file, unquoted
// and unescaped as Qt writes it ("a\\b", "\"a, b\"", "\\x20ac", "@@at").
// A value with an unquoted comma, which Qt reads as a list, is returned as
// it stands.
std::string UnescapeIniValue(const std::string& raw);

class IniSettingsStore : public SettingsStore {
 public:
  // Reads `path`; a missing or unreadable file is an empty one.
  explicit IniSettingsStore(const std::string& path);

  std::string Read(const std::string& section, const std::string& key,
                   const std::string& fallback) override;
  bool Contains(const std::string& section, const std::string& key) override;
  // Kept for this run only.
  void Write(const std::string& section, const std::string& key,
             const std::string& value) override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace corvane
