// The difference of two documents in the radio's terms: per Side and
// channel, the VFOs and call channels, every general setting by its panel
// label, the page codes, transmit messages, paging options and autodial
// memories, the file comment, and then the bytes no editor shows, as a
// count with their offsets. Comparing finds what differs; the lines word it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/side.h"
#include "platform/translation.h"

namespace corvane {

enum class CompareScope {
  kImage,     // the CloneImage alone: what a radio holds
  kDocument,  // the image, the names as typed, the comments and the file's
              // own bytes (the channel summary, rebuilt on every save, is
              // derived and left out)
};

enum class DifferenceGroup : std::uint8_t {
  kChannel,  // index: the slot
  kCallChannel,
  kVfoA,
  kVfoB,
  kOperating,     // which channel the Side operates on
  kPanelSetting,  // index into PanelSettings()
  kPersonalId,    // the same on both Sides when both changed alike
  kPageCode,      // index: code memory 1-9
  kTxMessage,     // index: field 0 (the ID) to 9
  kPagingOption,  // index into PagingOptionSettings()
  kAutodial,      // index: the entry 0-9
  kFileComment,
};

// Fields of a channel, call channel or VFO that differ.
enum ChannelField : std::uint32_t {
  kFieldProgrammed = 1u << 0,
  kFieldReceive = 1u << 1,
  kFieldShift = 1u << 2,
  kFieldTone = 1u << 3,
  kFieldStep = 1u << 4,
  kFieldPower = 1u << 5,
  kFieldPage = 1u << 6,
  kFieldSkip = 1u << 7,
  kFieldAmReceive = 1u << 8,
  kFieldSplinter = 1u << 9,
  kFieldName = 1u << 10,
  kFieldComment = 1u << 11,
};
// Fields of an autodial memory that differ.
enum AutodialField : std::uint32_t {
  kFieldAutodialName = 1u << 0,
  kFieldAutodialNumber = 1u << 1,
};

struct DifferenceItem {
  DifferenceGroup group;
  Side side;
  int index;
  std::uint32_t fields;  // channels and autodial memories
};

struct DocumentDifference {
  CompareScope scope = CompareScope::kDocument;
  std::vector<DifferenceItem> items;  // grouped, in reading order
  // Image offsets of the bytes whose differing bits lie outside every field
  // shown as changed.
  std::vector<int> image_offsets;
  // Document offsets of differing file bytes outside the image and its
  // texts (the header's identity and geometry, the reserved bytes).
  std::vector<int> file_offsets;

  bool Same() const {
    return items.empty() && image_offsets.empty() && file_offsets.empty();
  }
};

DocumentDifference CompareDocuments(const RadioDoc& before,
                                    const RadioDoc& after, CompareScope scope);

// The difference in words: one line per channel, VFO, setting, code,
// message or memory, then one line for the bytes outside the fields and one
// for the file's own bytes. Their count is the number of differences; no
// line when nothing differs.
std::vector<std::string> DifferenceLines(const RadioDoc& before,
                                         const RadioDoc& after,
                                         const DocumentDifference& difference);
// The lines of what differs, or the one line of equal images (documents).
std::vector<std::string> DescribeDifference(const RadioDoc& before,
                                            const RadioDoc& after,
                                            CompareScope scope);

// The one line of two equal images, and of two equal documents.
inline constexpr const char* kSameImages =
    TrLater("The two images are the same.");
inline constexpr const char* kSameDocuments =
    TrLater("The two documents are the same.");

}  // namespace corvane
