/*
 * Quotes text for .po files and compiles such a file by running mkdir and msgfmt through the
 * shell, so msgfmt must be installed.
 */
#include "platform/testing/test_catalog.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/testing/scratch_folder.h"

namespace corvane {

std::string PoQuoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // The backslash goes in first and the character itself follows below; a line end instead
    // becomes a backslash and an n.
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

bool CompileTestCatalog(const ScratchFolder& folder, const std::string& po,
                        std::string* failed_command) {
  const std::string source = folder.File("xx.po");
  WriteFileBytes(source, std::vector<std::uint8_t>(po.begin(), po.end()));
  const std::string target = folder.Sub("xx") + "/LC_MESSAGES";
  const std::string command = "mkdir -p '" + target + "' && msgfmt -o '" +
                              target + "/corvane.mo' '" + source + "'";
  if (std::system(command.c_str()) == 0) return true;
  // Written only on failure, and the caller may pass null.
  if (failed_command != nullptr) *failed_command = command;
  return false;
}

}  // namespace corvane
