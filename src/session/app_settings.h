// The settings read once at start-up from the "Corvane" settings section,
// and the setters through which the run changes them: each keeps the value
// for the run and writes its key, so that every key is written in one place.
#pragma once

#include <string>

namespace corvane {

struct AppSettingsState {
  int Com = 0;               // serial port number: 0 none, 1-9 COM1-COM9
  std::string DataDir;       // data directory of the file dialogs
  std::string TemplateFile;  // radio template file used when sending
  bool UseTemplate = true;   // combine outgoing images with the template
  bool AllowAnyFrequency = false;
  bool AutoSplinterFix = true;  // repair splinter flags after File Open
  bool Backups = true;          // keep a backup of every image transferred
  int BackupDays = 365;         // age at which backups go; 0 keeps all
};

AppSettingsState& AppSettings();

// Reads every key in order, writes AllowAnyFrequency "0" back when its text
// begins with 'X', and sets BandLimits.
void ReadAppSettings();

// The serial port number, 0 for none.
void SetComSetting(int number);
// The data directory; the key is written only when it changes.
void SetDataDirSetting(const std::string& dir);
void SetTemplateFileSetting(const std::string& path);
void SetUseTemplateSetting(bool on);

}  // namespace corvane
