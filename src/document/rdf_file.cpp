#include "document/rdf_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "document/bytes.h"

namespace corvane {
namespace {

constexpr int kBodySize = kRadioDocSize - kRdfHeaderSize;  // 10249

// Longest part of the target's name kept in the temporary file's name, so
// that the temporary name stays within the file system's name limit.
constexpr std::size_t kTempNameStemMax = 200;

RdfResult Failed(RdfFailure failure, std::string message) {
  return RdfResult{failure, std::move(message)};
}

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (a delayed write
  // error can show up only here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Reads up to `count` bytes, continuing after short reads and interrupted
// calls. Returns the number of bytes read: fewer only at the end of the file
// or on a read error.
std::size_t ReadUpTo(int fd, std::uint8_t* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Part of `path` up to and including its last '/', empty for a bare name.
std::string DirectoryPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Saving through a symbolic link replaces the file it points to and keeps
// the link; anything else is saved where it is named.
std::string ResolveSaveTarget(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;  // a dangling link is replaced
  std::string target = resolved;
  std::free(resolved);
  return target;
}

// Makes sure the directory entry of a just-renamed file is on disk too.
void SyncDirectoryOf(const std::string& path) {
  const std::string prefix = DirectoryPrefix(path);
  const int fd = ::open(prefix.empty() ? "." : prefix.c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Opens `path` for reading when it names a regular file; -1 otherwise. The
// open does not block, so that a named pipe cannot hang the program.
int OpenRegularFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info;
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

RdfResult CannotOpen(const std::string& path) {
  return Failed(RdfFailure::kCannotOpen,
                TextWithArgument("Cannot open file:\n%s", path));
}

}  // namespace

RdfResult ReadRdfFile(RadioDoc& target, const std::string& path) {
  FileDescriptor file(OpenRegularFile(path));
  if (file.get() < 0) return CannotOpen(path);

  std::uint8_t* bytes = target.data();
  const std::size_t header_read = ReadUpTo(file.get(), bytes, kRdfHeaderSize);
  if (header_read < static_cast<std::size_t>(kRdfHeaderSize) ||
      std::memcmp(bytes + kRdfSignatureOffset, kRdfSignature,
                  sizeof kRdfSignature) != 0) {
    return Failed(RdfFailure::kNotRadioFile,
                  TextWithArgument("Not a radio data file:\n%s", path));
  }
  if (std::memcmp(bytes + kRdfRadioTypeOffset, kRdfRadioType,
                  sizeof kRdfRadioType) != 0) {
    return Failed(
        RdfFailure::kOtherRadio,
        TextWithArgument("Radio data file for for different radio:\n%s",
                         RdfRadioName(target.data())));
  }
  if (ReadLe32(bytes + kRdfDocSizeOffset) != kRadioDocSize) {
    return Failed(RdfFailure::kInvalidHeader,
                  "Radio data file has invalid header");
  }
  // Whatever follows the document in the file is not read.
  if (ReadUpTo(file.get(), bytes + kRdfHeaderSize, kBodySize) <
      static_cast<std::size_t>(kBodySize)) {
    return Failed(RdfFailure::kInvalidFormat,
                  "Radio data file has invalid format");
  }
  return RdfResult{};
}

RdfResult WriteRdfFile(const RadioDoc& doc, const std::string& path) {
  if (path.empty()) {
    return Failed(RdfFailure::kCannotCreate,
                  TextWithArgument("Cannot create file:\n%s", path));
  }
  const std::string target = ResolveSaveTarget(path);

  // A file that is replaced keeps its permission bits; a new one gets the
  // usual ones for a file the user creates. A file the user may not write
  // (a read-only radio file kept as a reference) is refused as opening it
  // for writing would be, although the rename below could replace it.
  struct stat info;
  mode_t mode = 0666 & ~CurrentUmask();
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) ||
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return Failed(RdfFailure::kCannotCreate,
                    TextWithArgument("Cannot create file:\n%s", path));
    }
    mode = info.st_mode & 07777;
  }

  // The document goes to a temporary file beside the target first, so that
  // a failed write never destroys the file that was there.
  std::string temp = DirectoryPrefix(target) + "." +
                     BaseName(target).substr(0, kTempNameStemMax) + "-XXXXXX";
  FileDescriptor file(::mkstemp(&temp[0]));
  if (file.get() < 0) {
    return Failed(RdfFailure::kCannotCreate,
                  TextWithArgument("Cannot create file:\n%s", path));
  }
  // Not every file system keeps permission bits (a FAT memory stick does
  // not); the save goes on without them there.
  ::fchmod(file.get(), mode);

  const bool written = WriteAll(file.get(), doc.data(), kRadioDocSize) &&
                       ::fsync(file.get()) == 0 && file.Close() &&
                       ::rename(temp.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temp.c_str());
    return Failed(RdfFailure::kWriteFailed,
                  TextWithArgument("Error writing file:\n%s", path));
  }
  SyncDirectoryOf(target);
  return RdfResult{};
}

std::string TextWithArgument(const char* text, const std::string& argument) {
  std::string message = text;
  const std::size_t at = message.find("%s");
  if (at != std::string::npos) message.replace(at, 2, argument);
  return message;
}

std::string RdfRadioName(const std::uint8_t* header) {
  const char* name =
      reinterpret_cast<const char*>(header + kRdfRadioNameOffset);
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(kRdfRadioNameSize) &&
         name[length] != '\0') {
    ++length;
  }
  return std::string(name, length);
}

RdfResult ReadFileStart(const std::string& path, std::size_t max_bytes,
                        std::vector<std::uint8_t>& out) {
  FileDescriptor file(OpenRegularFile(path));
  if (file.get() < 0) return CannotOpen(path);
  out.resize(max_bytes);
  out.resize(ReadUpTo(file.get(), out.data(), max_bytes));
  return RdfResult{};
}

}  // namespace corvane
