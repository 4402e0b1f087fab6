/*
 * Builds the sample document from a constant table, one row for each programmed channel.
 * SampleDocument starts from an initialised document and writes every row to the Right Side: first
 * the channel record, then the name and comment, and last the programmed and skipped marks.
 * Channels without a row keep what the initialisation gave them.
 */
#include "sample_document.h"

#include <string>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/new_document.h"

namespace corvane::exchange_test {
namespace {

struct SampleChannel {
  int channel;
  // In units of 10 Hz: 44600000 is 446 MHz.
  std::int32_t rx;
  int shift;
  // The shift mode decides the meaning: an offset, such as 60000 for 600 kHz, or with
  // kShiftSeparateTx the transmit frequency itself.
  std::int32_t offset_or_tx;
  int tone_mode;
  int tone_index;
  bool am;
  int step;
  bool skip;
  int power;
  const char* name;
  const char* comment;
};

constexpr SampleChannel kChannels[] = {
    {1, 44600000, kShiftSimplex, 500000, 0, 8, false, 5, false, 4, "SIMPLEX",
     ""},
    {2, 43997500, kShiftMinus, 760000, 1, 12, false, 2, false, 2, "DB0ABC",
     "Club, \"north\" site"},
    {3, 14501250, kShiftPlus, 60000, 2, 18, false, 2, true, 0, "RPT2M", ""},
    {4, 11810000, kShiftSimplex, 60000, 0, 12, true, 5, false, 4, "TOWER",
     "Airport"},
    {5, 14580000, kShiftSeparateTx, 43780000, 0, 8, false, 0, false, 1, "SAT",
     "Satellit \xC3\xBC"
     "ber 70 cm"},
    {36, 43000000, kShiftSimplex, 500000, 0, 8, false, 5, false, 4, "",
     "Scan low"},
    {37, 44000000, kShiftSimplex, 500000, 0, 8, false, 5, false, 4, "", ""},
    {38, 14400000, kShiftSimplex, 60000, 0, 8, false, 0, false, 4, "", ""},
    {39, 14600000, kShiftSimplex, 60000, 0, 8, false, 0, false, 4, "", ""},
};

}  // namespace

RadioDoc SampleDocument() {
  RadioDoc doc;
  InitRadioDoc(doc);
  const Side side = Side::kRight;
  for (const SampleChannel& c : kChannels) {
    std::uint8_t* record = ChannelRecordAt(doc, side, c.channel);
    SetRxFrequency(record, c.rx);
    SetShiftMode(record, c.shift);
    SetOffsetOrTx(record, c.offset_or_tx);
    SetToneMode(record, static_cast<ToneMode>(c.tone_mode));
    SetToneIndex(record, c.tone_index);
    SetAmReceive(record, c.am);
    SetStepIndex(record, c.step);
    SetSkipScan(record, c.skip);
    SetPowerChoice(record, c.power);
    // A remainder of 100 units means a frequency off the 1 kHz grid. Channel 3 at 14501250 leaves
    // 50 and gets 3; the other rows leave 0.
    SetSplinterFlag(record,
                    (c.rx % 100 != 0 || c.offset_or_tx % 100 != 0) ? 3 : 0);
    const int index = ChannelIndex(side, c.channel);
    // The name goes both into the document's text and, below, into the alpha tag; an empty name
    // leaves the record's tag flag off.
    SetAlphaText(doc, index, c.name);
    SetChannelComment(doc, index, c.comment);
    SetHasAlphaTag(record, c.name[0] != '\0');
    WriteAlphaTag(doc, side, c.channel, c.name);
    SetChannelProgrammed(doc, side, c.channel, true);
    // The skip choice is kept twice, in the record above and in the document's own marks, so both
    // must be set from the same value.
    SetChannelSkipped(doc, side, c.channel, c.skip);
  }
  return doc;
}

}  // namespace corvane::exchange_test
