// The difference of two documents, the first laid over a new document from
// the input's first bytes, the second the first with changes read from the
// rest of the input (an offset and the bits to flip, three bytes each):
// comparing and wording both ways round in both scopes must stay inside
// the documents, and what it finds must hold together — a document equals
// itself, equality reads alike either way round, and images that differ
// are never told the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/document_difference.h"
#include "model/new_document.h"

namespace {

// Bytes of the input laid over the first document.
constexpr std::size_t kBaseBytes = corvane::kCloneImageSize;
// Where the base bytes go: over the image, which holds most fields.
constexpr std::size_t kBaseAt = corvane::kCloneImageOffset;

void Expect(bool holds) {
  if (!holds) std::abort();
}

void CompareBothWays(const corvane::RadioDoc& a, const corvane::RadioDoc& b,
                     corvane::CompareScope scope) {
  using namespace corvane;
  const DocumentDifference ab = CompareDocuments(a, b, scope);
  const DocumentDifference ba = CompareDocuments(b, a, scope);
  Expect(ab.Same() == ba.Same());
  Expect(!DescribeDifference(a, b, scope).empty());
  const std::vector<std::string> lines = DifferenceLines(a, b, ab);
  Expect(lines.empty() == ab.Same());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace corvane;
  static RadioDoc fresh = [] {
    RadioDoc doc;
    InitRadioDoc(doc);
    return doc;
  }();
  RadioDoc a = fresh;
  const std::size_t base = std::min(size, kBaseBytes);
  std::memcpy(a.data() + kBaseAt, data, base);
  RadioDoc b = a;
  for (std::size_t i = base; i + 3 <= size; i += 3) {
    const std::size_t offset =
        (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) %
        static_cast<std::size_t>(kRadioDocSize);
    b.data()[offset] ^= data[i + 2];
  }
  for (CompareScope scope : {CompareScope::kImage, CompareScope::kDocument}) {
    Expect(CompareDocuments(a, a, scope).Same());
    CompareBothWays(a, b, scope);
  }
  Expect(std::memcmp(a.Image(), b.Image(), kCloneImageSize) == 0 ||
         !CompareDocuments(a, b, CompareScope::kImage).Same());
  return 0;
}
