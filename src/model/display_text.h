// The radio's display character set and the text helpers the editors use.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// Display code = index into this 60-character string.
inline constexpr char kDisplayAlphabet[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/^#[:!?%&_$~\\;<>@";
inline constexpr int kDisplayAlphabetSize = 60;
inline constexpr std::uint8_t kDisplaySpace = 36;

// Writes `count` characters and a NUL to `out` (at least count + 1 bytes);
// codes above 59 decode as '?'.
void DecodeDisplayText(char* out, const std::uint8_t* codes, int count);
// Writes exactly `count` codes; short texts are padded with spaces, letters
// folded to upper case, characters outside the alphabet become spaces. The
// text is UTF-8: a character of several bytes, a stray continuation byte and
// a byte that starts no sequence each take one place, as a space.
void EncodeDisplayText(std::uint8_t* out, const char* text, int count);
bool IsDisplayChar(char c);
bool IsBlankText(const char* text);
void TrimTrailingSpaces(char* text);
int HexDigitValue(char c);
char HexDigitChar(int value);

// std::string conveniences over the routines above.
std::string DecodeDisplayText(const std::uint8_t* codes, int count);
bool IsBlankText(const std::string& text);
std::string TrimTrailingSpaces(std::string text);

}  // namespace corvane
