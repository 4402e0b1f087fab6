// The radio data file that memories are merged from: of this radio type or
// of any other that uses the same container. Its header says where its
// per-channel tables lie; the header comes from a file anyone may hand the
// operator, so every table entry is looked up inside the loaded bytes only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/channel_summary_layout.h"
#include "document/radio_doc.h"

namespace corvane {

// A stated total size must be below this.
inline constexpr std::uint32_t kMergeSourceSizeLimit = 65536;
enum class MergeSourceFailure {
  kNone,
  kCannotOpen,     // "Cannot open file:\n%s"
  kNotRadioFile,   // "Not a radio data file:\n%s"
  kOutOfMemory,    // "Out of Memory"
  kInvalidFormat,  // "Radio data file has invalid format"
};

struct MergeSourceResult {
  MergeSourceFailure failure = MergeSourceFailure::kNone;
  std::string message;  // for the user; empty on success
  bool ok() const { return failure == MergeSourceFailure::kNone; }
};

// One table entry of the source: its bytes, or none.
struct SourceEntry {
  const std::uint8_t* bytes = nullptr;
  std::size_t size = 0;
  explicit operator bool() const { return bytes != nullptr; }
};

class MergeSource {
 public:
  MergeSource() = default;

  // Takes the bytes of a radio data file: the header checks, then the
  // stated total size of bytes (more are ignored). `name` stands for the
  // file in the messages (its path). On failure the source stays empty.
  MergeSourceResult Load(const std::uint8_t* data, std::size_t size,
                         const std::string& name);
  bool loaded() const { return !bytes_.empty(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // The radio name of the header, up to its zero byte (at most 40 bytes).
  std::string RadioName() const;
  // Entries 1..count of each table.
  int EntryCount() const;
  // Type code "FT51", version 1, total size 10429 and image offset 1620.
  bool IsSameType() const;
  // The source as a document of this radio type; null for any other type.
  const RadioDoc* Document() const { return document_.get(); }

  // Entry a has an entry when 1 <= a <= count and its summary fields, its
  // AlphaText entry and its ChannelComment entry all lie inside the loaded
  // bytes.
  bool HasEntry(int a) const;
  // The summary fields of entry a (the stated record size is only the
  // stride),
  // the AlphaText entry and the ChannelComment entry, each of its stated
  // size; none when entry a has no entry.
  SourceEntry SummaryAt(int a) const;
  SourceEntry AlphaTextAt(int a) const;
  SourceEntry CommentAt(int a) const;
  // The stated sizes of an AlphaText and a ChannelComment entry.
  int AlphaTextSize() const;
  int CommentSize() const;

 private:
  // Bytes [table + (a - 1) x stride, + length) when they lie inside.
  SourceEntry TableEntry(int a, int table_field, int stride_field,
                         std::size_t length) const;
  std::uint16_t HeaderWord(int offset) const;
  std::uint32_t HeaderLong(int offset) const;

  std::vector<std::uint8_t> bytes_;
  std::shared_ptr<const RadioDoc> document_;
};

// Reads the file at `path` into `source` (at most the size limit of it).
MergeSourceResult ReadMergeSource(MergeSource& source, const std::string& path);

}  // namespace corvane
