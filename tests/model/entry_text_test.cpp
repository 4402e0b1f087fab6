// EntryText: a per-channel document text read up to its NUL, never past the
// room of its entry.
#include "model/entry_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(EntryText, StopsAtTheNulOrAtTheRoom) {
  const char entry[9] = {'R', 'E', 'P', '\0', 'X', 'Y', 'Z', 'W', 'V'};
  EXPECT_EQ(EntryText(entry, 9), "REP");
  const char full[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
  EXPECT_EQ(EntryText(full, 9), "ABCDEFGHI");  // no NUL: the room ends it
  EXPECT_EQ(EntryText(full, 4), "ABCD");
}

TEST(EntryText, NoEntryOrNoRoomIsEmpty) {
  const char entry[] = "NAME";
  EXPECT_EQ(EntryText(nullptr, 9), "");
  EXPECT_EQ(EntryText(entry, 0), "");
  EXPECT_EQ(EntryText(entry, -1), "");
}

}  // namespace
}  // namespace corvane
