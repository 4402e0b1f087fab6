/*
 * Prints the programmed channels of both sides on one small card that folds.
 * PrintPocketCardCommand builds a CardFace per side and passes the one-page layout to
 * PreviewAndPrint. When the page is drawn, DrawCard places the card, tries font sizes downwards
 * with Fit, and lets DrawFace write each half by the FaceFit it got. Fit counts the places and
 * DrawFace fills them, so both must use the same line height, line width and column gap.
 */
#include "printing/pocket_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "document/visible_text.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/entry_text.h"
#include "model/frequency.h"
#include "platform/text_columns.h"
#include "platform/translation.h"
#include "printing/print_job.h"
#include "printing/print_lines.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

constexpr long kUnitsPerMhz = 100000;
constexpr double kMmPerInch = 25.4;
constexpr const char* kNoChannels = TrLater("No programmed channels");

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string ShiftText(const std::uint8_t* record) {
  const int mode = ShiftMode(record);
  // TransmitText yields digits just for this mode, so the separate transmit frequency is handled
  // before the signed offsets.
  if (mode == kShiftSeparateTx)
    return std::string(1, OffsetMark(mode)) + TransmitText(record);
  if (mode != kShiftMinus && mode != kShiftPlus) return std::string();
  const long offset = OffsetOrTx(record);
  char text[32];
  // One unit is 10 Hz. A minus offset of 60000 gives 0 MHz and 60000 / 100 = 600 kHz, hence
  // "-0.600"; what is below a kHz is dropped.
  std::snprintf(text, sizeof text, "%c%ld.%03ld", OffsetMark(mode),
                offset / kUnitsPerMhz, (offset % kUnitsPerMhz) / 100);
  return text;
}

// The device's dots for a length on paper.
int Dots(double mm, int dpi) {
  // Rounded to the nearest dot: 85.6 mm at 600 dpi is 2022.05, so 2022.
  return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// How one half is filled at one font size.
struct FaceFit {
  int columns = 0;   // 0: not even one line fits across
  int rows = 0;      // channel lines a column holds (under the title)
  bool all = false;  // every channel is shown
};

FaceFit Fit(const CardFace& face, const FontMetrics& font, const Box& inner) {
  FaceFit fit;
  const int line_height = font.height + font.external_leading;
  // Guards the division by line_height below. The fit returned has no columns, which makes
  // DrawCard leave that half undrawn.
  if (line_height <= 0 || font.char_width <= 0) return fit;
  const int width = inner.right - inner.left;
  const int height = inner.bottom - inner.top;
  // Line slots whose text ends above the bottom edge; the first holds the
  // title.
  const int slots =
      height < font.height ? 0 : (height - font.height) / line_height + 1;
  // The last line needs its font height but no leading after it. With 1182 dots of height, a font
  // of 58 and lines of 60, there are 1124 / 60 + 1 = 19 slots, so 18 rows under the title. Without
  // the max, no slots would give -1 rows.
  fit.rows = std::max(0, slots - 1);
  // A half without channels still needs one place, for the "No programmed channels" line.
  const int needed = std::max<int>(1, face.lines.size());
  // One column takes 36 characters, two take 2 * 36 + 2 = 74. The second is tried when the first
  // is too short for the lines; if it is too wide, the break keeps the result for one.
  for (int columns = 1; columns <= 2; ++columns) {
    const int chars =
        columns * kCardLineChars + (columns - 1) * kCardColumnGapChars;
    if (chars * font.char_width > width) break;
    fit.columns = columns;
    if (fit.rows * columns >= needed) break;
  }
  fit.all = fit.columns > 0 && fit.rows * fit.columns >= needed;
  return fit;
}

void DrawMarks(PrintDevice& device, const Box& card, int dpi_x, int dpi_y) {
  const int gap_x = Dots(kCardMarkGapMm, dpi_x);
  const int gap_y = Dots(kCardMarkGapMm, dpi_y);
  // A mark runs from 1 mm to 1 + 5 = 6 mm off the card, which uses up kCardMarkRoomMm; a longer
  // one would reach into the half-inch margin.
  const int long_x = gap_x + Dots(kCardMarkLengthMm, dpi_x);
  const int long_y = gap_y + Dots(kCardMarkLengthMm, dpi_y);
  // At each corner, along both edges that meet there, outside the card.
  for (int x : {card.left, card.right})
    for (int y : {card.top, card.bottom}) {
      // The sign points away from the card: left of the left edge, right of the right one, and
      // likewise up and down for out_y.
      const int out_x = x == card.left ? -1 : 1;
      const int out_y = y == card.top ? -1 : 1;
      device.DrawLine(x + out_x * gap_x, y, x + out_x * long_x, y);
      device.DrawLine(x, y + out_y * gap_y, x, y + out_y * long_y);
    }
  // The fold, above and below the card between its halves.
  const int fold = (card.left + card.right) / 2;
  device.DrawLine(fold, card.top - gap_y, fold, card.top - long_y);
  device.DrawLine(fold, card.bottom + gap_y, fold, card.bottom + long_y);
}

void DrawFace(PrintDevice& device, const CardFace& face, const Box& inner,
              const FontMetrics& font, const FaceFit& fit) {
  const int line_height = font.height + font.external_leading;
  const int columns = std::max(1, fit.columns);
  // The title may run across the gap, so it is cut to 36 characters over one column and to 74 over
  // two.
  device.TextOut(
      inner.left, inner.top,
      CutToColumns(face.title, columns * kCardLineChars +
                                   (columns - 1) * kCardColumnGapChars));
  std::vector<std::string> shown = face.lines;
  if (shown.empty()) shown.push_back(Tr(kNoChannels));
  const std::size_t capacity = static_cast<std::size_t>(fit.rows) * fit.columns;
  if (shown.size() > capacity) {
    // The last place says how many channels did not find one.
    const std::size_t kept = capacity == 0 ? 0 : capacity - 1;
    // With 18 rows in two columns there are 36 places: of 40 channels 35 are kept, and the last
    // place reports 40 - 35 = 5 left out.
    const int left_out = static_cast<int>(face.lines.size() - kept);
    shown.resize(kept);
    if (capacity > 0) shown.push_back(LeftOutLine(left_out));
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Columns fill downwards: with 18 rows, index 20 goes to column 1, row 2. Rows must not be
    // zero here, which DrawCard checks before it calls.
    const int column = static_cast<int>(i) / fit.rows;
    const int row = static_cast<int>(i) % fit.rows;
    const int x = inner.left + column * (kCardLineChars + kCardColumnGapChars) *
                                   font.char_width;
    // One line further down than the row number, because the title has the first line.
    device.TextOut(x, inner.top + (row + 1) * line_height,
                   CutToColumns(shown[i], kCardLineChars));
  }
}

void DrawCard(PrintDevice& device, const std::vector<CardFace>& faces) {
  const int dpi_x = device.DotsPerInchX();
  const int dpi_y = device.DotsPerInchY();
  Box card;
  card.left = dpi_x / 2 + Dots(kCardMarkRoomMm, dpi_x);
  card.top = dpi_y / 2 + Dots(kCardMarkRoomMm, dpi_y);
  const int half_width = Dots(kCardWidthMm, dpi_x);
  // Doubles the rounded half instead of rounding the full width, so that the fold falls on the
  // very dot where the second half begins.
  card.right = card.left + 2 * half_width;
  card.bottom = card.top + Dots(kCardHeightMm, dpi_y);
  DrawMarks(device, card, dpi_x, dpi_y);

  std::vector<Box> inner(faces.size());
  for (std::size_t k = 0; k < faces.size(); ++k) {
    // Face 0 lies left of the fold and face 1 right of it; a third would land outside the card.
    const int left = card.left + static_cast<int>(k) * half_width;
    inner[k] = {left + Dots(kCardPaddingMm, dpi_x),
                card.top + Dots(kCardPaddingMm, dpi_y),
                left + half_width - Dots(kCardPaddingMm, dpi_x),
                card.bottom - Dots(kCardPaddingMm, dpi_y)};
  }
  // The largest size at which every half holds all its channels, else the
  // smallest; both halves in the same size.
  FontMetrics font;
  std::vector<FaceFit> fits(faces.size());
  // Tries 7, 6.5, 6, 5.5 and 5 points. The small slack keeps the last size in the loop even if
  // repeated subtraction ends a hair below it.
  for (double points = kCardLargestPoints; points >= kCardSmallestPoints - 1e-9;
       points -= kCardPointStep) {
    device.SetFontPoints(points);
    // Read after SetFontPoints, since the metrics belong to the size just set.
    font = device.TextMetrics().value_or(FontMetrics{});
    bool all = true;
    for (std::size_t k = 0; k < faces.size(); ++k) {
      fits[k] = Fit(faces[k], font, inner[k]);
      all = all && fits[k].all;
    }
    // Whether the loop breaks or runs out, the device's font, `font` and `fits` all belong to the
    // last size tried, and the drawing below relies on that.
    if (all) break;
  }
  for (std::size_t k = 0; k < faces.size(); ++k)
    if (fits[k].columns > 0 && fits[k].rows > 0)
      DrawFace(device, faces[k], inner[k], font, fits[k]);
}

}  // namespace

std::string CardLine(const RadioDoc& doc, Side side, int channel) {
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  if (record == nullptr) return std::string();
  // Trimming makes a tag of nothing but spaces count as empty, so that the comment stands in for
  // it.
  std::string name = RightTrimmed(
      HasAlphaTag(record) ? ReadAlphaTag(doc, side, channel) : std::string());
  if (name.empty())
    name = VisibleText(
        EntryText(ChannelCommentAt(doc, ChannelIndex(side, channel)),
                  kChannelCommentSize));
  const std::string tone =
      RightTrimmed(ToneText(record) + ToneModeText(ToneModeOf(record)));
  char line[128];
  // The widths add up to kCardLineChars: 2 + 8 + 8 + 7, up to 7 for tone and mode, and 4 spaces
  // make 36. Label and name are also cut to their widths; frequency and shift are just padded.
  std::snprintf(line, sizeof line, "%2.2s %-8.8s %-8s %-7s %s",
                ChannelLabel(doc, side, channel).c_str(), name.c_str(),
                FormatFrequency(RxFrequency(record)).c_str(),
                ShiftText(record).c_str(), tone.c_str());
  return RightTrimmed(line);
}

CardFace BuildCardFace(const RadioDoc& doc, Side side,
                       const std::string& file_title) {
  CardFace face;
  face.title = MemoriesTitle(side) + "  " + file_title;
  const int count = ChannelCount(doc);
  for (int channel = 1; channel <= count; ++channel)
    if (IsChannelProgrammed(doc, side, channel))
      face.lines.push_back(CardLine(doc, side, channel));
  return face;
}

std::string LeftOutLine(int channels) {
  return TrFormatPlural(static_cast<unsigned long>(channels),
                        "%d channel left out", "%d channels left out",
                        channels);
}

PrintLayout PocketCardLayout(std::vector<CardFace> faces) {
  auto shared = std::make_shared<std::vector<CardFace>>(std::move(faces));
  // The device is not needed yet: the card is one page whatever its size, and the font is chosen
  // in DrawCard. Both lambdas share the faces, so the printout may outlive the layout.
  return [shared](PrintDevice&) {
    PrintPages pages;
    pages.count = 1;
    pages.draw = [shared](PrintDevice& device, int) {
      DrawCard(device, *shared);
    };
    return pages;
  };
}

void PrintPocketCardCommand() {
  const std::string title = Files().FileTitle;
  // Built once, before the preview, so a print started from it shows the same channels even though
  // the layout runs again.
  std::vector<CardFace> faces = {
      BuildCardFace(CurrentDoc(), Side::kLeft, title),
      BuildCardFace(CurrentDoc(), Side::kRight, title)};
  PreviewAndPrint(PocketCardLayout(std::move(faces)), title);
}

}  // namespace corvane
