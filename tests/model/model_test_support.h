// Fixtures shared by the memory model tests. Offsets here are written out
// as raw document offsets so that the tests check the layout code rather
// than reuse it.
#pragma once

#include <cstdint>
#include <cstring>

#include "document/radio_doc.h"
#include "model/new_document.h"
#include "model/side.h"

namespace corvane::testing_support {

// Document offsets of the per-Side image structures.
inline int DocRecordOffset(Side side, int slot) {
  return 1659 + 992 * SideIndex(side) + 16 * slot;
}
inline int DocTagOffset(Side side, int slot) {
  return 2299 + 992 * SideIndex(side) + 8 * slot;
}
inline int DocUsedBitmapByte(Side side, int slot) {
  return 1620 + 0x007 + 16 * SideIndex(side) + slot / 8;
}
inline int DocSkipBitmapByte(Side side, int slot) {
  return 1620 + 0x00F + 16 * SideIndex(side) + slot / 8;
}
inline int DocAlphaTextOffset(int index) { return 5509 + 9 * index; }
inline int DocCommentOffset(int index) { return 6589 + 32 * index; }
inline int DocImage(int image_offset) { return 1620 + image_offset; }

inline RadioDoc NewDoc() {
  RadioDoc doc;
  InitRadioDoc(doc);
  return doc;
}

inline void SetAlphaModeBit(RadioDoc& doc, bool on) {
  std::uint8_t& byte = doc.bytes[DocImage(0x9E2)];
  byte = static_cast<std::uint8_t>(on ? (byte | 0x20) : (byte & ~0x20));
}

// Fills `size` bytes with a pattern that differs for every seed.
inline void Stamp(std::uint8_t* p, int size, int seed) {
  for (int i = 0; i < size; ++i) {
    p[i] = static_cast<std::uint8_t>(seed * 37 + i * 11 + 1);
  }
}
inline void Stamp(RadioDoc& doc, int offset, int size, int seed) {
  Stamp(doc.data() + offset, size, seed);
}

inline void PutText(RadioDoc& doc, int offset, const char* text) {
  std::memcpy(doc.data() + offset, text, std::strlen(text) + 1);
}

// Index of the first byte where two documents differ, or -1.
inline int FirstDifference(const RadioDoc& a, const RadioDoc& b) {
  for (int i = 0; i < kRadioDocSize; ++i) {
    if (a.bytes[i] != b.bytes[i]) return i;
  }
  return -1;
}

}  // namespace corvane::testing_support
