// The printed memory lists: the file line, then for each Side its banner,
// column header, dashes and one line per programmed channel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "document/radio_doc.h"
#include "model/side.h"
#include "model/tone_mode.h"
#include "printing/print_text.h"

namespace corvane {

// Column header over the channel lines, as English reads it; the columns of
// FormatPrintLine start under its titles.
inline constexpr const char* kPrintHeader =
    " # Rx      Tx     CTCSS   Pg S A/N      Comment";
inline constexpr int kPrintBannerWidth = 71;

// The column header in the operator's language: each title starts where its
// English one does and is cut to leave a space before the next column, so
// that the columns stay under their titles (kPrintHeader in English).
std::string PrintHeader();

// Pieces of a channel line, also used by the pocket card: the offset mark
// of a shift mode ("-", "+", "/" or a space), the transmit frequency of a
// separate-transmit channel within its 10 MHz ("7.520", else five spaces),
// the tone ("%3d.%01d" in Hz when it is used, else five spaces) and its
// mode ("ED", "E " or two spaces).
char OffsetMark(int shift_mode);
std::string TransmitText(const std::uint8_t* record);
std::string ToneText(const std::uint8_t* record);
const char* ToneModeText(ToneMode mode);

// The line of one channel of `side` (1..N), built column by column from its
// record, name and comment.
std::string FormatPrintLine(const RadioDoc& doc, Side side, int channel);

// "-----...-Left Memories-----..." or "...Right Memories...", 71 characters
// wide; the words in the operator's language end where the English ones do.
std::string PrintBanner(Side side);

// "Left Memories" or "Right Memories" in the operator's language.
std::string MemoriesTitle(Side side);

// Appends the lines of both memory lists of `doc` to `text`.
void AppendMemoryLists(PrintText& text, const RadioDoc& doc,
                       const std::string& file_title);

// Finishes `text`; when it was discarded on the way, shows "Out of memory"
// (no owner, caption Corvane, error icon) and returns nothing.
std::optional<PrintText> CompletePrintText(PrintText text);

// The whole printout of `doc`, or nothing when it did not fit (the message
// has been shown).
std::optional<PrintText> BuildPrintText(const RadioDoc& doc,
                                        const std::string& file_title);

}  // namespace corvane
