// The texts operators type and the codes the radio stores, over arbitrary
// input: frequency and shift text as the channel editor reads it, the
// display codes of alpha tags, UTF-8 names cut to their entries, packed
// decimal frequencies, and file text as it is shown. Each reading must stay
// in range, and what the program writes must read back as the same value.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/visible_text.h"
#include "model/channel_record.h"
#include "model/display_text.h"
#include "model/frequency.h"
#include "model/utf8_text.h"

namespace {

using namespace corvane;

// Stops the run with the line of the check that failed.
void Expect(bool holds, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: check failed\n", __FILE__, line);
  std::abort();
}

// Values below this have four MHz digits at most: the largest frequency
// text reads back as megahertz.
constexpr std::int32_t kLargestFormattedFrequency = 999999950;
// Shifts of 100 MHz or more are read as kilohertz.
constexpr std::int32_t kLargestShift = 9999950;

void CheckFrequencyText(const std::string& text) {
  const std::int32_t frequency = ParseFrequency(text);
  Expect(frequency >= 0);
  (void)FormatFrequency(frequency);
  const std::int32_t shift = ParseShift(text);
  Expect(0 <= shift && shift <= kLargestShift);
  (void)FormatShift(shift);
  if (const std::optional<std::int32_t> typed = ReadTypedFrequency(text))
    Expect(*typed >= 0);
}

void CheckFormattedValues(std::int32_t raw) {
  // Any value, even one no field would hold, formats without harm.
  (void)FormatFrequency(raw);
  (void)FormatShift(raw);
  // The grid rounds to the nearest 500 Hz step; it is given no negative
  // value (frequencies and shifts as read are never below zero).
  const std::uint32_t value = static_cast<std::uint32_t>(raw) & 0x7FFFFFFFu;
  const std::int32_t rounded = RoundToGrid(static_cast<std::int32_t>(value));
  Expect(rounded % 50 == 0);
  if (value < 1000000000u)
    Expect(rounded - std::int64_t{value} <= 25 &&
           std::int64_t{value} - rounded < 25);

  // A frequency on the grid, as the editor shows it, reads back as itself,
  // also when typed.
  const std::int32_t frequency = RoundToGrid(
      static_cast<std::int32_t>(value % (kLargestFormattedFrequency + 1)));
  const std::string shown = FormatFrequency(frequency);
  Expect(ParseFrequency(shown) == frequency);
  const std::optional<std::int32_t> typed = ReadTypedFrequency(shown);
  Expect(typed.has_value() && *typed == frequency);

  const std::int32_t shift =
      RoundToGrid(static_cast<std::int32_t>(value % (kLargestShift + 1)));
  Expect(ParseShift(FormatShift(shift)) == shift);

  // Eight packed digits hold every value below 10^8.
  const std::int32_t decimal = static_cast<std::int32_t>(value % 100000000u);
  std::uint8_t packed[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  PackBcd(packed, decimal, 8);
  Expect(UnpackBcd(packed, 8) == decimal);
  for (std::uint8_t byte : packed) Expect((byte >> 4) <= 9 && (byte & 15) <= 9);
}

void CheckDisplayCodes(const std::vector<std::uint8_t>& codes) {
  const int count = static_cast<int>(codes.size());
  std::vector<char> decoded(codes.size() + 1, 'x');
  DecodeDisplayText(decoded.data(), codes.data(), count);
  Expect(decoded[codes.size()] == '\0');
  Expect(DecodeDisplayText(codes.data(), count) == decoded.data());
  // What a tag shows, typed again, is the tag; codes the radio cannot show
  // come back as the '?' they show as.
  std::vector<std::uint8_t> again(codes.size(), 0xFF);
  EncodeDisplayText(again.data(), decoded.data(), count);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t expected =
        codes[i] < kDisplayAlphabetSize
            ? codes[i]
            : static_cast<std::uint8_t>(std::strchr(kDisplayAlphabet, '?') -
                                        kDisplayAlphabet);
    Expect(again[i] == expected);
  }
}

void CheckTypedName(const std::string& text, int places) {
  // A NUL-terminated copy of exactly its size, so that a read past the end
  // is caught.
  std::vector<char> name(text.begin(), text.end());
  name.push_back('\0');
  std::vector<std::uint8_t> codes(places, 0xFF);
  EncodeDisplayText(codes.data(), name.data(), places);
  for (std::uint8_t code : codes) Expect(code < kDisplayAlphabetSize);

  const int characters = Utf8CharCount(text);
  Expect(characters <= static_cast<int>(text.size()));
  Expect(text.empty() || characters > 0);
  int length = 0;
  for (const char* at = name.data(); *at != '\0'; at += length) {
    length = Utf8CharLength(at);
    Expect(1 <= length && length <= 4);
  }
  for (std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{8},
                           std::size_t{31}, static_cast<std::size_t>(places)}) {
    const std::string cut = CutToBytes(text, room);
    Expect(cut.size() <= room);
    if (text.size() <= room) Expect(cut == text);
    Expect(text.compare(0, cut.size(), cut) == 0);
    Expect(Utf8CharCount(cut) <= characters);
    // The cut never falls inside a character: the text after it starts
    // with a whole one.
    if (cut.size() < text.size() && text[cut.size()] != '\0')
      Expect(Utf8CharCount(text.substr(cut.size())) + Utf8CharCount(cut) ==
             characters);
  }

  const std::string shown = VisibleText(text);
  for (char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    Expect(byte >= 0x20 && byte != 0x7F);
  }
  Expect(VisibleText(shown) == shown);
  Expect(TrimTrailingSpaces(text).size() <= text.size());
  (void)IsBlankText(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  FuzzedDataProvider input(data, size);
  CheckFormattedValues(input.ConsumeIntegral<std::int32_t>());
  const int places = input.ConsumeIntegralInRange<int>(0, 40);
  const std::string text = input.ConsumeRandomLengthString(64);
  CheckFrequencyText(text);
  CheckTypedName(text, places);
  CheckDisplayCodes(input.ConsumeRemainingBytes<std::uint8_t>());
  return 0;
}
