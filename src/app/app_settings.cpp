/*
 * Holds the program's one settings object, created on first use.
 */
#include "app/app_settings.h"

namespace corvane {

AppSettingsState& AppSettings() {
  static AppSettingsState settings;
  return settings;
}

}  // namespace corvane
