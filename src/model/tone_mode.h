// The ToneMode of a ChannelRecord: whether the channel transmits a CTCSS
// tone, and whether its squelch also opens only on that tone.
#pragma once

#include <cstdint>

namespace corvane {

// The field's values. The radio never writes 3; a record holding it is
// read, shown and edited as one without tone.
enum class ToneMode : std::uint8_t {
  kNone = 0,
  kEncode = 1,        // the tone is transmitted
  kEncodeDecode = 2,  // transmitted and decoded
};

inline constexpr bool EncodesTone(ToneMode mode) {
  return mode == ToneMode::kEncode || mode == ToneMode::kEncodeDecode;
}
inline constexpr bool DecodesTone(ToneMode mode) {
  return mode == ToneMode::kEncodeDecode;
}
// The mode for an encode and a decode choice: decoding implies encoding.
inline constexpr ToneMode ToneModeFor(bool encode, bool decode) {
  return decode   ? ToneMode::kEncodeDecode
         : encode ? ToneMode::kEncode
                  : ToneMode::kNone;
}

}  // namespace corvane
