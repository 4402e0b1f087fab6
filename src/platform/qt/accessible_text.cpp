/*
 * Answers offset queries about a text from a sorted list of piece starts, built afresh on each
 * call with no state kept. AnswerPiece goes through PieceOfText, which takes the list from
 * SegmentStarts, and that walks Qt's boundary finder for characters, words and sentences. Offsets
 * count QString's UTF-16 units, so one character piece can span several.
 */
#include "platform/qt/accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace corvane {
namespace {

// Positions where `type` pieces start, walking the finder forward once. A
// finder that stops moving ends the walk: no query can loop.
std::vector<int> FinderStarts(const QString& text,
                              QTextBoundaryFinder::BoundaryType type,
                              bool words_only) {
  std::vector<int> starts{0};
  QTextBoundaryFinder finder(type, text);
  finder.toStart();
  int previous = 0;
  for (qsizetype steps = 0; steps <= text.size(); ++steps) {
    const qsizetype next = finder.toNextBoundary();
    // The finder returns -1 when it has no further boundary; the end of the text is a boundary
    // too, but no piece starts there.
    if (next <= previous || next >= text.size()) break;
    previous = static_cast<int>(next);
    // Word boundaries include word ends: "one two" stops at 3 and 4, and only 4 is kept.
    if (!words_only ||
        finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
      starts.push_back(previous);
  }
  return starts;
}

}  // namespace

std::vector<int> SegmentStarts(const QString& text,
                               QAccessible::TextBoundaryType boundary) {
  if (text.isEmpty()) return {};
  switch (boundary) {
    case QAccessible::CharBoundary:
      return FinderStarts(text, QTextBoundaryFinder::Grapheme, false);
    case QAccessible::WordBoundary:
      return FinderStarts(text, QTextBoundaryFinder::Word, true);
    case QAccessible::SentenceBoundary:
      return FinderStarts(text, QTextBoundaryFinder::Sentence, false);
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      break;
  }
  return {0};
}

TextPiece PieceOfText(const QString& text, int offset,
                      QAccessible::TextBoundaryType boundary, int step) {
  TextPiece piece;
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) return piece;
  const std::vector<int> starts = SegmentStarts(text, boundary);
  const int count = static_cast<int>(starts.size());
  // The last start not above the offset holds it: with starts 0 and 4, offset 3 gives index 0 and
  // offset 5 gives 1.
  int index =
      static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) -
                       starts.begin()) -
      1;
  // For characters the end counts as one past the last piece: in "abc" at offset 3, step 0 finds
  // nothing and step -1 finds "c".
  if (offset == length)
    index = boundary == QAccessible::CharBoundary ? count : count - 1;
  const int target = index + step;
  if (target < 0 || target >= count) {
    // An empty text also ends here, with both ends 0.
    piece.start = piece.end = target < 0 ? 0 : length;
    return piece;
  }
  piece.start = starts[target];
  piece.end = target + 1 < count ? starts[target + 1] : length;
  piece.text = text.mid(piece.start, piece.end - piece.start);
  return piece;
}

QString AnswerPiece(const QString& text, int offset,
                    QAccessible::TextBoundaryType boundary, int step,
                    int* start_offset, int* end_offset) {
  const TextPiece piece = PieceOfText(text, offset, boundary, step);
  *start_offset = piece.start;
  *end_offset = piece.end;
  return piece.text;
}

QString TextBetween(const QString& text, int start_offset, int end_offset) {
  if (end_offset < 0 || end_offset > text.size())
    end_offset = static_cast<int>(text.size());
  // The end is settled first because clamp needs its upper bound to be at least 0; a start beyond
  // it gives an empty text.
  start_offset = std::clamp(start_offset, 0, end_offset);
  return text.mid(start_offset, end_offset - start_offset);
}

void WholeTextRun(const QString& text, int offset, int* start_offset,
                  int* end_offset) {
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) {
    *start_offset = *end_offset = -1;
    return;
  }
  *start_offset = 0;
  *end_offset = length;
}

}  // namespace corvane
