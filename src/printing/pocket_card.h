// The pocket channel card: a card of credit-card size (85.6 x 54 mm) that
// folds over, the programmed channels of the Left Side on one half and of
// the Right Side on the other, one short line per channel (label, name or
// comment, receive frequency, shift or transmit, tone) in a small
// fixed-pitch font, with cut marks around the card and fold marks between
// its halves. Printed and previewed through the same job as the memory
// lists.
#pragma once

#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/side.h"
#include "printing/page_loop.h"

namespace corvane {

inline constexpr double kCardWidthMm = 85.6;  // one half of the card
inline constexpr double kCardHeightMm = 54.0;
inline constexpr double kCardPaddingMm = 2.0;  // inside each edge of a half
// The card stands this far in from the half-inch margin, so that its cut
// marks fit between them.
inline constexpr double kCardMarkRoomMm = 6.0;
inline constexpr double kCardMarkGapMm = 1.0;  // between a mark and the card
inline constexpr double kCardMarkLengthMm = 5.0;
// The font is the largest of these sizes at which both halves hold all
// their channels; a half that does not fit at the smallest is cut short.
inline constexpr double kCardLargestPoints = 7.0;
inline constexpr double kCardSmallestPoints = 5.0;
inline constexpr double kCardPointStep = 0.5;
// Characters of a channel line, and between two columns of them.
inline constexpr int kCardLineChars = 36;
inline constexpr int kCardColumnGapChars = 2;

// The line of one channel on the card: "%2.2s %-8.8s %-8s %-7s %s" with the
// label, the name (A/N mode) or else the comment, the receive frequency,
// the shift ("-0.600", "+5.000") or "/" and the transmit frequency within
// its 10 MHz, and the tone with its mode (" 88.5ED"); trailing spaces cut.
std::string CardLine(const RadioDoc& doc, Side side, int channel);

// One half of the card: its title and a line per programmed channel of the
// Side, in channel order.
struct CardFace {
  std::string title;
  std::vector<std::string> lines;
};
CardFace BuildCardFace(const RadioDoc& doc, Side side,
                       const std::string& file_title);

// The last line of a half that does not hold all its channels.
std::string LeftOutLine(int channels);

// The card as a one-page printout: the Left half, then the Right.
PrintLayout PocketCardLayout(std::vector<CardFace> faces);

void PrintPocketCardCommand();  // File > Print Pocket Card...

}  // namespace corvane
