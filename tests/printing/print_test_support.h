// Shared set-up of the printing tests: a new document with no channel
// programmed, and channels programmed from a blank record field by field.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "document/radio_doc.h"
#include "editors/channel_test_support.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "session/file_state.h"

namespace corvane {
namespace printtest {

using testsupport::Program;
using testsupport::Record;
using testsupport::SetAlphaMode;

// A document with no channel programmed on either Side.
inline void ClearAllChannels(RadioDoc& doc) {
  for (Side side : {Side::kLeft, Side::kRight})
    for (int ch = 1; ch <= kMaxChannelCount; ++ch)
      SetChannelProgrammed(doc, side, ch, false);
}

inline void NewEmptyDocument(RadioDoc& doc) {
  InitRadioDoc(doc);
  SetAlphaMode(doc, false);
  ClearAllChannels(doc);
}

// Programs `ch` at `rx` (10 Hz) with every other field of the record zero.
inline std::uint8_t* ProgramPlain(RadioDoc& doc, Side side, int ch,
                                  std::int32_t rx,
                                  const std::string& comment = "") {
  Program(doc, side, ch, rx, Record{}, "", comment);
  return ChannelRecordAt(doc, side, ch);
}

// Every channel of both Sides programmed in A/N mode, every field, name and
// comment used, as a full printout shows them.
inline void FillBothSides(RadioDoc& doc) {
  SetAlphaMode(doc, true);
  for (Side side : {Side::kLeft, Side::kRight})
    for (int ch = 1; ch <= ChannelCount(doc); ++ch) {
      std::uint8_t* r =
          ProgramPlain(doc, side, ch, 14400000 + 2500 * ch,
                       "Comment of channel " + std::to_string(ch) + " here");
      SetShiftMode(r, ch % 4);
      SetOffsetOrTx(r, ch % 4 == 3 ? 14752000 : 60000);
      SetToneMode(r, static_cast<ToneMode>(ch % 3));
      SetToneIndex(r, ch % kCtcssToneCount);
      SetPageMode(r, ch % 5);
      SetSkipScan(r, ch % 2 == 0);
      SetHasAlphaTag(r, true);
      WriteAlphaTag(doc, side, ch, ("NAME" + std::to_string(ch)).c_str());
    }
}

}  // namespace printtest
}  // namespace corvane
