#include "session/app_settings.h"

#include <cctype>
#include <climits>
#include <string>

#include "model/frequency.h"
#include "platform/ui.h"
#include "session/band_limits.h"
#include "session/session.h"

namespace corvane {
namespace {

// Longest "Com" text that is read, as the original settings reader did.
constexpr std::size_t kComTextMax = 19;

// The number at the start of `text`: blanks, an optional sign, then decimal
// digits. No digits give 0; values beyond the int range are held at its
// edge.
long long LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() &&
         std::isspace(static_cast<unsigned char>(text[i])) != 0)
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) value = INT_MAX;
  }
  return negative ? -value : value;
}

std::string Read(SettingsStore& store, const char* key, const char* fallback) {
  return store.Read(kSettingsSection, key, fallback);
}

bool BeginsWith(const std::string& text, char c) {
  return !text.empty() && text[0] == c;
}

void Write(const char* key, const std::string& value) {
  TheUi().Settings().Write(kSettingsSection, key, value);
}

}  // namespace

AppSettingsState& AppSettings() { return TheSession().settings; }

void ReadAppSettings() {
  SettingsStore& store = TheUi().Settings();
  AppSettingsState& s = AppSettings();

  const long long com =
      LeadingNumber(Read(store, "Com", "0").substr(0, kComTextMax));
  s.Com = com < 0 ? 0 : static_cast<int>(com);

  s.DataDir = Read(store, "DataDir", "");
  s.TemplateFile = Read(store, "TemplateFile", "");
  s.UseTemplate = !BeginsWith(Read(store, "UseTemplate", "X"), '0');

  // An absent key reads as "X" and is written as "0" at once, so that the
  // user finds it in the settings file to switch on.
  const std::string any = Read(store, "AllowAnyFrequency", "X");
  if (BeginsWith(any, 'X'))
    store.Write(kSettingsSection, "AllowAnyFrequency", "0");
  s.AllowAnyFrequency = BeginsWith(any, '1');
  BandLimits() =
      s.AllowAnyFrequency ? kAnyFrequencyBandLimits : kDefaultBandLimits;

  s.AutoSplinterFix = LeadingNumber(Read(store, "AutoSplinterFix", "1")) != 0;

  s.Backups = !BeginsWith(Read(store, "Backups", "1"), '0');
  // A negative age means no age, as 0 does: every backup is kept.
  const long long days = LeadingNumber(Read(store, "BackupDays", "365"));
  s.BackupDays = days < 0 ? 0 : static_cast<int>(days);
}

void SetComSetting(int number) {
  AppSettings().Com = number;
  Write("Com", std::to_string(number));
}

void SetDataDirSetting(const std::string& dir) {
  if (dir != AppSettings().DataDir) Write("DataDir", dir);
  AppSettings().DataDir = dir;
}

void SetTemplateFileSetting(const std::string& path) {
  AppSettings().TemplateFile = path;
  Write("TemplateFile", path);
}

void SetUseTemplateSetting(bool on) {
  AppSettings().UseTemplate = on;
  Write("UseTemplate", on ? "1" : "0");
}

}  // namespace corvane
