/*
 * Exercises a queue that ties line errors to positions in the received byte stream. Add files an
 * error under a byte number, and Release moves the reading position forward. An error comes due
 * once its byte is reached; TakePending then hands it over and clears it, while TakeEvent reports
 * it once.
 */
#include "platform/posix/line_error_queue.h"

#include <gtest/gtest.h>

#include "platform/serial_driver.h"

namespace corvane {
namespace {

TEST(LineErrorQueue, AnErrorWaitsUntilItsByteIsRead) {
  LineErrorQueue errors;
  errors.Add(1, kLineFraming);  // the first byte came damaged
  EXPECT_EQ(errors.TakePending(), 0);
  EXPECT_FALSE(errors.TakeEvent());

  EXPECT_TRUE(errors.Release(1));  // the reader took it
  EXPECT_TRUE(errors.TakeEvent());
  EXPECT_FALSE(errors.TakeEvent());
  EXPECT_EQ(errors.TakePending(), kLineFraming);
  EXPECT_EQ(errors.TakePending(), 0);
}

TEST(LineErrorQueue, ErrorsComeDueInTheOrderOfTheirBytes) {
  LineErrorQueue errors;
  errors.Add(3, kLineFraming);
  errors.Add(10, kLineOverrun);
  // Two bytes read leave the error at byte 3 waiting. Release(9) passes 3 but not 10, so framing
  // comes due alone.
  EXPECT_FALSE(errors.Release(2));
  EXPECT_EQ(errors.TakePending(), 0);
  EXPECT_TRUE(errors.Release(9));
  EXPECT_EQ(errors.TakePending(), kLineFraming);
  EXPECT_TRUE(errors.Release(12));
  EXPECT_EQ(errors.TakePending(), kLineOverrun);
}

TEST(LineErrorQueue, AnErrorOfBytesAlreadyReadIsPendingAtOnce) {
  LineErrorQueue errors;
  errors.Release(5);
  const unsigned long before = errors.released();
  errors.Add(5, kLineOverrun);  // nothing waited when it happened
  // Add itself has to change released() here, because no Release follows it.
  EXPECT_NE(errors.released(), before);
  EXPECT_EQ(errors.TakePending(), kLineOverrun);
}

TEST(LineErrorQueue, DiscardedBytesTakeTheirErrorsAlong) {
  LineErrorQueue errors;
  errors.Add(2, kLineFraming);
  errors.Add(8, kLineParity);
  errors.Discard(4);  // the receive queue was flushed up to byte 4
  EXPECT_FALSE(errors.TakeEvent());
  EXPECT_EQ(errors.TakePending(), 0);
  errors.Release(8);
  EXPECT_EQ(errors.TakePending(), kLineParity);
}

}  // namespace
}  // namespace corvane
