/*
 * Makes repeatable document contents for file tests and runs a test body without root's rights.
 * PatternDoc fills a document from a seed and then writes its header fields; DocBytes turns a
 * document into the plain byte vector used for file contents.
 */
#include "rdf_test_files.h"

#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "document/bytes.h"
#include "document/rdf_file.h"

namespace corvane {
namespace testfiles {
namespace {}  // namespace

Bytes DocBytes(const RadioDoc& doc) {
  return Bytes(doc.bytes.begin(), doc.bytes.end());
}

int RunAsOrdinaryUser(const std::function<int()>& body) {
  if (::geteuid() != 0) return body();
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Groups and group id go first, since changing them needs the root rights that seteuid gives
    // up.
    if (::setgroups(0, nullptr) != 0 || ::setegid(kNobody) != 0 ||
        ::seteuid(kNobody) != 0) {
      ::_exit(255);
    }
    ::_exit(body() & 0x7F);
  }
  int status = 0;
  // The child masks the body's result to 0 to 127, so a returned result cannot be mistaken for the
  // 255 of a failed drop of rights.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) == 255) {
    return -1;
  }
  return WEXITSTATUS(status);
}

RadioDoc PatternDoc(std::uint32_t seed) {
  RadioDoc doc;
  std::uint32_t state = seed;
  for (std::uint8_t& byte : doc.bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  // Written after the fill, which would otherwise overwrite these fields.
  std::memcpy(doc.data() + kRdfSignatureOffset, kRdfSignature, 4);
  std::memcpy(doc.data() + kRdfRadioTypeOffset, kRdfRadioType, 4);
  WriteLe32(doc.data() + kRdfDocSizeOffset, kRadioDocSize);
  return doc;
}

}  // namespace testfiles
}  // namespace corvane
