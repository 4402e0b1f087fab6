/*
 * Turns a mode text into baud, parity, data bits and stop bits. The text is cut at its commas, the
 * fields are trimmed and then checked one after another. The result is collected in a local and
 * copied out after the last check, so a failure leaves the caller's value untouched.
 */
#include "platform/posix/line_mode.h"

#include <cctype>
#include <vector>

namespace corvane {
namespace {

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
    ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
    --end;
  return text.substr(begin, end - begin);
}

// Yields one field more than there are commas: "9600,N,8," gives a fourth field that is empty,
// which ParseNumber then refuses.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the length is larger than the rest of the text, and substr takes all
    // that is left.
    fields.push_back(Trim(text.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

// A decimal number of at most seven digits (no sign), or -1.
int ParseNumber(const std::string& field) {
  // Seven digits stay below 10,000,000, so the sum below cannot overflow an int.
  if (field.empty() || field.size() > 7) return -1;
  int value = 0;
  for (char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool ParseLineMode(const std::string& text, LineMode* mode) {
  const std::vector<std::string> fields = SplitFields(text);
  if (fields.size() != 4) return false;

  LineMode parsed;
  parsed.baud = ParseNumber(fields[0]);
  // Refuses a baud of 0 as well as the -1 of a malformed number.
  if (parsed.baud <= 0) return false;

  if (fields[1].size() != 1) return false;
  switch (std::toupper(static_cast<unsigned char>(fields[1][0]))) {
    case 'N':
      parsed.parity = LineParity::kNone;
      break;
    case 'E':
      parsed.parity = LineParity::kEven;
      break;
    case 'O':
      parsed.parity = LineParity::kOdd;
      break;
    default:
      return false;
  }

  parsed.data_bits = ParseNumber(fields[2]);
  if (parsed.data_bits < 5 || parsed.data_bits > 8) return false;
  parsed.stop_bits = ParseNumber(fields[3]);
  if (parsed.stop_bits != 1 && parsed.stop_bits != 2) return false;

  *mode = parsed;
  return true;
}

}  // namespace corvane
