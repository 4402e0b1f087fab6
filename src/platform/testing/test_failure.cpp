/*
 * Reports through GoogleTest, with a prefix that marks the failure as the scripted backend's.
 */
#include "platform/testing/test_failure.h"

#include <gtest/gtest.h>

namespace corvane {

void FailScripted(const std::string& what) {
  ADD_FAILURE() << "scripted ui: " << what;
}

}  // namespace corvane
