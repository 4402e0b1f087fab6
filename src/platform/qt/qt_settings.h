// Per-user settings in an INI file: $XDG_CONFIG_HOME/corvane/corvane.ini
// (~/.config when the variable is unset), one INI section per settings
// section ([Corvane], [Ports]); keys are case-sensitive, values plain text.
#pragma once

#include <QSettings>
#include <QString>
#include <map>
#include <string>
#include <utility>

#include "platform/ui.h"

namespace corvane {

// Where the settings file lives for this user.
QString DefaultSettingsPath();

// A file that cannot be read or is no INI file (garbage, a folder, no
// permission) is left untouched: the run uses the defaults and keeps what
// it writes in memory. A file that can be read but not written is read, and
// what is written is kept until the run ends. Either is told once by
// Problem(). Comments typed into the file by hand are not kept when Corvane
// writes it.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(const QString& path);

  std::string Read(const std::string& section, const std::string& key,
                   const std::string& fallback) override;
  bool Contains(const std::string& section, const std::string& key) override;
  // Written to the file at once, as the program expects a value to be kept
  // the moment the operator changes it.
  void Write(const std::string& section, const std::string& key,
             const std::string& value) override;

  std::string Problem() override { return problem_; }

  QString path() const { return settings_.fileName(); }

 private:
  QSettings settings_;
  // Set when the file cannot be read: the values of this run.
  bool in_memory_ = false;
  std::map<std::pair<std::string, std::string>, std::string> memory_;
  std::string problem_;
};

}  // namespace corvane
