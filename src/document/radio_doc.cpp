#include "document/radio_doc.h"

namespace corvane {
namespace {
// Static buffers for the whole run; zero-initialised before main() runs.
RadioDoc current_doc;
RadioDoc scratch_doc;
RadioDoc reference_doc;
}  // namespace

RadioDoc& CurrentDoc() { return current_doc; }
RadioDoc& ScratchDoc() { return scratch_doc; }
RadioDoc& ReferenceDoc() { return reference_doc; }

}  // namespace corvane
