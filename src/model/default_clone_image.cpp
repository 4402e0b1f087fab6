// The clone image a new document starts from: what the radio holds after a
// full reset, in alpha-numeric mode with channel 1 and the call channel of
// each Side programmed. Built region by region; every byte not written below
// stays zero.
#include "model/default_clone_image.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <initializer_list>

#include "model/clone_image_layout.h"
#include "model/display_text.h"

namespace corvane {
namespace {

using Image = std::array<std::uint8_t, kCloneImageSize>;

// End marker of the radio's free-text fields; outside the display alphabet.
constexpr std::uint8_t kTextEndCode = 0x3D;

// Slots in use in a new document: call channel (0) and channel 1 (5).
constexpr std::uint8_t kDefaultUsedBitmap[kBitmapSize] = {
    0xDE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Every record of a Side's block, its operating channel and its VFOs.
// Left: 145.000 MHz, shift 0.600 MHz. Right: 433.000 MHz, shift 5.000 MHz.
constexpr std::uint8_t kDefaultRecord[2][kChannelRecordSize] = {
    {0x14, 0x50, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x08, 0x40, 0x00,
     0x05, 0x00, 0x00, 0x00},
    {0x43, 0x30, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x08, 0x45, 0x00,
     0x05, 0x00, 0x00, 0x00},
};
// In alpha-numeric mode a side block holds 40 records and 40 AlphaTags.
constexpr int kAlphaModeSlots = 40;

constexpr const char* kDefaultTxMessages[kTxMessageCount] = {
    "YAESU",  "QSY V",  "QSY U",  "QSY ",   "SIMPLX",
    "GO2RPT", "IN CAR", "ATHOME", "CALLME", "EMERG"};
// A message holds up to 12 codes; byte 12 is the field's final end marker.
constexpr int kTxMessageTextSize = 12;

constexpr const char* kDefaultAutodialNames[kAutodialCount] = {
    "USER BP",  "DTMF CH1", "DTMF CH2", "DTMF CH3", "DTMF CH4",
    "DTMF CH5", "DTMF CH6", "DTMF CH7", "DTMF CH8", "DTMF CH9"};
constexpr int kAutodialNameInEntry = 17;
constexpr int kAutodialNameSize = 8;

void Put(Image& image, int offset, std::initializer_list<std::uint8_t> bytes) {
  assert(offset + static_cast<int>(bytes.size()) <= kCloneImageSize);
  std::copy(bytes.begin(), bytes.end(), image.begin() + offset);
}
void Put(Image& image, int offset, const std::uint8_t* bytes, int count) {
  assert(offset + count <= kCloneImageSize);
  std::copy(bytes, bytes + count, image.begin() + offset);
}
void Fill(Image& image, int offset, int count, std::uint8_t value) {
  assert(offset + count <= kCloneImageSize);
  std::fill_n(image.begin() + offset, count, value);
}
void PutDisplayText(Image& image, int offset, const char* text, int count) {
  EncodeDisplayText(image.data() + offset, text, count);
}

void PutSideBlock(Image& image, int side) {
  const int block = kSideBlockOffset + side * kSideBlockSize;
  for (int slot = 0; slot < kAlphaModeSlots; ++slot) {
    Put(image, block + slot * kChannelRecordSize, kDefaultRecord[side],
        kChannelRecordSize);
  }
  Fill(image, block + kAlphaTagBlockOffset, kAlphaModeSlots * kAlphaTagSize,
       kDisplaySpace);
  // The PageCodeBlock stays zero; the ten bytes after it are FF.
  Fill(image, block + kSideTailInSide, kSideTailSize, 0xFF);
}

// A record followed by an empty eight-code name, as the operating channel
// and the VFOs hold it.
void PutRecordWithTag(Image& image, int offset, int side) {
  Put(image, offset, kDefaultRecord[side], kChannelRecordSize);
  Fill(image, offset + kChannelRecordSize, kAlphaTagSize, kDisplaySpace);
}

void PutDisplayTextFields(Image& image) {
  for (int field = 0; field < kDisplayTextFieldCount; ++field) {
    int at = kDisplayTextFieldsOffset + field * kDisplayTextFieldSize;
    Put(image, at, {0x00, kTextEndCode});
    at += 2;
    Fill(image, at, 11, kDisplaySpace);
    at += 11;
    Put(image, at, {kTextEndCode, kTextEndCode});
    at += 2;
    Fill(image, at, 7, kDisplaySpace);
    at += 7;
    Put(image, at, {kTextEndCode});
  }
}

void PutTxMessages(Image& image) {
  for (int k = 0; k < kTxMessageCount; ++k) {
    const int field = kTxMessageOffset + k * kTxMessageSize;
    const int length = static_cast<int>(std::strlen(kDefaultTxMessages[k]));
    PutDisplayText(image, field, kDefaultTxMessages[k], length);
    image[field + length] = kTextEndCode;
    Fill(image, field + length + 1, kTxMessageTextSize - length - 1,
         kDisplaySpace);
    image[field + kTxMessageTextSize] = kTextEndCode;
  }
}

void PutAutodialEntries(Image& image) {
  // Digit count and digits stay zero; only the names are set.
  for (int e = 0; e < kAutodialCount; ++e) {
    PutDisplayText(
        image, kAutodialOffset + e * kAutodialEntrySize + kAutodialNameInEntry,
        kDefaultAutodialNames[e], kAutodialNameSize);
  }
}

Image BuildDefaultCloneImage() {
  Image image{};

  Put(image, kImageLeadOffset, {0x19, 0x01, 0x00, 0x01, 0x00, 0x12, 0x10});
  for (int side = 0; side < 2; ++side) {
    // SkipBitmaps stay zero: no slot is skipped.
    Put(image, kUsedBitmapOffset + side * kSideBitmapStride, kDefaultUsedBitmap,
        kBitmapSize);
    PutSideBlock(image, side);
  }

  Put(image, kGeneral1Offset, {0x72, 0x38, 0x80, 0x01, 0x0A, 0x80, 0x0A, 0x80});
  for (int side = 0; side < 2; ++side) {
    PutRecordWithTag(
        image, kOperatingChannelOffset + side * kOperatingChannelStride, side);
    const int vfo_a = kVfoEntryOffset + side * kVfoSideStride;
    PutRecordWithTag(image, vfo_a, side);
    PutRecordWithTag(image, vfo_a + kVfoEntrySize, side);
  }
  Put(image, kImage81FOffset, {0x12, 0x10, 0x00, 0x00, 0x00, 0x00});
  // VfoSelect: VFO A on both Sides (zero).

  PutDisplayTextFields(image);
  PutTxMessages(image);
  PutDisplayText(image, kImage9D8Offset, "81FT-730", 10);

  Put(image, kGeneral2Offset, {0xA0, 0xF0, 0x40});
  // SideModes, the bytes after them and 0x9E9-0x9EB stay zero.
  Put(image, kCurrentMemorySlotOffset, {0x05, 0x05});
  Put(image, kImage9EEOffset, {0x11, 0x00});

  PutAutodialEntries(image);
  Put(image, kAudioLevelsOffset, {0x80, 0x80, 0x00, 0x00});
  Put(image, kImageAEFOffset, {0x80, 0x80});
  Put(image, kImageAF1Offset,
      {0x00, 0x03, 0x00, 0xFF, 0x04, 0x04, 0x00, 0x00, 0x00, 0xD1, 0xE1, 0xD2,
       0xE2, 0xFF, 0x19});  // through 0xAFF

  Put(image, kImageB00Offset,
      {0x01, 0x00, 0xB3, 0x42, 0x69, 0x53, 0x24, 0x27, 0x01,
       0x00, 0x6E, 0x2E, 0x79, 0x58, 0x21, 0x24, 0x14, 0x80,
       0x0B, 0x02, 0x00, 0x00, 0x00, 0x04, 0x0F});
  PutDisplayText(image, kImageD4DOffset, "CLONE", 5);
  Put(image, kImageD55Offset, {0x24, 0x24, 0x00, 0x1E, 0x1D});

  image[kImageE00Offset] = 0x05;
  image[kImageE04Offset] = 0x03;
  Put(image, kImageEF0Offset,
      {0x00, 0x20, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x80, 0x01,
       0x7B, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x7F, 0xFF,
       0x00, 0xC0, 0xBE, 0xFF, 0x00, 0x00, 0xF6, 0xF7, 0x00});
  Put(image, kImageF0DOffset, {'Y', 'A', 'E', 'S', 'U'});
  Put(image, kImageF12Offset, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
  Put(image, kImageF1AOffset, {0xA5, 0x5A, 0xFF});
  return image;
}

}  // namespace

const std::array<std::uint8_t, kCloneImageSize>& DefaultCloneImage() {
  static const Image image = BuildDefaultCloneImage();
  return image;
}

}  // namespace corvane
