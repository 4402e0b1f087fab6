// The radio-wide settings as the operator sees them: every general setting
// of the main panel and every paging option, each with its label, its bits
// and the texts its control shows, in the order the controls read.
#pragma once

#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/general_settings.h"

namespace corvane {

enum class SettingKind {
  kList,           // value = entry index; a value past the last shows it
  kScanStop,       // value 1-3 = entry index + 1; 0 shows as the first
  kDuplex,         // the duplex mode as the panel shows it
  kCheck,          // checked when the bits are 1
  kInvertedCheck,  // checked when the bits are 0
};

struct ShownSetting {
  const char* label;
  SettingKind kind;
  ImageBits bits;
  const char* const* entries = nullptr;  // lists only
  int entry_count = 0;
};

// Entries of the main panel's lists and of the paging options' lists.
inline constexpr const char* kBatterySaverTexts[] = {
    "Off",          "300 millisec", "350 millisec", "400 millisec",
    "500 millisec", "700 millisec", "1 second",     "Automatic"};
inline constexpr const char* kAutoPowerOffTexts[] = {
    "Off", "10 minutes", "20 minutes", "30 minutes"};
inline constexpr const char* kScanStopTexts[] = {"Pause", "5 sec", "Halt"};
inline constexpr const char* kDuplexTexts[] = {"Off", "On, normal audio",
                                               "On, reduced audio"};
inline constexpr const char* kAnswerBackTexts[] = {"Off", "Answer", "Forward"};
inline constexpr const char* kRingsTexts[] = {"Off", "1 Ring", "3 Rings",
                                              "5 Rings"};
inline constexpr const char* kRingTypeTexts[] = {"Internal", "DTMF Mem 0",
                                                 "CW"};
inline constexpr const char* kMessageModeTexts[] = {"Off", "Receive",
                                                    "Receive + ID"};

// A list's entries as its resource takes them.
template <std::size_t N>
std::vector<std::string> EntryTexts(const char* const (&texts)[N]) {
  return std::vector<std::string>(texts, texts + N);
}

// The main panel's settings in reading order (the document comment, which
// is no radio setting, is not among them).
const std::vector<ShownSetting>& PanelSettings();
// The paging options in reading order.
const std::vector<ShownSetting>& PagingOptionSettings();

// A scan-stop value 1-3 as its list index; 0, which the radio treats as
// pause, shows as pause too.
int ScanStopIndex(int value);

// What the setting's control shows for `doc`: the list entry, or "on" and
// "off" for a check box.
std::string ShownSettingText(const RadioDoc& doc, const ShownSetting& setting);

}  // namespace corvane
