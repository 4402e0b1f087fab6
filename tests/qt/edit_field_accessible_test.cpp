// The accessible text of edit fields, asked as a screen reader asks it: by
// character, word, sentence and line at every offset of a few texts, with
// the caret, the selection and edits, each query under a watchdog.
#include "platform/qt/edit_field_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "qt_test_support.h"

namespace corvane {
namespace {

using Boundary = QAccessible::TextBoundaryType;

// The every-offset test loops over this list, so a boundary left out here gets no consistency
// check. The last three matter even in a single-line field, because a caller may ask for them and
// must still get a piece with valid ends.
constexpr Boundary kBoundaries[] = {
    QAccessible::CharBoundary,     QAccessible::WordBoundary,
    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
    QAccessible::LineBoundary,     QAccessible::NoBoundary,
};

// A stretch of text with its offsets, half-open: start is the first offset inside and end the
// first one past it. Offsets count UTF-16 units as QString does, so an "e" followed by a combining
// accent is one character spanning 0 to 2.
struct Piece {
  QString text;
  int start;
  int end;
  bool operator==(const Piece& other) const {
    return text == other.text && start == other.start && end == other.end;
  }
};

// googletest finds this through the namespace of Piece and prints a failed comparison as "def" [4,
// 7) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Piece& piece) {
  return out << '"' << piece.text.toStdString() << "\" [" << piece.start << ", "
             << piece.end << ')';
}

// Returns null when the widget has no accessible interface or that interface offers no text. Qt
// keeps the interface in its own cache, so callers must not delete the result.
QAccessibleTextInterface* TextOf(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface != nullptr ? iface->textInterface() : nullptr;
}

enum class Query { kBefore, kAt, kAfter };

// Puts the three query methods behind one signature so that tests can compare a whole Piece at
// once. The ends start at -2, a value no expected answer contains: -1 means no piece and 0 upwards
// is a real offset, so a query that leaves its out-parameters unwritten fails the comparison.
Piece Ask(QAccessibleTextInterface* text, Query query, int offset,
          Boundary boundary) {
  // Lives until the function returns and so spans whichever query the switch makes.
  Watchdog watchdog(5, "an accessible text query");
  Piece piece{QString(), -2, -2};
  switch (query) {
    case Query::kBefore:
      piece.text =
          text->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
      break;
    case Query::kAt:
      piece.text =
          text->textAtOffset(offset, boundary, &piece.start, &piece.end);
      break;
    case Query::kAfter:
      piece.text =
          text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
      break;
  }
  return piece;
}

class EditFieldAccessibleTest : public ::testing::Test {
 protected:
  // A QWidget cannot be created before the application object, so TestUi() comes ahead of the
  // field. googletest builds a new fixture for each test, which means no text, selection or
  // read-only state carries over.
  void SetUp() override {
    TestUi();
    edit_ = std::make_unique<QLineEdit>();
    edit_->setAccessibleName(QStringLiteral("Comment"));
  }
  QAccessibleTextInterface* Text() { return TextOf(edit_.get()); }

  std::unique_ptr<QLineEdit> edit_;
};

TEST_F(EditFieldAccessibleTest, EveryEditFieldGetsTheProgramsInterface) {
  QAccessibleInterface* iface =
      QAccessible::queryAccessibleInterface(edit_.get());
  ASSERT_NE(iface, nullptr);
  // Qt's stock line edit interface also offers text and the same role; only the cast tells the
  // program's own class from it.
  EXPECT_NE(dynamic_cast<EditFieldAccessible*>(iface), nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_NE(iface->editableTextInterface(), nullptr);

  // The edit field of a combo box too.
  QComboBox combo;
  // A combo box has no line edit until it is editable; lineEdit() would return null before this
  // call.
  combo.setEditable(true);
  EXPECT_NE(dynamic_cast<EditFieldAccessible*>(
                QAccessible::queryAccessibleInterface(combo.lineEdit())),
            nullptr);
}

// The queries that hung: a word at the end of the text, from every side.
TEST_F(EditFieldAccessibleTest, WordAtTheEndOfTheTextReturns) {
  edit_->setText(QStringLiteral("abc def"));
  // Offset 7 is the caret position behind the last character, where no word starts. The query
  // answers with the word that ends there.
  EXPECT_EQ(Ask(Text(), Query::kAt, 7, QAccessible::WordBoundary),
            (Piece{QStringLiteral("def"), 4, 7}));
  // "Before" means before the piece found at the offset, not before the offset itself: the piece
  // at 7 is [4, 7), so its neighbour is "abc ".
  EXPECT_EQ(Ask(Text(), Query::kBefore, 7, QAccessible::WordBoundary),
            (Piece{QStringLiteral("abc "), 0, 4}));
  // Still a valid position, so the answer is an empty piece at 7 and not the -1 pair given outside
  // the text.
  EXPECT_EQ(Ask(Text(), Query::kAfter, 7, QAccessible::WordBoundary),
            (Piece{QString(), 7, 7}));
  // -1 is the end of the text.
  EXPECT_EQ(Ask(Text(), Query::kAt, -1, QAccessible::WordBoundary),
            (Piece{QStringLiteral("def"), 4, 7}));
  EXPECT_EQ(Ask(Text(), Query::kAt, 7, QAccessible::SentenceBoundary),
            (Piece{QStringLiteral("abc def"), 0, 7}));
  // Characters differ from words here: none lies at offset 7, so the piece is empty and the one
  // before it is the "f" at [6, 7).
  EXPECT_EQ(Ask(Text(), Query::kAt, 7, QAccessible::CharBoundary),
            (Piece{QString(), 7, 7}));
  EXPECT_EQ(Ask(Text(), Query::kBefore, 7, QAccessible::CharBoundary),
            (Piece{QStringLiteral("f"), 6, 7}));
}

struct ExpectedPieces {
  const char16_t* text;
  Boundary boundary;
  std::vector<Piece> pieces;  // in order, covering the text
};

// The base fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in Test a second time.
class EditFieldPiecesTest
    : public EditFieldAccessibleTest,
      public ::testing::WithParamInterface<ExpectedPieces> {};

// What the caret keys step over is what is read: a word with the spaces
// after it, a frequency as one word, accented letters as one character.
TEST_P(EditFieldPiecesTest, TextSplitsIntoThesePieces) {
  const ExpectedPieces& expected = GetParam();
  edit_->setText(QString::fromUtf16(expected.text));
  std::vector<Piece> pieces;
  // Each query starts where the previous piece ended. For "  two  words " the offsets asked are 0,
  // 2 and 7, and the piece ending at 13 stops the loop.
  for (int offset = 0; offset < Text()->characterCount();) {
    Piece piece = Ask(Text(), Query::kAt, offset, expected.boundary);
    pieces.push_back(piece);
    // Guarantees progress. A piece ending at or before its offset would repeat the loop forever,
    // which the watchdog inside a single Ask would not notice.
    ASSERT_GT(piece.end, offset);
    offset = piece.end;
  }
  EXPECT_EQ(pieces, expected.pieces);
}

// Leading spaces have no word to belong to and form a piece of their own. In the last case the
// first accented letter is two units, [0, 2), and the second is precomposed and takes one, [3, 4).
INSTANTIATE_TEST_SUITE_P(
    Texts, EditFieldPiecesTest,
    ::testing::Values(
        ExpectedPieces{u"abc def",
                       QAccessible::WordBoundary,
                       {{"abc ", 0, 4}, {"def", 4, 7}}},
        ExpectedPieces{
            u"146.525", QAccessible::WordBoundary, {{"146.525", 0, 7}}},
        ExpectedPieces{u"  two  words ",
                       QAccessible::WordBoundary,
                       {{"  ", 0, 2}, {"two  ", 2, 7}, {"words ", 7, 13}}},
        ExpectedPieces{u"Hi there. Bye now.",
                       QAccessible::SentenceBoundary,
                       {{"Hi there. ", 0, 10}, {"Bye now.", 10, 18}}},
        ExpectedPieces{u"Hi there. Bye now.",
                       QAccessible::LineBoundary,
                       {{"Hi there. Bye now.", 0, 18}}},
        ExpectedPieces{u"e\u0301t\u00E9",
                       QAccessible::CharBoundary,
                       {{QString::fromUtf16(u"e\u0301"), 0, 2},
                        {"t", 2, 3},
                        {QString::fromUtf16(u"\u00E9"), 3, 4}}}));

class EditFieldEveryOffsetTest
    : public EditFieldAccessibleTest,
      public ::testing::WithParamInterface<const char16_t*> {};

// At every offset 0..length and every boundary: the piece at the offset
// holds it and is the text between its ends; the pieces before and after
// are its neighbours; nothing is ever out of the text.
TEST_P(EditFieldEveryOffsetTest, PiecesAreConsistentAtEveryOffset) {
  const QString text = QString::fromUtf16(GetParam());
  edit_->setText(text);
  QAccessibleTextInterface* iface = Text();
  const int length = static_cast<int>(text.size());
  ASSERT_EQ(iface->characterCount(), length);
  for (Boundary boundary : kBoundaries) {
    // Runs up to and including length, since the caret can stand behind the last character.
    for (int offset = 0; offset <= length; ++offset) {
      SCOPED_TRACE(testing::Message()
                   << "boundary " << boundary << " offset " << offset);
      const Piece at = Ask(iface, Query::kAt, offset, boundary);
      // These three are fatal because the checks below cut the expected text and choose their
      // branch from these ends.
      ASSERT_GE(at.start, 0);
      ASSERT_LE(at.start, at.end);
      ASSERT_LE(at.end, length);
      EXPECT_EQ(at.text, text.mid(at.start, at.end - at.start));
      // An empty text has only offset 0 and no neighbours to compare. The checks outside the text
      // further down still run for it.
      if (length == 0) {
        EXPECT_EQ(at, (Piece{QString(), 0, 0}));
        continue;
      }
      if (offset < length) {
        EXPECT_LE(at.start, offset);
        EXPECT_GT(at.end, offset);
      } else if (boundary == QAccessible::CharBoundary) {
        EXPECT_EQ(at, (Piece{QString(), length, length}));
      } else {
        // Every boundary but the character one falls back to the last piece: "abc def" at 7 gives
        // the word [4, 7), which must not be empty.
        EXPECT_EQ(at.end, length);
        EXPECT_LT(at.start, length);
      }

      const Piece before = Ask(iface, Query::kBefore, offset, boundary);
      EXPECT_EQ(before.text, text.mid(before.start, before.end - before.start));
      // Neighbours must touch without gap or overlap. For words in "abc def" at offset 5, the
      // piece is [4, 7), the one before is [0, 4), and the one after is empty at 7.
      if (at.start > 0) {
        EXPECT_EQ(before.end, at.start);
        EXPECT_LT(before.start, before.end);
      } else {
        EXPECT_EQ(before, (Piece{QString(), 0, 0}));
      }

      const Piece after = Ask(iface, Query::kAfter, offset, boundary);
      EXPECT_EQ(after.text, text.mid(after.start, after.end - after.start));
      if (at.end < length) {
        EXPECT_EQ(after.start, at.end);
        EXPECT_GT(after.end, after.start);
      } else {
        EXPECT_EQ(after, (Piece{QString(), length, length}));
      }

      // A plain field has no formatting, so every offset reports the same single run, from 0 to
      // length, with an empty attribute string.
      int attr_start = -2, attr_end = -2;
      {
        Watchdog watchdog(5, "the attributes query");
        EXPECT_TRUE(
            iface->attributes(offset, &attr_start, &attr_end).isEmpty());
      }
      EXPECT_EQ(attr_start, 0);
      EXPECT_EQ(attr_end, length);
    }
    // Outside the text there is no piece.
    for (int offset : {-2, length + 1}) {
      EXPECT_EQ(Ask(iface, Query::kAt, offset, boundary),
                (Piece{QString(), -1, -1}));
      EXPECT_EQ(Ask(iface, Query::kAfter, offset, boundary),
                (Piece{QString(), -1, -1}));
    }
  }
}

// The empty string reaches the length == 0 branch. The decomposed accent puts offset 1 in the
// middle of a character, where the piece has to start before the offset asked.
INSTANTIATE_TEST_SUITE_P(Texts, EditFieldEveryOffsetTest,
                         ::testing::Values(u"", u"a", u" ", u"abc def",
                                           u"146.525", u"  two  words ",
                                           u"QSY{ 9.5 MHz, ok? Yes!",
                                           u"e\u0301t\u00E9 \u00DCber"));

// Focus selects the whole field: the selection is read with its last
// character ("146.525 selected", not "146.52").
TEST_F(EditFieldAccessibleTest, SelectionAndCaretAreTheFields) {
  edit_->setText(QStringLiteral("146.525"));
  edit_->selectAll();
  QAccessibleTextInterface* iface = Text();
  ASSERT_EQ(iface->selectionCount(), 1);
  int start = -2, end = -2;
  iface->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(iface->text(start, end), QStringLiteral("146.525"));
  // Selecting everything leaves the caret at the end of the selection.
  EXPECT_EQ(iface->cursorPosition(), 7);

  iface->setSelection(0, 4, 7);
  EXPECT_EQ(edit_->selectedText(), QStringLiteral("525"));
  iface->removeSelection(0);
  EXPECT_EQ(iface->selectionCount(), 0);
  // With nothing selected only equality of the ends is required, not a particular offset.
  iface->selection(0, &start, &end);
  EXPECT_EQ(start, end);

  iface->setCursorPosition(3);
  EXPECT_EQ(edit_->cursorPosition(), 3);
  iface->setCursorPosition(99);  // past the end: at the end
  EXPECT_EQ(edit_->cursorPosition(), 7);
  iface->addSelection(0, 3);
  EXPECT_EQ(edit_->selectedText(), QStringLiteral("146"));
}

TEST_F(EditFieldAccessibleTest, NameIsTheFieldsAndValueItsText) {
  edit_->setText(QStringLiteral("abc def"));
  QAccessibleInterface* iface =
      QAccessible::queryAccessibleInterface(edit_.get());
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Comment"));
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("abc def"));
  EXPECT_TRUE(iface->state().editable);
  EXPECT_FALSE(iface->state().readOnly);
  // The same interface pointer is asked again, so its state has to be read from the field at each
  // call.
  edit_->setReadOnly(true);
  EXPECT_FALSE(iface->state().editable);
  EXPECT_TRUE(iface->state().readOnly);
}

// Edits through the interface are edits as typed: the limit holds, the
// field reports them, a read-only field refuses them.
TEST_F(EditFieldAccessibleTest, EditsGoThroughTheFieldAsTyping) {
  edit_->setMaxLength(8);
  edit_->setText(QStringLiteral("abc def"));
  int edits = 0;
  // QLineEdit emits textEdited for user edits but not for setText(), so the counter shows that a
  // change took the typing path.
  QObject::connect(edit_.get(), &QLineEdit::textEdited, [&edits] { ++edits; });
  QAccessibleEditableTextInterface* editable =
      QAccessible::queryAccessibleInterface(edit_.get())
          ->editableTextInterface();
  // Replacing "def" leaves "abc ", four characters, so only four of the six new ones fit the limit
  // of 8 and "kl" is dropped.
  editable->replaceText(4, 7, QStringLiteral("ghijkl"));
  EXPECT_EQ(edit_->text(), QStringLiteral("abc ghij"));
  editable->deleteText(0, 4);
  EXPECT_EQ(edit_->text(), QStringLiteral("ghij"));
  editable->insertText(0, QStringLiteral("x"));
  EXPECT_EQ(edit_->text(), QStringLiteral("xghij"));
  editable->replaceText(2, 2, QString());  // nothing to replace
  EXPECT_EQ(edit_->text(), QStringLiteral("xghij"));
  // One report each for the replacement, the deletion and the insertion. A replacement counts once
  // although it removes and inserts, and the empty one counts not at all.
  EXPECT_EQ(edits, 3);

  edit_->setReadOnly(true);
  editable->insertText(0, QStringLiteral("y"));
  EXPECT_EQ(edit_->text(), QStringLiteral("xghij"));
}

TEST_F(EditFieldAccessibleTest, CharacterGeometryFollowsTheText) {
  edit_->setText(QStringLiteral("146.525"));
  edit_->resize(200, 30);
  edit_->show();
  // Geometry is read only after the shown field has had its events processed.
  Settle();
  QAccessibleTextInterface* iface = Text();
  const QRect first = iface->characterRect(0);
  const QRect third = iface->characterRect(2);
  EXPECT_FALSE(first.isEmpty());
  EXPECT_GT(third.left(), first.left());
  // Offset 7 is a caret position without a character, so it has no rectangle.
  EXPECT_TRUE(iface->characterRect(7).isNull());
  // Both directions use screen coordinates: a point one pixel inside the first character's
  // rectangle must map back to offset 0, and a point left of the field, converted with
  // mapToGlobal, to -1.
  EXPECT_EQ(iface->offsetAtPoint(QPoint(first.left() + 1, first.center().y())),
            0);
  EXPECT_EQ(iface->offsetAtPoint(edit_->mapToGlobal(QPoint(-50, 5))), -1);
}

}  // namespace
}  // namespace corvane
