// A radio data file of arbitrary bytes, opened as File > Open does: the
// checks of the loader, then on success what the program does with a
// document it opened: the synthesizer repair, the memory lists of both
// Sides, the names, comments and alpha tags as shown, the radio-wide
// settings and the channel summary written at a save.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "model/frequency.h"
#include "model/general_settings.h"
#include "model/new_document.h"
#include "model/splinter_repair.h"

namespace {

// A property of the loader that must hold whatever the file says.
// Stops the run with the line of the check that failed.
void Expect(bool holds, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: check failed\n", __FILE__, line);
  std::abort();
}

// Text as the program shows it holds no control character, and showing it
// again changes nothing (it is well-formed UTF-8).
void ExpectShownText(const std::string& text) {
  const std::string shown = corvane::VisibleText(text);
  Expect(corvane::VisibleText(shown) == shown);
  for (char c : shown)
    Expect(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
}

// A fixed-size text entry of the document, up to its first NUL.
void ExpectShownEntry(const char* entry, std::size_t size) {
  if (entry != nullptr)
    ExpectShownText(std::string(entry, strnlen(entry, size)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace corvane;
  RadioDoc doc;
  InitRadioDoc(doc);
  const RdfResult result = ReadRdfBytes(doc, data, size, "fuzz.rdf");
  if (!result.ok()) {
    Expect(!result.message.empty());
    if (size < static_cast<std::size_t>(kRdfHeaderSize))
      Expect(result.failure == RdfFailure::kNotRadioFile);
    ExpectShownText(result.message);
    return 0;
  }
  Expect(result.message.empty());
  Expect(size >= static_cast<std::size_t>(kRadioDocSize));
  Expect(std::memcmp(doc.data(), data, kRadioDocSize) == 0);

  // The repair leaves nothing more to repair.
  RepairSplinterFlags(doc);
  Expect(!RepairSplinterFlags(doc));

  ExpectShownText(RdfRadioName(doc.data()));
  ExpectShownEntry(
      reinterpret_cast<const char*>(doc.data() + kDocCommentOffset),
      kDocCommentSize);
  const int count = ChannelCount(doc);
  Expect(count > 0);
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int ch = 1; ch <= count; ++ch) {
      ExpectShownText(MemoryListLine(doc, side, ch));
      ExpectShownText(ReadAlphaTag(doc, side, ch));
      (void)ChannelLabel(doc, side, ch);
      const std::uint8_t* record = ChannelRecordAt(doc, side, ch);
      if (record == nullptr) continue;
      (void)FormatFrequency(RxFrequency(record));
      (void)FormatShift(OffsetOrTx(record));
      (void)TransmitFrequency(record);
      (void)PowerChoice(record);
      const int index = ChannelIndex(side, ch);
      ExpectShownEntry(AlphaTextAt(doc, index), kAlphaTextSize);
      ExpectShownEntry(ChannelCommentAt(doc, index), kChannelCommentSize);
    }
  }
  (void)ShownDuplexMode(doc);
  if (CanSwitchAlphaModeOn(doc)) {
    RadioDoc switched = doc;
    SwitchAlphaModeOn(switched);
    Expect(IsAlphaMode(switched));
  }

  // A save rebuilds the summary and keeps the image.
  const RadioDoc before = doc;
  BuildChannelSummary(doc);
  Expect(std::memcmp(doc.Image(), before.Image(), kCloneImageSize) == 0);
  return 0;
}
