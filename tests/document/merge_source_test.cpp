// The merge source as loaded from bytes and from a file: its checks, the
// same-type test, and table entries looked up only inside the loaded bytes.
#include "document/merge_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/bytes.h"
#include "document/rdf_file.h"
#include "model/new_document.h"
#include "rdf_test_files.h"

namespace corvane {
namespace {

using namespace testfiles;

// A source of `total` bytes (at least its header) with one table geometry for
// all three tables: `count` entries of `size` bytes from `offset`.
Bytes SourceBytes(std::uint32_t total, int count, int size,
                  std::uint32_t offset) {
  Bytes b(std::max<std::uint32_t>(total, kRdfHeaderSize), 0);
  std::memcpy(b.data(), "RDF\0XR99", 8);
  WriteLe32(&b[12], total);
  WriteLe16(&b[56], static_cast<std::uint16_t>(count));
  for (int field : {58, 60, 62}) WriteLe16(&b[field], size);
  for (int field : {64, 68, 72}) WriteLe32(&b[field], offset);
  return b;
}

MergeSourceFailure LoadFailure(const Bytes& bytes) {
  MergeSource source;
  return source.Load(bytes.data(), bytes.size(), "f.rdf").failure;
}

TEST(MergeSource, HeaderChecksAndMessages) {
  MergeSource source;
  Bytes b = SourceBytes(200, 1, 12, 180);
  MergeSourceResult result = source.Load(b.data(), 179, "/x/f.rdf");
  EXPECT_EQ(result.failure, MergeSourceFailure::kNotRadioFile);
  EXPECT_EQ(result.message, "Not a radio data file:\n/x/f.rdf");
  EXPECT_FALSE(source.loaded());

  b[3] = 'x';
  EXPECT_EQ(LoadFailure(b), MergeSourceFailure::kNotRadioFile);
  for (std::uint32_t total : {0u, 179u, 65536u, 0xFFFFFFFFu}) {
    Bytes sized = SourceBytes(200, 1, 12, 180);
    WriteLe32(&sized[12], total);
    EXPECT_EQ(LoadFailure(sized), MergeSourceFailure::kNotRadioFile) << total;
  }

  b = SourceBytes(200, 1, 12, 180);
  result = source.Load(b.data(), 199, "f.rdf");
  EXPECT_EQ(result.failure, MergeSourceFailure::kInvalidFormat);
  EXPECT_EQ(result.message, "Radio data file has invalid format");
}

TEST(MergeSource, TakesItsStatedSizeAndNoMore) {
  for (std::uint32_t total : {180u, 300u, 65535u}) {
    Bytes b = SourceBytes(total, 0, 0, 0);
    b.resize(total + 50, 0xEE);
    MergeSource source;
    ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok()) << total;
    EXPECT_EQ(source.bytes().size(), total);
    EXPECT_FALSE(source.IsSameType());
    EXPECT_EQ(source.Document(), nullptr);
  }
}

TEST(MergeSource, SameTypeNeedsTypeVersionSizeAndImageOffset) {
  RadioDoc doc;
  InitRadioDoc(doc);
  const Bytes saved(doc.bytes.begin(), doc.bytes.end());
  MergeSource source;
  ASSERT_TRUE(source.Load(saved.data(), saved.size(), "f").ok());
  EXPECT_TRUE(source.IsSameType());
  ASSERT_NE(source.Document(), nullptr);
  EXPECT_EQ(*source.Document(), doc);
  EXPECT_EQ(source.RadioName(), "Yaesu FT-51");

  const struct {
    int offset;
    std::uint32_t value;  // written as 32 bits
  } changes[] = {{4, 0x32355446u /* "FT52" */}, {8, 2}, {76, 1621}};
  for (const auto& change : changes) {
    Bytes b = saved;
    WriteLe32(&b[change.offset], change.value);
    ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
    EXPECT_FALSE(source.IsSameType()) << change.offset;
    EXPECT_EQ(source.Document(), nullptr);
  }
  // Another size is another type too, whatever the type code says.
  Bytes longer = saved;
  longer.resize(kRadioDocSize + 1);
  WriteLe32(&longer[12], kRadioDocSize + 1);
  ASSERT_TRUE(source.Load(longer.data(), longer.size(), "f").ok());
  EXPECT_FALSE(source.IsSameType());
  // The radio name is not compared.
  Bytes renamed = saved;
  std::memcpy(&renamed[16], "Other", 5);
  ASSERT_TRUE(source.Load(renamed.data(), renamed.size(), "f").ok());
  EXPECT_TRUE(source.IsSameType());
}

TEST(MergeSource, TheRadioNameStopsAtFortyBytes) {
  Bytes b = SourceBytes(200, 0, 0, 0);
  std::memset(&b[16], 'N', 40);
  b[56] = 'X';  // the entry count right behind it
  MergeSource source;
  ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
  EXPECT_EQ(source.RadioName(), std::string(40, 'N'));
}

TEST(MergeSource, EntriesLieInsideTheLoadedBytes) {
  // Three entries of 12 bytes from 180: 180-191, 192-203, 204-215.
  Bytes b = SourceBytes(216, 4, 12, 180);
  MergeSource source;
  ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
  EXPECT_FALSE(source.HasEntry(0));
  EXPECT_TRUE(source.HasEntry(1));
  EXPECT_TRUE(source.HasEntry(3));
  EXPECT_EQ(source.CommentAt(3).bytes, source.bytes().data() + 204);
  EXPECT_EQ(source.CommentAt(3).size, 12u);
  EXPECT_FALSE(source.HasEntry(4));  // 216-227 lies past the end
  EXPECT_FALSE(source.SummaryAt(4));
  EXPECT_FALSE(source.HasEntry(5));  // above the count
}

TEST(MergeSource, HostileGeometryGivesNoEntriesOutside) {
  MergeSource source;
  // Entry size 0: every entry at the table offset, of no bytes; the
  // summary's 12 bytes must still fit.
  Bytes b = SourceBytes(200, 65535, 0, 188);
  ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
  EXPECT_TRUE(source.HasEntry(65535));
  EXPECT_EQ(source.SummaryAt(65535).bytes, source.bytes().data() + 188);
  EXPECT_EQ(source.AlphaTextAt(7).size, 0u);
  b = SourceBytes(200, 65535, 0, 189);
  ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
  EXPECT_FALSE(source.HasEntry(1));

  // Offsets past the end and near the top of 32 bits.
  for (std::uint32_t offset : {200u, 201u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    b = SourceBytes(200, 3, 1, offset);
    ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
    EXPECT_FALSE(source.HasEntry(1)) << offset;
  }
  // The largest strides of the largest count.
  b = SourceBytes(65535, 65535, 65535, 0);
  ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
  EXPECT_TRUE(source.HasEntry(1));
  EXPECT_FALSE(source.HasEntry(2));
  EXPECT_FALSE(source.HasEntry(65535));
  // One table out of place takes the whole entry away.
  b = SourceBytes(400, 2, 12, 180);
  WriteLe32(&b[72], 390);
  ASSERT_TRUE(source.Load(b.data(), b.size(), "f").ok());
  EXPECT_FALSE(source.HasEntry(1));
}

TEST(MergeSource, ReadsAFileUpToItsStatedSize) {
  TempDir dir;
  const std::string path = dir.File("other.rdf");
  Bytes b = SourceBytes(300, 1, 12, 180);
  b.resize(70000, 0xAA);  // more than any source may hold
  WriteFileBytes(path, b);
  MergeSource source;
  ASSERT_TRUE(ReadMergeSource(source, path).ok());
  EXPECT_EQ(source.bytes(), Bytes(b.begin(), b.begin() + 300));

  const MergeSourceResult missing =
      ReadMergeSource(source, dir.File("missing.rdf"));
  EXPECT_EQ(missing.failure, MergeSourceFailure::kCannotOpen);
  EXPECT_EQ(missing.message, "Cannot open file:\n" + dir.File("missing.rdf") +
                                 "\nNo such file or directory");
  EXPECT_FALSE(source.loaded());
  EXPECT_EQ(ReadMergeSource(source, dir.path()).failure,
            MergeSourceFailure::kCannotOpen);
}

}  // namespace
}  // namespace corvane
