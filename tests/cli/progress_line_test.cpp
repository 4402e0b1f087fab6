/*
 * Checks the progress line's text: the bar has 20 cells, so 50% fills ten, seconds are rounded to
 * one decimal, and 140% is shown as 100%.
 */
#include "cli/progress_line.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ProgressLine, BarFollowsThePercentage) {
  EXPECT_EQ(ProgressLine(0, 0, 3869, 0.04),
            "[                    ]   0%  0/3869 bytes  0.0 s");
  EXPECT_EQ(ProgressLine(50, 1935, 3869, 2.26),
            "[##########          ]  50%  1935/3869 bytes  2.3 s");
  EXPECT_EQ(ProgressLine(100, 3869, 3869, 4.44),
            "[####################] 100%  3869/3869 bytes  4.4 s");
  EXPECT_EQ(ProgressLine(140, 3869, 3869, 1), ProgressLine(100, 3869, 3869, 1));
}

}  // namespace
}  // namespace corvane
