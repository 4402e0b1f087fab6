// The document the benchmarks measure on: every channel of both Sides
// programmed, named and with a comment, in the 59-channel mode.
#ifndef CORVANE_BENCH_FULL_DOCUMENT_H_
#define CORVANE_BENCH_FULL_DOCUMENT_H_

#include <cstdint>
#include <string>

#include "document/radio_doc.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/general_settings.h"
#include "model/new_document.h"

namespace corvane {

inline RadioDoc FullDocument() {
  RadioDoc doc;
  InitRadioDoc(doc);
  SwitchAlphaModeOff(doc);
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int ch = 1; ch <= ChannelCount(doc); ++ch) {
      SetChannelProgrammed(doc, side, ch, true);
      std::uint8_t* r = ChannelRecordAt(doc, side, ch);
      SetRxFrequency(r,
                     (side == Side::kLeft ? 14400000 : 43000000) + 2500 * ch);
      SetToneMode(r, static_cast<ToneMode>(ch % 3));
      const std::string name = "CH" + std::to_string(ch);
      SetAlphaText(doc, ChannelIndex(side, ch), name);
      SetChannelComment(doc, ChannelIndex(side, ch), "comment " + name);
    }
  }
  RefreshOperatingChannels(doc);
  return doc;
}

}  // namespace corvane

#endif  // CORVANE_BENCH_FULL_DOCUMENT_H_
