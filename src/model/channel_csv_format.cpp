/*
 * Converts between the radio's whole-number units and the decimal text of a channel list. The
 * arithmetic is in integers throughout, so no value suffers from binary rounding and the decimal
 * mark is a point in every locale. The caller of ParseCsvDecimal chooses the unit through the
 * number of decimals.
 */
#include "model/channel_csv_format.h"

#include <cstdio>

namespace corvane {
namespace {

// Megahertz past this are no frequency any radio file holds; the limit keeps
// the arithmetic far from overflow.
constexpr std::int64_t kMaxWholePart = 1000000;

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// 14652000 gives 146 and the remainder 52000, which times 10 fills the six decimals: "146.520000".
std::string CsvMegahertz(std::int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%06d", value / 100000,
                (value % 100000) * 10);
  return text;
}

std::string CsvTone(std::uint16_t tenths) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
  return text;
}

std::string CsvStep(int step_index) {
  const int hundredths =
      kStepHundredthsKhz[step_index >= 0 && step_index < kStepCount
                             ? step_index
                             : kStepCount - 1];
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100,
                hundredths % 100);
  return text;
}

// With five decimals "146.52" becomes 146 and 52, padded to 52000, hence 14652000. A minus sign, a
// second point or a text without digits is refused; "5." and ".5" are numbers.
std::optional<CsvNumber> ParseCsvDecimal(std::string_view text, int decimals) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  CsvNumber number;
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  int fraction_digits = 0;
  bool any_digit = false;
  bool after_point = false;
  for (char c : text) {
    if (c == '.' && !after_point) {
      after_point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    any_digit = true;
    const int digit = c - '0';
    if (!after_point) {
      whole = whole * 10 + digit;
      // Testing after each digit keeps `whole` small before the next multiplication, however long
      // the text is.
      if (whole > kMaxWholePart) return std::nullopt;
    } else if (fraction_digits < decimals) {
      fraction = fraction * 10 + digit;
      ++fraction_digits;
    } else if (digit != 0) {
      // Surplus digits are cut off, not rounded.
      number.exact = false;
    }
  }
  if (!any_digit) return std::nullopt;
  for (; fraction_digits < decimals; ++fraction_digits) fraction *= 10;
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  number.scaled = whole * scale + fraction;
  return number;
}

}  // namespace corvane
