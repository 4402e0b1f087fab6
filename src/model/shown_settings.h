// The radio-wide settings as the operator sees them: every general setting
// of the main panel and every paging option, each with its label, its bits
// and the texts its control shows, in the order the controls read.
#pragma once

#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/general_settings.h"
#include "platform/translation.h"

namespace corvane {

enum class SettingKind {
  kList,           // value = entry index; a value past the last shows it
  kScanStop,       // value 1-3 = entry index + 1; 0 shows as the first
  kDuplex,         // the duplex mode as the panel shows it
  kCheck,          // checked when the bits are 1
  kInvertedCheck,  // checked when the bits are 0
};

struct ShownSetting {
  const char* label;  // looked up where it is shown
  SettingKind kind;
  ImageBits bits;
  const char* const* entries = nullptr;  // lists only
  int entry_count = 0;
};

// Entries of the main panel's lists and of the paging options' lists,
// looked up where they are shown.
inline constexpr const char* kBatterySaverTexts[] = {
    TrLater("Off"),          TrLater("300 millisec"), TrLater("350 millisec"),
    TrLater("400 millisec"), TrLater("500 millisec"), TrLater("700 millisec"),
    TrLater("1 second"),     TrLater("Automatic")};
inline constexpr const char* kAutoPowerOffTexts[] = {
    TrLater("Off"), TrLater("10 minutes"), TrLater("20 minutes"),
    TrLater("30 minutes")};
inline constexpr const char* kScanStopTexts[] = {
    TrLater("Pause"), TrLater("5 sec"), TrLater("Halt")};
inline constexpr const char* kDuplexTexts[] = {
    TrLater("Off"), TrLater("On, normal audio"), TrLater("On, reduced audio")};
inline constexpr const char* kAnswerBackTexts[] = {
    TrLater("Off"), TrLater("Answer"), TrLater("Forward")};
inline constexpr const char* kRingsTexts[] = {
    TrLater("Off"), TrLater("1 Ring"), TrLater("3 Rings"), TrLater("5 Rings")};
inline constexpr const char* kRingTypeTexts[] = {
    TrLater("Internal"), TrLater("DTMF Mem 0"), TrLater("CW")};
inline constexpr const char* kMessageModeTexts[] = {
    TrLater("Off"), TrLater("Receive"), TrLater("Receive + ID")};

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
