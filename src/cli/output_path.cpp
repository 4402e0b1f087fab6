/*
 * Finds out, without creating anything, whether a file could be put at a path, by looking at the
 * path and then at its folder.
 */
#include "cli/output_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane {

std::string OutputFileProblem(const std::string& path) {
  struct stat info {};
  if (path.empty()) return std::strerror(ENOENT);
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    return std::strerror(EISDIR);
  // "out.rdf" is checked in "." and "/out.rdf" in "/", where cutting at the slash would leave an
  // empty folder name.
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".")
                          : slash == 0               ? std::string("/")
                                                     : path.substr(0, slash);
  if (::stat(dir.c_str(), &info) != 0) return std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
  // As the effective user, who will write the file.
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return std::strerror(errno);
  return std::string();
}

}  // namespace corvane
