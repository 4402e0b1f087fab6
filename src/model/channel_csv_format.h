// The channel list format of the common ham programming software: its
// columns, and the way it writes frequencies, tones, steps and power.
// Shared by the export and the import so that both read the same table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/channel_record.h"

namespace corvane {

// The columns as the format's first line names them, in the order written.
// Power is the one column of the newer files that the FT-51 can fill.
inline constexpr std::array<const char*, 19> kCsvColumns = {
    "Location", "Name",      "Frequency", "Duplex",   "Offset",
    "Tone",     "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity",
    "Mode",     "TStep",     "Skip",      "Comment",  "URCALL",
    "RPT1CALL", "RPT2CALL",  "DVCODE",    "Power"};

// Tone of an unused tone column.
inline constexpr std::uint16_t kCsvUnusedTone = 885;  // 88.5 Hz
inline constexpr const char* kCsvUnusedDtcsCode = "023";
inline constexpr const char* kCsvUnusedDtcsPolarity = "NN";

// Tuning steps in hundredths of a kilohertz, by StepIndex.
inline constexpr std::array<int, kStepCount> kStepHundredthsKhz = {
    500, 1000, 1250, 1500, 2000, 2500, 5000};

// A frequency in 10 Hz units as megahertz with six decimals (146.520000).
std::string CsvMegahertz(std::int32_t value);
// A tone in 0.1 Hz as hertz with one decimal (88.5).
std::string CsvTone(std::uint16_t tenths);
// A StepIndex as kilohertz with two decimals (12.50); 7 reads as 50.00.
std::string CsvStep(int step_index);

// A decimal number ("146.52", " 88.5 ", "+5") scaled by 10^decimals, the
// decimals past those dropped; nothing when the text is no number. `exact`
// tells whether every dropped digit was 0.
struct CsvNumber {
  std::int64_t scaled = 0;
  bool exact = true;
};
std::optional<CsvNumber> ParseCsvDecimal(std::string_view text, int decimals);

}  // namespace corvane
