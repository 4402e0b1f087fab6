#include "model/channel_csv_export.h"

#include <vector>

#include "document/visible_text.h"
#include "model/channel_csv_format.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/csv_text.h"

namespace corvane {
namespace {

const char* DuplexText(int shift_mode) {
  switch (shift_mode) {
    case kShiftMinus:
      return "-";
    case kShiftPlus:
      return "+";
    case kShiftSeparateTx:
      return "split";
    default:
      return "";
  }
}

// Up to the entry's NUL, never past the entry, as the window shows it: a
// name or comment that a file brought in as other bytes than UTF-8 (an
// older import, another program) is written as well-formed UTF-8, so that
// every reader of the list can read it.
std::string EntryText(const char* entry, int size) {
  if (entry == nullptr) return std::string();
  int length = 0;
  while (length < size && entry[length] != '\0') ++length;
  return VisibleText(std::string(entry, static_cast<std::size_t>(length)));
}

std::vector<std::string> ChannelFields(const RadioDoc& doc, Side side,
                                       int channel) {
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  const int index = ChannelIndex(side, channel);
  const int shift = ShiftMode(record);
  const int tone_index = ToneIndex(record);
  const bool tone_valid = tone_index >= 0 && tone_index < kCtcssToneCount;
  const std::uint16_t tone =
      tone_valid ? CtcssToneTable[tone_index] : kCsvUnusedTone;
  // A tone mode the radio does not produce, or a tone outside the table,
  // is no tone, as the editor shows it.
  const ToneMode tone_mode = tone_valid ? ToneModeOf(record) : ToneMode::kNone;

  // The stored tone of a channel without tone goes in rToneFreq, so that
  // it comes back on import; a reader takes it as unused.
  std::string tone_text;
  std::uint16_t r_tone = tone;
  std::uint16_t c_tone = kCsvUnusedTone;
  if (tone_mode == ToneMode::kEncode) {
    tone_text = "Tone";
  } else if (tone_mode == ToneMode::kEncodeDecode) {
    tone_text = "TSQL";
    r_tone = kCsvUnusedTone;
    c_tone = tone;
  }

  return {std::to_string(channel),
          EntryText(AlphaTextAt(doc, index), kAlphaTextSize),
          CsvMegahertz(RxFrequency(record)),
          DuplexText(shift),
          CsvMegahertz(OffsetOrTx(record)),
          tone_text,
          CsvTone(r_tone),
          CsvTone(c_tone),
          kCsvUnusedDtcsCode,
          kCsvUnusedDtcsPolarity,
          AmReceive(record) ? "AM" : "FM",
          CsvStep(StepIndex(record)),
          SkipScan(record) ? "S" : "",
          EntryText(ChannelCommentAt(doc, index), kChannelCommentSize),
          "",
          "",
          "",
          "",
          kPowerTexts[PowerChoice(record)]};
}

}  // namespace

std::string ExportSideCsv(const RadioDoc& doc, Side side) {
  std::vector<int> channels;
  for (int channel = 1; channel <= ChannelCount(doc); ++channel)
    channels.push_back(channel);
  return ExportChannelsCsv(doc, side, channels);
}

std::string ExportChannelsCsv(const RadioDoc& doc, Side side,
                              const std::vector<int>& channels,
                              char separator) {
  std::string text =
      CsvLine(std::vector<std::string>(kCsvColumns.begin(), kCsvColumns.end()),
              separator);
  const int count = ChannelCount(doc);
  for (int channel : channels) {
    if (channel < 1 || channel > count) continue;
    if (!IsChannelProgrammed(doc, side, channel)) continue;
    text += CsvLine(ChannelFields(doc, side, channel), separator);
  }
  return text;
}

}  // namespace corvane
