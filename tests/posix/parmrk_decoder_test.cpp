/*
 * Tests the decoding of input that termios marks under PARMRK: 0xFF 0xFF stands for one data byte
 * 0xFF, and 0xFF 0x00 X for a byte X received with an error. One table of cases runs through a
 * single call, every split in two, and byte-by-byte calls, so state carried between calls is
 * tested too.
 */
#include "platform/posix/parmrk_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct DecodeCase {
  const char* name;
  Bytes raw;
  Bytes data;
  // Positions count in the decoded data, not in the raw input: in "two damaged bytes" the second
  // mark starts at raw index 5, but its byte lands at data index 2.
  std::vector<std::size_t> damaged_at;
};

const DecodeCase kCases[] = {
    {"plain bytes and NULs",
     {0x01, 0x00, 0x7F, 0x00},
     {0x01, 0x00, 0x7F, 0x00},
     {}},
    {"doubled 0xFF is one data byte",
     {0x10, 0xFF, 0xFF, 0x20},
     {0x10, 0xFF, 0x20},
     {}},
    {"several 0xFF in a row", {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF}, {}},
    {"damaged byte", {0x01, 0xFF, 0x00, 0x5A, 0x02}, {0x01, 0x5A, 0x02}, {1}},
    {"damaged 0xFF", {0xFF, 0x00, 0xFF}, {0xFF}, {0}},
    {"break", {0xFF, 0x00, 0x00, 0x33}, {0x00, 0x33}, {0}},
    {"two damaged bytes",
     {0xFF, 0x00, 0x41, 0xFF, 0xFF, 0xFF, 0x00, 0x42},
     {0x41, 0xFF, 0x42},
     {0, 2}},
    {"escape the line discipline never sends", {0xFF, 0x37}, {0xFF, 0x37}, {}},
};

class ParmrkDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ParmrkDecoderTest, DecodesInOneCall) {
  const DecodeCase& c = GetParam();
  ParmrkDecoder decoder;
  Bytes out;
  std::vector<std::size_t> damaged;
  EXPECT_EQ(decoder.Decode(c.raw.data(), c.raw.size(), &out, &damaged),
            static_cast<int>(c.damaged_at.size()));
  EXPECT_EQ(out, c.data);
  EXPECT_EQ(damaged, c.damaged_at);
  EXPECT_FALSE(decoder.InsideMark());
}

// The kernel hands bytes over in reads of any size: a mark split at any
// point, even byte by byte, decodes the same.
TEST_P(ParmrkDecoderTest, DecodesTheSameWhenSplitAnywhere) {
  const DecodeCase& c = GetParam();
  // The cut runs from 0 to the full size inclusive, so an empty first or second call is covered as
  // well.
  for (std::size_t cut = 0; cut <= c.raw.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    ParmrkDecoder decoder;
    Bytes out;
    std::vector<std::size_t> damaged;
    // Both calls append to the same vectors, and positions refer to the whole output. With
    // "damaged byte" cut at 2, the second call must report 1, not 0.
    int count = decoder.Decode(c.raw.data(), cut, &out, &damaged);
    count +=
        decoder.Decode(c.raw.data() + cut, c.raw.size() - cut, &out, &damaged);
    EXPECT_EQ(out, c.data);
    EXPECT_EQ(damaged, c.damaged_at);
    EXPECT_EQ(count, static_cast<int>(c.damaged_at.size()));
  }
  ParmrkDecoder decoder;
  Bytes out;
  for (std::uint8_t byte : c.raw) decoder.Decode(&byte, 1, &out);
  EXPECT_EQ(out, c.data);
}

INSTANTIATE_TEST_SUITE_P(Marks, ParmrkDecoderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // Test names may not contain spaces, so only letters and digits are
                           // kept: "damaged 0xFF" becomes "damaged0xFF". Case names must still
                           // differ after that.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p)))
                               name += *p;
                           return name;
                         });

TEST(ParmrkDecoderState, ResetForgetsAHalfReadMark) {
  ParmrkDecoder decoder;
  Bytes out;
  const std::uint8_t start[] = {0x01, 0xFF, 0x00};
  decoder.Decode(start, sizeof start, &out);
  EXPECT_TRUE(decoder.InsideMark());
  decoder.Reset();  // the queue was discarded
  const std::uint8_t next[] = {0x44, 0xFF, 0xFF};
  // Without the reset, 0x44 would complete the old mark and count as damaged.
  EXPECT_EQ(decoder.Decode(next, sizeof next, &out), 0);
  EXPECT_EQ(out, (Bytes{0x01, 0x44, 0xFF}));
}

}  // namespace
}  // namespace corvane
