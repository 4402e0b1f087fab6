#include "link/template_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "document/radio_doc.h"

namespace corvane {
namespace {

using Image = std::array<std::uint8_t, kCloneImageSize>;

Image Filled(std::uint8_t value) {
  Image image;
  image.fill(value);
  return image;
}

// Which bits of each byte come from the template: apply an all-ones
// template to an all-zero document.
Image TemplateMask() {
  Image out = Filled(0x00);
  const Image ones = Filled(0xFF);
  ApplyTemplate(out.data(), ones.data());
  return out;
}

TEST(ApplyTemplate, TakesTheListedBytesAndBitsAndNothingElse) {
  const Image mask = TemplateMask();
  int whole = 0, partial = 0;
  for (std::uint8_t m : mask) {
    if (m == 0xFF)
      ++whole;
    else if (m != 0)
      ++partial;
  }
  EXPECT_EQ(whole, 1317);
  EXPECT_EQ(partial, 16);

  // An all-zero template over an all-ones document clears exactly the same
  // bits: the document keeps every other bit.
  Image out = Filled(0xFF);
  const Image zeros = Filled(0x00);
  ApplyTemplate(out.data(), zeros.data());
  for (int i = 0; i < kCloneImageSize; ++i)
    ASSERT_EQ(out[i], static_cast<std::uint8_t>(~mask[i])) << "offset " << i;
}

TEST(ApplyTemplate, BitMasksOfThePartlyTakenBytes) {
  const Image mask = TemplateMask();
  struct Row {
    int offset;
    std::uint8_t bits;
  };
  const Row rows[] = {
      {0x7E7, 0x80}, {0x7E8, 0xC0}, {0x7E9, 0x40}, {0x7EA, 0xF0}, {0x7EB, 0x00},
      {0x7EC, 0x3F}, {0x7ED, 0xFF}, {0x825, 0xFE}, {0x826, 0xFE}, {0x9E2, 0x9E},
      {0x9E3, 0x03}, {0x9E4, 0x2F}, {0x9E5, 0xB0}, {0x9E6, 0xBF}, {0x9E7, 0xB0},
      {0x9E8, 0xBF}, {0x9EB, 0xE0}, {0x9EC, 0x00}, {0x9ED, 0x00}, {0xAFF, 0xE0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(mask[row.offset], row.bits)
        << std::hex << "offset 0x" << row.offset;
}

TEST(ApplyTemplate, WholeRegionsStartAndEndWhereTheRadioNeedsThem) {
  const Image mask = TemplateMask();
  struct Region {
    int first, last;  // taken whole
  };
  const Region regions[] = {{0x000, 0x006}, {0x3FD, 0x406}, {0x7DD, 0x7E6},
                            {0x81F, 0x824}, {0x887, 0x955}, {0x9D8, 0x9E1},
                            {0x9E9, 0x9EA}, {0x9EE, 0x9EF}, {0xAF1, 0xAFE},
                            {0xB00, 0xD54}, {0xD5A, 0xF1C}};
  for (const Region& r : regions) {
    EXPECT_EQ(mask[r.first], 0xFF) << std::hex << r.first;
    EXPECT_EQ(mask[r.last], 0xFF) << std::hex << r.last;
    if (r.first > 0) {
      EXPECT_NE(mask[r.first - 1], 0xFF) << std::hex << r.first;
    }
    if (r.last + 1 < kCloneImageSize) {
      EXPECT_NE(mask[r.last + 1], 0xFF) << std::hex << r.last;
    }
  }
  // Channel records, messages, autodial and 0xD55-0xD59 stay the
  // document's.
  for (int offset : {0x007, 0x3FC, 0x407, 0x7DC, 0x827, 0x886, 0x956, 0x9D7,
                     0x9F0, 0xAF0, 0xD55, 0xD59})
    EXPECT_EQ(mask[offset], 0x00) << std::hex << offset;
}

TEST(ApplyTemplate, MixesAlphaModeByteBitByBit) {
  Image out = Filled(0x00);
  Image tmpl = Filled(0x00);
  out[0x9E2] = 0x20;   // alpha-numeric mode on in the document
  tmpl[0x9E2] = 0xC1;  // bits 7, 6 and 0 in the template
  ApplyTemplate(out.data(), tmpl.data());
  EXPECT_EQ(out[0x9E2], 0xA0);
}

TEST(TemplateLabel, ShowsTheFileNameOrTheTailOfALongName) {
  const std::string forty(40, 'x');
  struct Case {
    std::string path, label;
  };
  const Case cases[] = {
      {"/home/ham/radio/MYFT51.RDF", "MYFT51.RDF"},
      {"relative/dir/template.rdf", "template.rdf"},
      {"/template-dir/", ""},
      {"mine.rdf", "mine.rdf"},
      {std::string(30, 'a'), std::string(30, 'a')},
      {"0123456789" + std::string(30, 'b'), std::string(30, 'b')},
      {"", ""},
      // A Linux name may hold a backslash: it is part of the name.
      {"/data/C:\\RADIO\\MYFT51.RDF", "C:\\RADIO\\MYFT51.RDF"},
      // Thirty characters, not thirty bytes, and never half a character.
      {"\xC3\xA9" + std::string(30, 'c'), std::string(30, 'c')},
      {std::string(10, 'd') + std::string(15, 'e') + "\xC3\xA9\xC3\xA9" +
           std::string(13, 'f'),
       std::string(15, 'e') + "\xC3\xA9\xC3\xA9" + std::string(13, 'f')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TemplateLabel(c.path), c.label) << c.path;
}

}  // namespace
}  // namespace corvane
