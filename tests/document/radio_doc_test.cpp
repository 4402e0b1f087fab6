// A new document: its header byte for byte, the default image in place and
// every table empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/clone_image_layout.h"
#include "model/default_clone_image.h"
#include "model/new_document.h"
#include "rdf_test_files.h"
#include "session/documents.h"

namespace corvane {
namespace {

using testfiles::Bytes;
using testfiles::PatternDoc;

// Runs InitRadioDoc over documents already filled by PatternDoc and compares the result region by
// region through Range, which copies a slice, and AllZero, which scans one. Checked together, the
// regions show that the header fields, the table offsets and the document size agree with each
// other. The last test compares addresses, since the session's buffers must not share storage.
Bytes Range(const RadioDoc& doc, int offset, int count) {
  return Bytes(doc.bytes.begin() + offset, doc.bytes.begin() + offset + count);
}

bool AllZero(const RadioDoc& doc, int offset, int count) {
  const Bytes bytes = Range(doc, offset, count);
  return std::all_of(bytes.begin(), bytes.end(),
                     [](std::uint8_t b) { return b == 0; });
}

TEST(InitRadioDoc, WritesTheHeaderOfANewDocument) {
  RadioDoc doc = PatternDoc(5);  // anything that was there is overwritten
  InitRadioDoc(doc);
  // Numbers are little-endian: 0xBD 0x28 is 0x28BD, 10429. The geometry fits together: 120 entries
  // of 12 bytes from 180 end at 1620, where the image starts, and 120 of 9 from 5509 end at 6589.
  const Bytes expected_header = {
      'R', 'D', 'F', 0, 'F', 'T', '5', '1',  // signature, type
      1, 0, 0, 0, 0xBD, 0x28, 0, 0,          // version 1, 10429
      'Y', 'a', 'e', 's', 'u', ' ', 'F', 'T', '-', '5', '1', 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0,                                   // name, 40
                                           // bytes
      120, 0, 12, 0, 9, 0, 32, 0,          // table geometry
      0xB4, 0, 0, 0, 0x85, 0x15, 0, 0,     // 180, 5509
      0xBD, 0x19, 0, 0, 0x54, 0x06, 0, 0,  // 6589, 1620
  };
  EXPECT_EQ(Range(doc, 0, 80), expected_header);
  EXPECT_TRUE(AllZero(doc, 80, 100));  // reserved and DocComment
}

TEST(InitRadioDoc, HoldsTheDefaultImageAndEmptyTables) {
  RadioDoc doc = PatternDoc(6);
  InitRadioDoc(doc);
  const auto& image = DefaultCloneImage();
  EXPECT_EQ(Range(doc, kCloneImageOffset, kCloneImageSize),
            Bytes(image.begin(), image.end()));
  EXPECT_TRUE(AllZero(doc, kChannelSummaryOffset, 1440));
  EXPECT_TRUE(AllZero(doc, kDocReservedOffset, kDocReservedSize));
  EXPECT_TRUE(AllZero(doc, kAlphaTextOffset, 1080));
  EXPECT_TRUE(AllZero(doc, kChannelCommentOffset, 3840));
  // The comments, 120 entries of 32 bytes, end the document: 6589 + 3840 = 10429.
  EXPECT_EQ(kChannelCommentOffset + 3840, kRadioDocSize);
}

TEST(DocumentBuffers, AreThreeSeparateRunLongDocuments) {
  // Two calls must give the same object, or a change made through one would be lost to the next.
  EXPECT_EQ(&CurrentDoc(), &CurrentDoc());
  EXPECT_NE(&CurrentDoc(), &ScratchDoc());
  EXPECT_NE(&CurrentDoc(), &ReferenceDoc());
  EXPECT_NE(&ScratchDoc(), &ReferenceDoc());
}

}  // namespace
}  // namespace corvane
