// Small helpers for the radio data file tests: a scratch directory that is
// removed afterwards, whole-file reads and writes, and valid file contents.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "platform/testing/scratch_folder.h"

namespace corvane {
namespace testfiles {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory under the test temporary directory, removed with all
// its content when the object goes.
class TempDir : public ScratchFolder {
 public:
  TempDir() : ScratchFolder("corvane-doc") {}
};

using corvane::ReadFileBytes;
using corvane::WriteFileBytes;
Bytes DocBytes(const RadioDoc& doc);

// Runs `body` with the rights of an ordinary user and returns its result:
// directly when the tests run as one, else in a child process that gives up
// root first (root may write where a user may not). The child ends without
// running destructors; -1 tells that it could not be run as such a user.
int RunAsOrdinaryUser(const std::function<int()>& body);

// A document with every byte set from a fixed pseudo-random sequence except
// the header fields a valid file must carry.
RadioDoc PatternDoc(std::uint32_t seed);

}  // namespace testfiles
}  // namespace corvane
