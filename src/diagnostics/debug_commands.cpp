#include "diagnostics/debug_commands.h"

#include "diagnostics/debug_log.h"
#include "document/radio_doc.h"
#include "session/documents.h"

namespace corvane {
namespace {

// Bytes of a listing row. The last row runs 3 bytes past the image into
// the reserved bytes that follow it in the document.
constexpr int kListingRowBytes = 16;

}  // namespace

void ReferenceCopyCommand() { ReferenceDoc() = CurrentDoc(); }

void ListDocCommand() {
  DebugLogBatch batch;
  const RadioDoc& doc = CurrentDoc();
  DebugPrint("List of current doc (size = %d, MCHN = %d):", kCloneImageSize,
             kListingRowBytes);
  for (int offset = 0; offset < kCloneImageSize; offset += kListingRowBytes) {
    const std::uint8_t* b = doc.Image() + offset;
    DebugPrint(
        "%03X: %02X %02X %02X %02X %02X %02X %02X %02X %02X %02X %02X %02X "
        "%02X %02X %02X %02X",
        offset, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9],
        b[10], b[11], b[12], b[13], b[14], b[15]);
  }
}

void ReferenceCompareCommand() {
  const std::uint8_t* current = CurrentDoc().Image();
  const std::uint8_t* reference = ReferenceDoc().Image();
  DebugLogBatch batch;
  DebugPrint("Compare current (C) to reference (R):");
  for (int offset = 0; offset < kCloneImageSize; ++offset)
    if (current[offset] != reference[offset])
      DebugPrint("%03X: C=%02X R=%02X", offset, current[offset],
                 reference[offset]);
}

}  // namespace corvane
