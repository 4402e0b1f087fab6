// Per-user settings in an INI file: $XDG_CONFIG_HOME/corvane/corvane.ini
// (~/.config when the variable is unset), one INI section per settings
// section ([Corvane], [Ports]); keys are case-sensitive, values plain text.
#pragma once

#include <QSettings>
#include <QString>

#include "platform/ui.h"

namespace corvane {

// Where the settings file lives for this user.
QString DefaultSettingsPath();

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

  QString path() const { return settings_.fileName(); }

 private:
  QSettings settings_;
};

}  // namespace corvane
