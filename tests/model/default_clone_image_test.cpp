// The image a new document starts from, checked byte by byte against the
// region map: literal regions, the two default records, the display-code
// texts and the trailing table, and zero everywhere else.
#include "model/default_clone_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "document/bytes.h"
#include "model/clone_image_layout.h"
#include "model/display_text.h"

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns a copy, so a test can compare a slice with a literal list. The range is not checked:
// offset + count must not pass the end of the image.
Bytes ImageRange(int offset, int count) {
  const auto& image = DefaultCloneImage();
  return Bytes(image.begin() + offset, image.begin() + offset + count);
}

// The parentheses matter: Bytes{count, value} would be a list of two elements instead of count
// copies of value.
Bytes Repeat(std::uint8_t value, int count) { return Bytes(count, value); }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Display codes looked up in the radio's alphabet, padded with spaces.
Bytes Codes(const std::string& text, int count) {
  // Filling with the space code 0x24 first means the loop has to write only the text itself. Text
  // beyond count is cut.
  Bytes codes(count, 0x24);
  for (std::size_t i = 0; i < text.size() && static_cast<int>(i) < count; ++i) {
    // The position in the alphabet is the code, so '8' gives 8 and 'A' gives 10. Text passed in
    // must consist of alphabet characters, in upper case, because the search result is used
    // directly.
    const char* at = std::strchr(kDisplayAlphabet, text[i]);
    codes[i] = static_cast<std::uint8_t>(at - kDisplayAlphabet);
  }
  return codes;
}

// Bytes 0-3 hold the receive frequency as decimal digits, 14 50 00 00 for 14500000, and bytes 4-7
// hold the offset the same way, 00 06 00 00 for 60000.
const Bytes kLeftRecord = {0x14, 0x50, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00,
                           0x00, 0x08, 0x40, 0x00, 0x05, 0x00, 0x00, 0x00};
// Read like the Left record, this is 43300000 with an offset of 500000. Byte 10 differs too, 0x45
// against 0x40, so the two records cannot be swapped unnoticed.
const Bytes kRightRecord = {0x43, 0x30, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00,
                            0x00, 0x08, 0x45, 0x00, 0x05, 0x00, 0x00, 0x00};

// An expected run of bytes at an image offset. One test compares the bytes, another uses just the
// offset and length to mark what is covered; the name serves failure messages.
struct Region {
  const char* name;
  int offset;
  Bytes bytes;
};

// Every non-zero byte of the default image lies in one of these regions.
std::vector<Region> ExpectedRegions() {
  // Regions may contain zeros, which the comparison test still checks. In the bitmaps a set bit
  // means a free slot: 0xDE is 1101 1110 in binary, so bits 0 and 5 are clear and those two slots
  // are in use. The last region starts at 0xEF0 and is 45 bytes long, which ends it exactly at the
  // image size of 3869.
  std::vector<Region> regions = {
      {"lead", 0x000, {0x19, 0x01, 0x00, 0x01, 0x00, 0x12, 0x10}},
      {"Left UsedBitmap",
       0x007,
       {0xDE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"Right UsedBitmap",
       0x017,
       {0xDE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"Left AlphaTags", 0x2A7, Repeat(0x24, 320)},
      {"Left tail after page codes", 0x3FD, Repeat(0xFF, 10)},
      {"Right AlphaTags", 0x687, Repeat(0x24, 320)},
      {"Right tail after page codes", 0x7DD, Repeat(0xFF, 10)},
      {"GeneralSettings 1",
       0x7E7,
       {0x72, 0x38, 0x80, 0x01, 0x0A, 0x80, 0x0A, 0x80}},
      {"Left OperatingChannel", 0x7EF, Concat({kLeftRecord, Repeat(0x24, 8)})},
      {"Right OperatingChannel", 0x807,
       Concat({kRightRecord, Repeat(0x24, 8)})},
      {"0x81F", 0x81F, {0x12, 0x10, 0x00, 0x00, 0x00, 0x00}},
      {"Left VFO A", 0x827, Concat({kLeftRecord, Repeat(0x24, 8)})},
      {"Left VFO B", 0x83F, Concat({kLeftRecord, Repeat(0x24, 8)})},
      {"Right VFO A", 0x857, Concat({kRightRecord, Repeat(0x24, 8)})},
      {"Right VFO B", 0x86F, Concat({kRightRecord, Repeat(0x24, 8)})},
      {"0x9D8", 0x9D8, Codes("81FT-730", 10)},
      {"GeneralSettings 2", 0x9E2, {0xA0, 0xF0, 0x40}},
      {"CurrentMemorySlots", 0x9EC, {0x05, 0x05}},
      {"0x9EE", 0x9EE, {0x11, 0x00}},
      {"AudioLevels", 0xAEB, {0x80, 0x80, 0x00, 0x00}},
      {"0xAEF", 0xAEF, {0x80, 0x80}},
      {"0xAF1-0xAFF",
       0xAF1,
       {0x00, 0x03, 0x00, 0xFF, 0x04, 0x04, 0x00, 0x00, 0x00, 0xD1, 0xE1, 0xD2,
        0xE2, 0xFF, 0x19}},
      {"0xB00-0xB18", 0xB00, {0x01, 0x00, 0xB3, 0x42, 0x69, 0x53, 0x24,
                              0x27, 0x01, 0x00, 0x6E, 0x2E, 0x79, 0x58,
                              0x21, 0x24, 0x14, 0x80, 0x0B, 0x02, 0x00,
                              0x00, 0x00, 0x04, 0x0F}},
      {"CLONE", 0xD4D, Concat({Codes("CLONE", 5), {0x00, 0x00, 0x00}})},
      {"0xD55", 0xD55, {0x24, 0x24, 0x00, 0x1E, 0x1D}},
      {"0xE00", 0xE00, {0x05}},
      {"0xE04", 0xE04, {0x03}},
      {"trailing table",
       0xEF0,
       {0x00, 0x20, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x80, 0x01, 0x7B, 0xFF,
        0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x7F, 0xFF, 0x00, 0xC0, 0xBE, 0xFF,
        0x00, 0x00, 0xF6, 0xF7, 0x00, 'Y',  'A',  'E',  'S',  'U',  0x01, 0x02,
        0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0xA5, 0x5A, 0xFF}},
  };
  // Forty records of 16 bytes take 640 bytes, so the Left ones run from 0x027 up to the tags at
  // 0x2A7 and the Right ones from 0x407 up to 0x687. Unused slots hold the default record too; the
  // bitmap alone tells them apart.
  for (int slot = 0; slot < 40; ++slot) {
    regions.push_back({"Left record", 0x027 + 16 * slot, kLeftRecord});
    regions.push_back({"Right record", 0x407 + 16 * slot, kRightRecord});
  }
  // A field is 2 + 11 + 2 + 7 + 1 = 23 bytes, so nine of them fill 0x887 up to 0x956, where the
  // messages begin.
  for (int field = 0; field < 9; ++field) {
    regions.push_back({"display text field", 0x887 + 23 * field,
                       Concat({{0x00, 0x3D},
                               Repeat(0x24, 11),
                               {0x3D, 0x3D},
                               Repeat(0x24, 7),
                               {0x3D}})});
  }
  const char* messages[] = {"YAESU",  "QSY V",  "QSY U",  "QSY ",   "SIMPLX",
                            "GO2RPT", "IN CAR", "ATHOME", "CALLME", "EMERG"};
  // Text, end marker, spaces and closing marker add up to 13 bytes whatever the length: "YAESU"
  // takes 5 + 1 + 6 + 1. The text may have at most 11 characters, or the space count would turn
  // negative. Ten fields end at 0x9D8.
  for (int k = 0; k < 10; ++k) {
    const std::string text = messages[k];
    const int length = static_cast<int>(text.size());
    regions.push_back({"TxMessageField", 0x956 + 13 * k,
                       Concat({Codes(text, length),
                               {0x3D},
                               Repeat(0x24, 11 - length),
                               {0x3D}})});
  }
  const char* names[] = {"USER BP",  "DTMF CH1", "DTMF CH2", "DTMF CH3",
                         "DTMF CH4", "DTMF CH5", "DTMF CH6", "DTMF CH7",
                         "DTMF CH8", "DTMF CH9"};
  // An entry is 17 zero bytes and an 8-code name, 25 in total, so ten entries end at 0xAEB, where
  // the audio levels start. "USER BP" has seven characters and gets one space from Codes.
  for (int e = 0; e < 10; ++e) {
    regions.push_back({"AutodialEntry", 0x9F1 + 25 * e,
                       Concat({Repeat(0x00, 17), Codes(names[e], 8)})});
  }
  return regions;
}

TEST(DefaultCloneImage, NamedRegionsHoldTheirDefaultBytes) {
  for (const Region& region : ExpectedRegions()) {
    // Region names repeat, for instance forty times for "Left record", so the offset is needed to
    // tell which one failed.
    SCOPED_TRACE(testing::Message()
                 << region.name << " at 0x" << std::hex << region.offset);
    EXPECT_EQ(ImageRange(region.offset, static_cast<int>(region.bytes.size())),
              region.bytes);
  }
}

TEST(DefaultCloneImage, EveryOtherByteIsZero) {
  // Marks the bytes the region list covers. Together with the comparison test this pins down the
  // whole image: a byte is either compared with its region or required to be zero.
  std::vector<bool> named(kCloneImageSize, false);
  for (const Region& region : ExpectedRegions()) {
    for (std::size_t i = 0; i < region.bytes.size(); ++i) {
      // Indexing is unchecked, so a region added to the list must end within kCloneImageSize.
      named[region.offset + i] = true;
    }
  }
  const auto& image = DefaultCloneImage();
  for (int offset = 0; offset < kCloneImageSize; ++offset) {
    if (!named[offset]) {
      EXPECT_EQ(image[offset], 0) << "image offset 0x" << std::hex << offset;
    }
  }
  // The regions the map names as zero are really left out above.
  EXPECT_FALSE(named[0x00F]);  // Left SkipBitmap
  // A region entered with too great a length would hide bytes from the zero check; these probes
  // catch that at the places named.
  EXPECT_FALSE(named[0x3E7]);  // Left PageCodeBlock
  EXPECT_FALSE(named[0x7C7]);  // Right PageCodeBlock
  EXPECT_FALSE(named[0x825]);  // VfoSelect
  EXPECT_FALSE(named[0x9E5]);  // Left SideMode
}

TEST(DefaultCloneImage, TextsUseTheDisplayAlphabet) {
  // "YAESU" as display codes: Y=34, A=10, E=14, S=28, U=30, then the end
  // marker and spaces; the trailing ASCII "YAESU" is plain characters.
  EXPECT_EQ(ImageRange(0x956, 13),
            (Bytes{0x22, 0x0A, 0x0E, 0x1C, 0x1E, 0x3D, 0x24, 0x24, 0x24, 0x24,
                   0x24, 0x24, 0x3D}));
  // This is byte 29 of the trailing table, 0xEF0 + 29 = 0xF0D.
  EXPECT_EQ(ImageRange(0xF0D, 5), (Bytes{'Y', 'A', 'E', 'S', 'U'}));
  // "QSY " keeps its trailing space before the end marker.
  EXPECT_EQ(ImageRange(0x956 + 3 * 13, 6),
            (Bytes{0x1A, 0x1C, 0x22, 0x24, 0x3D, 0x24}));
  // Adding 17 skips the zero bytes at the start of the entry. The decoded name keeps its padding
  // space, as decoding does not trim.
  EXPECT_EQ(DecodeDisplayText(ImageRange(0x9F1 + 17, 8).data(), 8), "USER BP ");
  EXPECT_EQ(DecodeDisplayText(ImageRange(0x9F1 + 25 * 9 + 17, 8).data(), 8),
            "DTMF CH9");
  EXPECT_EQ(DecodeDisplayText(ImageRange(0x9D8, 10).data(), 10), "81FT-730  ");
}

// The settings a new document shows, read through their bit fields.
TEST(DefaultCloneImage, GeneralSettingsGiveTheNewDocumentDefaults) {
  // GetField shifts the masked bits down to bit 0. Byte 0x9E3 is 0xF0, so mask 0xE0 gives 7 and
  // mask 0x18 gives 0x10 >> 3 = 2.
  const auto& image = DefaultCloneImage();
  EXPECT_TRUE(GetBit(image[0x9E2], 0x20));            // A/N memory display
  EXPECT_EQ(GetField(image[0x9E3], 0xE0), 7);         // battery saver automatic
  EXPECT_EQ(GetField(image[0x9E3], 0x18), 2);         // message mode
  EXPECT_EQ(GetField(image[0x9E4], 0xC0), 1);         // duplex, normal audio
  EXPECT_EQ(GetField(image[0x7E9], 0x30), 0);         // auto power off
  EXPECT_EQ(GetField(image[0x7EC], 0xC0), 2);         // Left scan stop 5 sec
  EXPECT_EQ(GetField(image[0x7EE], 0xC0), 2);         // Right scan stop 5 sec
  EXPECT_EQ(image[0x7E7] & 0x70, 0x70);               // three auto lamp-on bits
  // This bit is inverted: clear means that fast playback is on.
  EXPECT_FALSE(GetBit(image[0x7E7], 0x04));           // DTMF fast playback on
  EXPECT_TRUE(GetBit(image[0x7E8], 0x08));            // keypad beep
  EXPECT_TRUE(GetBit(image[0x7E9], 0x80));            // user help messages
  // The shift binds tighter than the mask, so this takes the low four bits of the high byte. The
  // bytes 80 01 read as 0x0180, which gives 1.
  EXPECT_EQ(ReadLe16(&image[0x7E9]) >> 8 & 0x0F, 1);  // only KL locked
  EXPECT_FALSE(GetBit(image[0x9E3], 0x04));           // lock switch off
}

TEST(DefaultCloneImage, OnlyCallChannelAndChannelOneAreProgrammed) {
  const auto& image = DefaultCloneImage();
  for (int side = 0; side < 2; ++side) {
    const int bitmap = kUsedBitmapOffset + side * kSideBitmapStride;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // A set bit marks a free slot, lowest bit first within a byte. Slot 5, which holds channel
      // 1, is therefore bit 5 of the first bitmap byte.
      const bool free_slot = (image[bitmap + slot / 8] >> (slot % 8)) & 1;
      EXPECT_EQ(free_slot, slot != 0 && slot != 5)
          << "side " << side << " slot " << slot;
    }
  }
}

TEST(DefaultCloneImage, IsTheSameConstantOnEveryCall) {
  // Compares addresses, not contents: callers may hold on to the reference because repeated calls
  // hand out the same object.
  EXPECT_EQ(&DefaultCloneImage(), &DefaultCloneImage());
  EXPECT_EQ(DefaultCloneImage().size(), 3869u);
}

}  // namespace
}  // namespace corvane
