// Frequency and shift text as operators type and read it, the 500 Hz grid
// and band membership. Values are in 10 Hz units (146.520 MHz = 14652000).
#include "model/frequency.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "model/display_text.h"

namespace corvane {
namespace {

inline constexpr std::size_t kParsedTextLimit = 19;
inline constexpr std::size_t kFractionDigits = 5;
inline constexpr std::int32_t kUnitsPerMhz = 100000;
inline constexpr std::int32_t kUnitsPerKhz = 100;
inline constexpr std::int32_t kGrid = 50;  // 500 Hz
// A whole number above this without a fraction is read as kilohertz.
inline constexpr std::int64_t kLargestMhzWhole = 9999;
// A shift of 100 MHz or more was meant in kilohertz.
inline constexpr std::int32_t kShiftKhzThreshold = 10000000;

inline constexpr std::int64_t kInt32Max =
    std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kInt32Min =
    std::numeric_limits<std::int32_t>::min();

std::int32_t ClampToInt32(std::int64_t value) {
  if (value > kInt32Max) return static_cast<std::int32_t>(kInt32Max);
  if (value < kInt32Min) return static_cast<std::int32_t>(kInt32Min);
  return static_cast<std::int32_t>(value);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// The decimal number at the start of `text`: leading blanks skipped, an
// optional sign, digits up to the first non-digit, 0 when there are none.
// Saturates instead of overflowing, so an absurdly long number stays out of
// every band rather than wrapping into one.
std::int64_t LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kInt32Max) value = kInt32Max;
  }
  return negative ? -value : value;
}

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Cuts `text` at the first `marker`; true when it was there.
bool CutAt(std::string& text, char marker, std::string* rest = nullptr) {
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) return false;
  if (rest != nullptr) *rest = text.substr(at + 1);
  text.erase(at);
  return true;
}

bool InBand(std::int32_t value, std::int32_t low_khz, std::int32_t high_khz) {
  return std::int64_t{low_khz} * kUnitsPerKhz <= value &&
         value <= std::int64_t{high_khz} * kUnitsPerKhz;
}

std::string Printed(const char* format, long long a, long long b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// ParseFrequency without the clamp to 32 bits.
std::int64_t FrequencyValue(const std::string& input) {
  std::string text = UpperAscii(input.substr(0, kParsedTextLimit));
  // A NUL inside the string ends the text, as it would in a text buffer.
  text.erase(std::min(text.find('\0'), text.size()));

  bool kilohertz = CutAt(text, 'K');
  CutAt(text, 'M');
  std::string fraction_text;
  const bool has_point = CutAt(text, '.', &fraction_text);

  std::int64_t whole = LeadingNumber(text);
  std::int64_t fraction = 0;
  if (has_point) {
    fraction_text = TrimTrailingSpaces(fraction_text);
    if (fraction_text.size() < kFractionDigits) {
      fraction_text.append(kFractionDigits - fraction_text.size(), '0');
    }
    fraction_text.resize(kFractionDigits);  // later decimals are dropped
    fraction = LeadingNumber(fraction_text);
  }
  if (whole < 0 || fraction < 0) {
    whole = 0;
    fraction = 0;
  }
  if (fraction == 0 && whole > kLargestMhzWhole) kilohertz = true;

  if (kilohertz) return whole * kUnitsPerKhz;
  return whole * kUnitsPerMhz + fraction;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for what may follow the number of a typed frequency: nothing, or a
// unit of kilohertz or megahertz.
bool IsFrequencyUnit(const std::string& text) {
  const std::string unit = UpperAscii(text);
  return unit.empty() || unit == "K" || unit == "KHZ" || unit == "M" ||
         unit == "MHZ";
}

}  // namespace

std::int32_t ParseFrequency(const std::string& input) {
  return ClampToInt32(FrequencyValue(input));
}

std::optional<std::int32_t> ReadTypedFrequency(const std::string& input) {
  std::string text = input;
  std::replace(text.begin(), text.end(), ',', '.');
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return 0;
  const std::size_t last = text.find_last_not_of(" \t");
  text = text.substr(first, last - first + 1);
  // ParseFrequency reads no further than this: a longer text is not whole.
  if (text.size() > kParsedTextLimit) return std::nullopt;

  std::size_t end = 0;
  int digits = 0;
  int points = 0;
  for (; end < text.size() && (IsDigit(text[end]) || text[end] == '.'); ++end)
    (text[end] == '.' ? points : digits) += 1;
  if (digits == 0 || points > 1) return std::nullopt;
  const std::size_t unit = text.find_first_not_of(" \t", end);
  if (unit != std::string::npos && !IsFrequencyUnit(text.substr(unit)))
    return std::nullopt;

  const std::int64_t value = FrequencyValue(text);
  if (value > kInt32Max) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t RoundToGrid(std::int32_t value) {
  // Division truncates towards zero, so a half step rounds up.
  std::int64_t rounded = (std::int64_t{value} + kGrid / 2) / kGrid * kGrid;
  if (rounded > kInt32Max) rounded -= kGrid;
  return static_cast<std::int32_t>(rounded);
}

namespace {

// Appends the decimal digits of `value` (not negative), at least `width` of
// them, as "%0*lld" writes them.
void AppendDigits(std::string& out, long long value, int width) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count < width) digits[count++] = '0';
  while (count > 0) out += digits[--count];
}

}  // namespace

std::string FormatFrequency(std::int32_t value) {
  const long long mhz = value / kUnitsPerMhz;
  const long long rest = value % kUnitsPerMhz;
  const bool fine = value % 100 != 0;
  if (value < 0) {
    return fine ? Printed("%lld.%04lld", mhz, rest / 10)
                : Printed("%lld.%03lld", mhz, rest / 100);
  }
  // Written out by hand: a table of channels formats hundreds of these.
  std::string text;
  text.reserve(12);
  AppendDigits(text, mhz, 1);
  text += '.';
  AppendDigits(text, fine ? rest / 10 : rest / 100, fine ? 4 : 3);
  return text;
}

std::int32_t ParseShift(const std::string& text) {
  const std::int32_t value = RoundToGrid(ParseFrequency(text));
  return value >= kShiftKhzThreshold ? value / 1000 : value;
}

std::string FormatShift(std::int32_t value) {
  const long long mhz = value / kUnitsPerMhz;
  const long long rest = value % kUnitsPerMhz;
  if (value % 100 == 0 && value <= 99999) {
    if (value < 0) return Printed("%lld kHz", value / kUnitsPerKhz);
    std::string text;
    AppendDigits(text, value / kUnitsPerKhz, 1);
    return text + " kHz";
  }
  if (value % 100 != 0) return Printed("%lld.%04lld MHz", mhz, rest / 10);
  if (rest != 0) return Printed("%lld.%03lld MHz", mhz, rest / 100);
  return Printed("%lld MHz", mhz);
}

bool IsVhf(std::int32_t value, const BandLimitSet& limits) {
  return InBand(value, limits.vhf_low, limits.vhf_high);
}

bool IsUhf(std::int32_t value, const BandLimitSet& limits) {
  return InBand(value, limits.uhf_low, limits.uhf_high);
}

}  // namespace corvane
