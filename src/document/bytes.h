// Little-endian words and bit fields over raw document bytes. Every
// multi-byte field of the document and of the clone image goes through these.
#pragma once

#include <cstdint>

namespace corvane {

inline std::uint16_t ReadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline void WriteLe16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline std::uint32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) |
         (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) |
         (static_cast<std::uint32_t>(p[3]) << 24);
}
inline void WriteLe32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Number of the lowest set bit of a non-zero mask.
constexpr int LowestBit(unsigned mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// The field under `mask` of a byte, shifted down to bit 0.
constexpr int GetField(std::uint8_t byte, std::uint8_t mask) {
  return (byte & mask) >> LowestBit(mask);
}
// Writes `value` into the bits under `mask`, leaving every other bit alone.
inline void SetField(std::uint8_t& byte, std::uint8_t mask, int value) {
  byte = static_cast<std::uint8_t>(
      (byte & ~mask) |
      ((static_cast<unsigned>(value) << LowestBit(mask)) & mask));
}
inline bool GetBit(std::uint8_t byte, std::uint8_t mask) {
  return (byte & mask) != 0;
}
inline void SetBit(std::uint8_t& byte, std::uint8_t mask, bool on) {
  byte = static_cast<std::uint8_t>(on ? (byte | mask) : (byte & ~mask));
}

}  // namespace corvane
