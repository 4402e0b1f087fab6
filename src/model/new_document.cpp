/*
 * Builds an empty document in place: the buffer is zeroed, the header fields are written over the
 * zeros, and the default clone image is copied in last. The fill has to come first, since it
 * covers the whole document and everything not written afterwards relies on it for its zero value.
 */
#include "model/new_document.h"

#include <cstring>

#include "document/bytes.h"
#include "document/rdf_file.h"
#include "model/clone_image_layout.h"
#include "model/default_clone_image.h"

namespace corvane {

void InitRadioDoc(RadioDoc& doc) {
  doc.bytes.fill(0);
  std::uint8_t* p = doc.data();
  std::memcpy(p + kRdfSignatureOffset, kRdfSignature, sizeof kRdfSignature);
  std::memcpy(p + kRdfRadioTypeOffset, kRdfRadioType, sizeof kRdfRadioType);
  WriteLe32(p + kRdfVersionOffset, kRdfFormatVersion);
  WriteLe32(p + kRdfDocSizeOffset, kRadioDocSize);
  // Copied by length, without its terminating NUL.
  std::memcpy(p + kRdfRadioNameOffset, kRdfRadioName,
              std::strlen(kRdfRadioName));
  WriteLe16(p + kRdfEntryCountOffset, kChannelTableEntries);
  WriteLe16(p + kRdfSummarySizeOffset, kChannelSummarySize);
  WriteLe16(p + kRdfAlphaSizeOffset, kAlphaTextSize);
  WriteLe16(p + kRdfCommentSizeOffset, kChannelCommentSize);
  WriteLe32(p + kRdfSummaryTableOffset, kChannelSummaryOffset);
  WriteLe32(p + kRdfAlphaTableOffset, kAlphaTextOffset);
  WriteLe32(p + kRdfCommentTableOffset, kChannelCommentOffset);
  WriteLe32(p + kRdfImageOffsetOffset, kCloneImageOffset);
  const auto& image = DefaultCloneImage();
  // The image's own size decides how much is copied.
  std::memcpy(doc.Image(), image.data(), image.size());
}

}  // namespace corvane
