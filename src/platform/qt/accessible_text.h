// The text of a control as a screen reader reads it: split into pieces by
// character, word, sentence or line, and the piece at, before or after any
// offset from 0 to the length. Each query splits the text once and answers
// from the pieces, so none can loop.
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

namespace corvane {

// Where the pieces of `text` start for `boundary`, in increasing order: the
// first is 0, each one is below text.size(). Character pieces are grapheme
// clusters; a word piece runs from a word's start to the next word's start
// (the word with what follows it); a sentence piece likewise; line,
// paragraph and no boundary give the whole text (one line). Empty for an
// empty text.
std::vector<int> SegmentStarts(const QString& text,
                               QAccessible::TextBoundaryType boundary);

struct TextPiece {
  QString text;
  int start = -1;
  int end = -1;
};

// The piece `step` pieces away from the one holding `offset` (0: that
// piece; -1 the one before; 1 the one after). -1 as the offset means the
// end of the text. At the end of the text the caret is past the last
// character but still in the last word, sentence or line. Without such a
// piece the text is empty and both ends are where it would be (0 or the
// length); for an offset outside the text both ends are -1.
TextPiece PieceOfText(const QString& text, int offset,
                      QAccessible::TextBoundaryType boundary, int step);

// The same piece as a text interface returns it: its text, its ends in
// `start_offset` and `end_offset`.
QString AnswerPiece(const QString& text, int offset,
                    QAccessible::TextBoundaryType boundary, int step,
                    int* start_offset, int* end_offset);

// The characters from `start_offset` to `end_offset` (-1 or past the end:
// to the end), kept within the text.
QString TextBetween(const QString& text, int start_offset, int end_offset);

// The attribute run at `offset`: none over the whole text.
void WholeTextRun(const QString& text, int offset, int* start_offset,
                  int* end_offset);

}  // namespace corvane
