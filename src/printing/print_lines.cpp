#include "printing/print_lines.h"

#include <cstdio>

#include "document/visible_text.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/entry_text.h"
#include "model/frequency.h"
#include "platform/message_box.h"
#include "platform/text_columns.h"
#include "platform/translation.h"
#include "platform/ui.h"

namespace corvane {
namespace {

constexpr const char* kOutOfMemory = TrLater("Out of memory");
// The words of a banner end this many dashes before its end.
constexpr int kBannerTrailingDashes = 30;

// The transmit frequency of a separate-transmit channel is shown within
// its 10 MHz: the MHz unit digit and the kHz.
constexpr long kTxShownModulo = 1000000;
constexpr long kUnitsPerMhz = 100000;

}  // namespace

char OffsetMark(int shift_mode) {
  switch (shift_mode) {
    case kShiftMinus:
      return '-';
    case kShiftPlus:
      return '+';
    case kShiftSeparateTx:
      return '/';
    default:
      return ' ';
  }
}

std::string TransmitText(const std::uint8_t* record) {
  if (ShiftMode(record) != kShiftSeparateTx) return "     ";
  const long value = OffsetOrTx(record) % kTxShownModulo;
  char text[32];
  std::snprintf(text, sizeof text, "%01ld.%03ld", value / kUnitsPerMhz,
                (value % kUnitsPerMhz) / 100);
  return text;
}

std::string ToneText(const std::uint8_t* record) {
  const int index = ToneIndex(record);
  if (!EncodesTone(ToneModeOf(record)) || index >= kCtcssToneCount)
    return "     ";
  const int tenths = CtcssToneTable[index];
  char text[32];
  std::snprintf(text, sizeof text, "%3d.%01d", tenths / 10, tenths % 10);
  return text;
}

const char* ToneModeText(ToneMode mode) {
  return DecodesTone(mode) ? "ED" : EncodesTone(mode) ? "E " : "  ";
}

namespace {

const char* PageModeText(int mode) {
  switch (mode) {
    case 1:
      return "P ";
    case 2:
      return "TP";
    case 3:
      return "C ";
    case 4:
      return "B ";
    default:
      return "  ";
  }
}

void AppendSide(PrintText& text, const RadioDoc& doc, Side side) {
  text.Append("");
  text.Append(PrintBanner(side));
  text.Append(PrintHeader());
  text.Append(std::string(kPrintBannerWidth, '-'));
  const int count = ChannelCount(doc);
  for (int channel = 1; channel <= count; ++channel)
    if (IsChannelProgrammed(doc, side, channel))
      text.Append(FormatPrintLine(doc, side, channel));
}

}  // namespace

std::string FormatPrintLine(const RadioDoc& doc, Side side, int channel) {
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  if (record == nullptr) return std::string();
  const std::string rx = FormatFrequency(RxFrequency(record));
  const std::string name =
      HasAlphaTag(record) ? ReadAlphaTag(doc, side, channel) : std::string();
  // A comment from a file may hold control characters: shown, not obeyed.
  const std::string comment = VisibleText(EntryText(
      ChannelCommentAt(doc, ChannelIndex(side, channel)), kChannelCommentSize));

  char head[128];
  std::snprintf(head, sizeof head, "%2.2s %s%s%c%s %s%s %s %c %-8.8s ",
                ChannelLabel(doc, side, channel).c_str(), rx.c_str(),
                rx.size() == 7 ? " " : "", OffsetMark(ShiftMode(record)),
                TransmitText(record).c_str(), ToneText(record).c_str(),
                ToneModeText(ToneModeOf(record)),
                PageModeText(PageMode(record)), SkipScan(record) ? 'S' : ' ',
                name.c_str());
  return head + comment;
}

std::string PrintHeader() {
  // Each title has the room from its column to the next one, less the
  // space between them. The titles have a context of their own: they are
  // short forms ("S" for skip) that mean something else elsewhere.
  std::string header = " # ";
  auto add = [&header](const char* title, int columns) {
    header += FitToColumns(CutToColumns(title, columns - 1), columns);
  };
  // Translators: a column title of the printed memory list (the receive
  // frequency), at most 7 characters (a Japanese character counts two).
  add(TrContext("printout", "Rx"), 8);
  // Translators: a column title of the printed memory list (the shift or
  // the transmit frequency), at most 6 characters.
  add(TrContext("printout", "Tx"), 7);
  // Translators: a column title of the printed memory list (the tone), at
  // most 7 characters.
  add(TrContext("printout", "CTCSS"), 8);
  // Translators: a column title of the printed memory list (the paging
  // mode, P, TP, C or B), at most 2 characters.
  add(TrContext("printout", "Pg"), 3);
  // Translators: a column title of the printed memory list (the mark S of a
  // channel the scan skips), 1 character.
  add(TrContext("printout", "S"), 2);
  // Translators: a column title of the printed memory list (the name of the
  // channel in A/N mode), at most 8 characters.
  add(TrContext("printout", "A/N"), 9);
  // Translators: a column title of the printed memory list, at most 31
  // characters.
  header += CutToColumns(TrContext("printout", "Comment"),
                         kPrintBannerWidth - TextColumns(header));
  return header;
}

std::string MemoriesTitle(Side side) {
  return side == Side::kLeft ? Tr("Left Memories") : Tr("Right Memories");
}

std::string PrintBanner(Side side) {
  const std::string words = CutToColumns(
      MemoriesTitle(side), kPrintBannerWidth - kBannerTrailingDashes - 1);
  const int leading =
      kPrintBannerWidth - kBannerTrailingDashes - TextColumns(words);
  return std::string(static_cast<std::size_t>(leading), '-') + words +
         std::string(kBannerTrailingDashes, '-');
}

void AppendMemoryLists(PrintText& text, const RadioDoc& doc,
                       const std::string& file_title) {
  text.Append(TrFormat("Corvane file: %s", file_title));
  AppendSide(text, doc, Side::kLeft);
  AppendSide(text, doc, Side::kRight);
}

std::optional<PrintText> CompletePrintText(PrintText text) {
  text.Finish();
  if (text.discarded()) {
    TheUi().MessageBox(nullptr, kOutOfMemory, kProductName, Icon::kError,
                       Buttons::kOk);
    return std::nullopt;
  }
  return text;
}

std::optional<PrintText> BuildPrintText(const RadioDoc& doc,
                                        const std::string& file_title) {
  PrintText text;
  AppendMemoryLists(text, doc, file_title);
  return CompletePrintText(std::move(text));
}

}  // namespace corvane
