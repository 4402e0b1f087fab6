#include "cli/exit_status.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Scripts rely on these: each kind of failure has its own status, whatever
// its message says.
TEST(ExitStatus, EachKindOfFailureHasItsStatus) {
  const struct {
    FailureKind failure;
    int status;
  } cases[] = {
      {FailureKind::kNone, 0},        {FailureKind::kFile, 2},
      {FailureKind::kNoTemplate, 2},  {FailureKind::kPort, 3},
      {FailureKind::kTransfer, 4},    {FailureKind::kCancelled, 4},
      {FailureKind::kOutOfMemory, 4},
  };
  for (const auto& c : cases) {
    Outcome outcome =
        Outcome::Failed(c.failure, {"Any words", {}, "Any", Icon::kError});
    EXPECT_EQ(ExitStatusFor(outcome), c.status) << static_cast<int>(c.failure);
    outcome.message = {};
    EXPECT_EQ(ExitStatusFor(outcome), c.status) << static_cast<int>(c.failure);
  }
}

}  // namespace
}  // namespace corvane
