// The undo history: whole documents before and after each step, a bounded
// number of steps, the redo steps dropped by a new change, and the saved
// document recognised again; and the naming of the steps of CurrentDoc.
#include "document/undo_history.h"

#include <gtest/gtest.h>

#include <string>

#include "model/new_document.h"
#include "session/document_history.h"
#include "session/documents.h"
#include "session/session.h"

namespace corvane {
namespace {

// A new document whose image byte 0x100 is `mark` (a change of its own).
RadioDoc Doc(int mark) {
  RadioDoc doc;
  InitRadioDoc(doc);
  doc.Image()[0x100] = static_cast<std::uint8_t>(mark);
  return doc;
}

TEST(UndoHistory, UndoAndRedoGiveBackEachDocumentWhole) {
  UndoHistory history;
  history.Reset(Doc(0));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_TRUE(history.Record(Doc(1), "Merge"));
  EXPECT_TRUE(history.Record(Doc(2), "Settings"));
  EXPECT_FALSE(history.Record(Doc(2), "Nothing"));  // no change, no step
  EXPECT_EQ(history.UndoName(), "Settings");
  EXPECT_EQ(history.RedoName(), "");

  EXPECT_EQ(history.Undo(), Doc(1));
  EXPECT_EQ(history.UndoName(), "Merge");
  EXPECT_EQ(history.RedoName(), "Settings");
  EXPECT_EQ(history.Undo(), Doc(0));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Redo(), Doc(1));
  EXPECT_EQ(history.Redo(), Doc(2));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Present(), Doc(2));
}

TEST(UndoHistory, ANewChangeAfterAnUndoDropsTheRedoSteps) {
  UndoHistory history;
  history.Reset(Doc(0));
  history.Record(Doc(1), "one");
  history.Record(Doc(2), "two");
  history.Record(Doc(3), "three");
  history.Undo();
  history.Undo();
  ASSERT_EQ(history.RedoCount(), 2u);
  EXPECT_TRUE(history.Record(Doc(9), "nine"));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoCount(), 2u);
  EXPECT_EQ(history.Undo(), Doc(1));
  EXPECT_EQ(history.Undo(), Doc(0));
}

TEST(UndoHistory, KeepsTheLastHundredStepsAndDropsTheOldest) {
  UndoHistory history;
  history.Reset(Doc(0));
  for (int i = 1; i <= 101; ++i)
    history.Record(Doc(i), "step " + std::to_string(i));
  EXPECT_EQ(history.UndoCount(), UndoHistory::kDefaultCapacity);
  for (int i = 101; i >= 2; --i) {
    EXPECT_EQ(history.UndoName(), "step " + std::to_string(i));
    EXPECT_EQ(history.Undo(), Doc(i - 1)) << i;
  }
  // The first step went: the document before it is out of reach.
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Present(), Doc(1));
  EXPECT_EQ(history.RedoCount(), 100u);
}

TEST(UndoHistory, AChannelSummaryRebuiltAloneIsNoStep) {
  UndoHistory history;
  history.Reset(Doc(0));
  RadioDoc summarised = Doc(0);
  summarised.data()[kChannelSummaryOffset + 3] = 0x55;
  EXPECT_FALSE(history.Record(summarised, "Save"));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Present(), summarised);
  // The byte just past the summary table is content again.
  RadioDoc changed = summarised;
  changed.data()[kCloneImageOffset] ^= 0x01;
  EXPECT_TRUE(history.Record(changed, "Edit"));
  EXPECT_EQ(history.Undo(), summarised);
}

TEST(UndoHistory, RecognisesTheSavedDocumentApartFromItsSummary) {
  UndoHistory history;
  history.Reset(Doc(0));
  EXPECT_TRUE(history.IsSaved(Doc(0)));
  history.Record(Doc(1), "one");
  EXPECT_FALSE(history.IsSaved(Doc(1)));
  RadioDoc saved = Doc(1);
  saved.data()[kChannelSummaryOffset] = 0x01;  // Save rebuilt the summary
  history.MarkSaved(saved);
  EXPECT_TRUE(history.IsSaved(Doc(1)));
  EXPECT_FALSE(history.IsSaved(history.Undo()));
  EXPECT_TRUE(history.IsSaved(history.Redo()));
  // Reset forgets the steps and takes its document as the saved one.
  history.Reset(Doc(7));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_TRUE(history.IsSaved(Doc(7)));
  EXPECT_FALSE(history.IsSaved(Doc(1)));
}

TEST(UndoHistory, StepsDifferingOnlyByteForByteAreKeptApart) {
  // Two documents one bit apart in the last comment byte are two steps.
  UndoHistory history;
  RadioDoc a = Doc(0);
  history.Reset(a);
  RadioDoc b = a;
  b.data()[kRadioDocSize - 1] ^= 0x80;
  EXPECT_TRUE(history.Record(b, "last byte"));
  EXPECT_EQ(history.Undo(), a);
}

class DocumentHistoryTest : public ::testing::Test {
 protected:
  DocumentHistoryTest() {
    ResetSession();
    InitRadioDoc(CurrentDoc());
    ResetDocumentHistory();
  }
  void Change(int offset) { CurrentDoc().data()[offset] ^= 0x5A; }
};

TEST_F(DocumentHistoryTest, AStepIsNamedByItsCommandUnlessDescribed) {
  {
    ChangeScope scope("Merge");
    Change(kCloneImageOffset + 0x300);  // a direct write of the document
    EXPECT_TRUE(RecordChange());
  }
  EXPECT_EQ(DocumentHistory().UndoName(), "Merge");
  {
    ChangeScope scope("Memory Channels");
    DescribeChange("Edit Left Memory Channel 2");
    DescribeChange("Edit Left Memory Channel 2");
    Change(kCloneImageOffset + 0x301);
    RecordChange();
  }
  EXPECT_EQ(DocumentHistory().UndoName(), "Edit Left Memory Channel 2");
  {
    ChangeScope scope("Memory Channels");
    DescribeChange("Edit Left Memory Channel 2");
    DescribeChange("Delete Left Memory Channel 7");
    Change(kCloneImageOffset + 0x302);
    RecordChange();
  }
  EXPECT_EQ(DocumentHistory().UndoName(), "Memory Channels");
  EXPECT_EQ(DocumentHistory().UndoCount(), 3u);
}

TEST_F(DocumentHistoryTest, ADescriptionLastsOnlyUntilItsStepOrCommandEnds) {
  {
    ChangeScope scope("Memory Channels");
    DescribeChange("Clear Left Memory Channel 4");  // cancelled: no step
  }
  {
    ChangeScope scope("Edit Left VFO A");
    Change(kCloneImageOffset + 0x10);
    RecordChange();
  }
  EXPECT_EQ(DocumentHistory().UndoName(), "Edit Left VFO A");
  {
    ChangeScope scope("Memory Channels");
    DescribeChange("Clear Left Memory Channel 4");
    Change(kDocCommentOffset);
    RecordChange("Settings");  // the panel names its own step
    Change(kCloneImageOffset + 0x11);
    RecordChange();  // the description went with the step before
  }
  EXPECT_EQ(DocumentHistory().UndoName(), "Memory Channels");
  DocumentHistory().Undo();
  EXPECT_EQ(DocumentHistory().UndoName(), "Settings");
}

}  // namespace
}  // namespace corvane
