/*
 * Holds a checked copy of a radio data file and finds the entries of its per-channel tables.
 * ReadMergeSource reads the file and hands it to Load, which checks the signature and the stated
 * size before keeping any bytes; the header accessors and table lookups then work on that copy
 * alone. While nothing is loaded the header words read as zero, so the entry count is zero and
 * every lookup returns none.
 */
#include "document/merge_source.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "document/bytes.h"
#include "document/file_io.h"
#include "document/rdf_file.h"
#include "platform/translation.h"

namespace corvane {
namespace {

MergeSourceResult Failed(MergeSourceFailure failure, std::string message) {
  return MergeSourceResult{failure, std::move(message)};
}

}  // namespace

MergeSourceResult MergeSource::Load(const std::uint8_t* data, std::size_t size,
                                    const std::string& name) {
  bytes_.clear();
  document_.reset();
  const auto not_radio_file = [&] {
    return Failed(MergeSourceFailure::kNotRadioFile,
                  TextWithArgument("Not a radio data file:\n%s", name));
  };
  // The size test comes first, so the signature and the header fields are read only from bytes
  // that exist.
  if (data == nullptr || size < static_cast<std::size_t>(kRdfHeaderSize) ||
      std::memcmp(data + kRdfSignatureOffset, kRdfSignature,
                  sizeof kRdfSignature) != 0) {
    return not_radio_file();
  }
  // A stated size below the header would leave the header itself outside
  // the source; such a file is no radio data file either.
  const std::uint32_t total = ReadLe32(data + kRdfDocSizeOffset);
  if (total >= kMergeSourceSizeLimit ||
      total < static_cast<std::uint32_t>(kRdfHeaderSize)) {
    return not_radio_file();
  }
  if (size < total) {
    return Failed(MergeSourceFailure::kInvalidFormat,
                  Tr("Radio data file has invalid format"));
  }
  try {
    bytes_.assign(data, data + total);
    // IsSameType reads the header from bytes_, so the copy above must come first. It also requires
    // the stated size to be kRadioDocSize, which keeps the fixed-length copy below inside bytes_.
    if (IsSameType()) {
      auto doc = std::make_shared<RadioDoc>();
      std::memcpy(doc->data(), bytes_.data(), kRadioDocSize);
      document_ = std::move(doc);
    }
  } catch (const std::bad_alloc&) {
    // The document's allocation can fail after bytes_ is filled; clearing it makes loaded() false
    // again.
    bytes_.clear();
    document_.reset();
    return Failed(MergeSourceFailure::kOutOfMemory, Tr("Out of Memory"));
  }
  return MergeSourceResult{};
}

std::uint16_t MergeSource::HeaderWord(int offset) const {
  return loaded() ? ReadLe16(bytes_.data() + offset) : 0;
}

std::uint32_t MergeSource::HeaderLong(int offset) const {
  return loaded() ? ReadLe32(bytes_.data() + offset) : 0;
}

std::string MergeSource::RadioName() const {
  return loaded() ? RdfRadioName(bytes_.data()) : std::string();
}

int MergeSource::EntryCount() const { return HeaderWord(kRdfEntryCountOffset); }

bool MergeSource::IsSameType() const {
  return loaded() &&
         std::memcmp(bytes_.data() + kRdfRadioTypeOffset, kRdfRadioType,
                     sizeof kRdfRadioType) == 0 &&
         HeaderLong(kRdfVersionOffset) == kRdfFormatVersion &&
         HeaderLong(kRdfDocSizeOffset) == kRadioDocSize &&
         HeaderLong(kRdfImageOffsetOffset) == kCloneImageOffset;
}

int MergeSource::AlphaTextSize() const {
  return HeaderWord(kRdfAlphaSizeOffset);
}

int MergeSource::CommentSize() const {
  return HeaderWord(kRdfCommentSizeOffset);
}

SourceEntry MergeSource::TableEntry(int a, int table_field, int stride_field,
                                    std::size_t length) const {
  if (a < 1 || a > EntryCount()) return SourceEntry{};
  // 64-bit arithmetic: a 32-bit table offset plus up to 65534 strides of up
  // to 65535 bytes cannot wrap.
  const std::uint64_t start =
      static_cast<std::uint64_t>(HeaderLong(table_field)) +
      static_cast<std::uint64_t>(a - 1) * HeaderWord(stride_field);
  // Testing start first keeps the subtraction from wrapping. In this radio's layout comment 120
  // starts at 6589 + 119 x 32 = 10397, leaving exactly its 32 bytes of 10429, so it passes. A zero
  // length passes even at the very end, as a non-null entry of size 0.
  if (start > bytes_.size() || length > bytes_.size() - start)
    return SourceEntry{};
  return SourceEntry{bytes_.data() + start, length};
}

bool MergeSource::HasEntry(int a) const {
  return TableEntry(a, kRdfSummaryTableOffset, kRdfSummarySizeOffset,
                    kChannelSummarySize) &&
         TableEntry(a, kRdfAlphaTableOffset, kRdfAlphaSizeOffset,
                    AlphaTextSize()) &&
         TableEntry(a, kRdfCommentTableOffset, kRdfCommentSizeOffset,
                    CommentSize());
}

SourceEntry MergeSource::SummaryAt(int a) const {
  // TableEntry alone would accept an entry that only this table holds; this test makes a memory
  // available from all three tables or from none.
  if (!HasEntry(a)) return SourceEntry{};
  return TableEntry(a, kRdfSummaryTableOffset, kRdfSummarySizeOffset,
                    kChannelSummarySize);
}

SourceEntry MergeSource::AlphaTextAt(int a) const {
  if (!HasEntry(a)) return SourceEntry{};
  return TableEntry(a, kRdfAlphaTableOffset, kRdfAlphaSizeOffset,
                    AlphaTextSize());
}

SourceEntry MergeSource::CommentAt(int a) const {
  if (!HasEntry(a)) return SourceEntry{};
  return TableEntry(a, kRdfCommentTableOffset, kRdfCommentSizeOffset,
                    CommentSize());
}

MergeSourceResult ReadMergeSource(MergeSource& source,
                                  const std::string& path) {
  // A failed open must not leave the previous file's contents in the source.
  source = MergeSource{};
  std::string reason;
  FileDescriptor file(OpenRegularFileForReading(path, &reason));
  if (file.get() < 0) {
    return Failed(MergeSourceFailure::kCannotOpen,
                  WithReason("Cannot open file:\n%s", path, reason));
  }
  // No source is larger than the size limit; more of the file is not read.
  std::vector<std::uint8_t> bytes(kMergeSourceSizeLimit);
  // A read that ends early only shortens the buffer; Load then refuses it if the stated size is
  // not covered.
  bytes.resize(ReadUpTo(file.get(), bytes.data(), bytes.size()));
  return source.Load(bytes.data(), bytes.size(), path);
}

}  // namespace corvane
