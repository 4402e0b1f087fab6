// Frequency and shift text, the 500 Hz grid, band membership, the editor's
// per-band defaults. Values in 10 Hz units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "document/radio_doc.h"

namespace corvane {

// Band edges in kHz.
struct BandLimitSet {
  std::int32_t vhf_low = 100000;
  std::int32_t vhf_high = 180000;
  std::int32_t uhf_low = 420000;
  std::int32_t uhf_high = 470000;
};
inline constexpr BandLimitSet kDefaultBandLimits{100000, 180000, 420000,
                                                 470000};
inline constexpr BandLimitSet kAnyFrequencyBandLimits{60000, 299999, 300000,
                                                      999999};

std::int32_t ParseFrequency(const std::string& text);
// A frequency typed into a Receive or Transmit field, read only when the
// whole text is one: blanks around digits with at most one decimal point (a
// comma counts as the point, as on many operators' desktops) and an optional
// unit K, KHZ, M or MHZ in any case. The value is that of ParseFrequency; a
// blank text reads as 0. Any other letter, a sign, a second point or a
// number too large to hold gives nothing, so that the editor refuses it
// instead of storing a value the operator never meant.
std::optional<std::int32_t> ReadTypedFrequency(const std::string& text);
std::int32_t RoundToGrid(std::int32_t value);
std::string FormatFrequency(std::int32_t value);
std::int32_t ParseShift(const std::string& text);
std::string FormatShift(std::int32_t value);
// The largest transmit offset, |receive - transmit|, the radio supports
// (99.95 MHz). The record holds a larger one, but the radio cannot use it.
inline constexpr std::int32_t kLargestTransmitOffset = 9995000;

// Whether `value` lies in the VHF or the UHF band of `limits`.
bool IsVhf(std::int32_t value, const BandLimitSet& limits);
bool IsUhf(std::int32_t value, const BandLimitSet& limits);

inline constexpr int kBandVhf = 0;
inline constexpr int kBandUhf = 1;
struct BandDefault {
  std::int32_t shift;  // 10 Hz units
  int step;            // StepIndex
  int tone;            // ToneIndex
  int power;           // power choice 0-4
};
struct BandDefaultSet {
  BandDefault band[2] = {{60000, 0, 0, 0}, {500000, 5, 0, 0}};
  int last_band = kBandVhf;
};

}  // namespace corvane
