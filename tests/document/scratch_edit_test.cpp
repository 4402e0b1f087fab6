// The edit-on-a-copy pattern: only OK with a real change commits.
#include "session/scratch_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "rdf_test_files.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace {

using testfiles::PatternDoc;

constexpr int kEditedByte = 4000;

// The current and scratch documents start with different patterns, so an editor handed the stale
// scratch content instead of a fresh copy is noticed.
class ScratchEditTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetSession();
    CurrentDoc() = PatternDoc(11);
    ScratchDoc() = PatternDoc(12);  // stale content from an earlier command
  }
};

struct EditCase {
  const char* name;
  int result;      // what the editor returns
  bool change;     // whether it changes a byte
  bool committed;  // expected
};

const EditCase kEditCases[] = {
    {"OkWithChange", 0, true, true},
    {"OkWithoutChange", 0, false, false},
    {"CancelWithChange", -1, true, false},
    {"CancelWithoutChange", -1, false, false},
    {"OtherResultWithChange", 1, true, false},
};

TEST_F(ScratchEditTest, CommitsOnlyOkWithAChange) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp once for the whole test; running it again gives each case fresh
    // documents and a cleared modified flag.
    SetUp();
    const RadioDoc before = CurrentDoc();
    int hook_runs = 0;

    const int result = ScratchEdit(
        [&](RadioDoc& doc) {
          EXPECT_EQ(&doc, &ScratchDoc());
          EXPECT_TRUE(doc == CurrentDoc());  // the editor works on a copy
          // XOR with 0xFF flips all eight bits, so the byte differs whatever the pattern put
          // there.
          if (c.change) doc.bytes[kEditedByte] ^= 0xFF;
          return c.result;
        },
        [&](RadioDoc& doc) {
          ++hook_runs;
          EXPECT_EQ(&doc, &ScratchDoc());
        });

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Files().ModifiedFlag, c.committed);
    // The hook belongs to a commit: it must not run for a cancelled or unchanged edit.
    EXPECT_EQ(hook_runs, c.committed ? 1 : 0);
    if (c.committed) {
      EXPECT_EQ(CurrentDoc().bytes[kEditedByte],
                static_cast<std::uint8_t>(before.bytes[kEditedByte] ^ 0xFF));
      EXPECT_TRUE(CurrentDoc() == ScratchDoc());
    } else {
      EXPECT_TRUE(CurrentDoc() == before);
    }
  }
}

// The hook gets the scratch document before it is copied back, so byte 4001, which only the hook
// writes, still reaches the current document.
TEST_F(ScratchEditTest, WhatTheHookChangesIsCommittedToo) {
  ScratchEdit(
      [](RadioDoc& doc) {
        doc.bytes[kEditedByte] ^= 0x01;
        return 0;
      },
      [](RadioDoc& doc) { doc.bytes[kEditedByte + 1] = 0xAB; });
  EXPECT_EQ(CurrentDoc().bytes[kEditedByte + 1], 0xAB);
  EXPECT_TRUE(Files().ModifiedFlag);
}

TEST_F(ScratchEditTest, WorksWithoutAHookAndKeepsAnEarlierModification) {
  // Set by hand to stand for an earlier command's change; the first edit below returns 0 without
  // changing anything and must leave it set.
  Files().ModifiedFlag = true;
  const RadioDoc before = CurrentDoc();
  EXPECT_EQ(ScratchEdit([](RadioDoc&) { return 0; }), 0);
  EXPECT_TRUE(CurrentDoc() == before);
  EXPECT_TRUE(Files().ModifiedFlag);  // no change does not clear it

  EXPECT_EQ(ScratchEdit([](RadioDoc& doc) {
              doc.bytes[0] = 'X';
              return 0;
            }),
            0);
  EXPECT_EQ(CurrentDoc().bytes[0], 'X');
}

}  // namespace
}  // namespace corvane
