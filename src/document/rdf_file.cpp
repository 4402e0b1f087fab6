/*
 * Reads a radio data file, from disk or from memory, into a RadioDoc and writes one back,
 * answering with a failure kind and a finished message. Both readers copy at most kRadioDocSize
 * bytes straight into the target and only then run the shared checks, so a refused file has
 * already overwritten the target. The writer hands the whole document to ReplaceFileContents and
 * turns its outcome into a result. Messages are translated first and get their path or radio name
 * afterwards, passed through VisibleText.
 */
#include "document/rdf_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "document/bytes.h"
#include "document/file_io.h"
#include "document/visible_text.h"
#include "platform/translation.h"

namespace corvane {
namespace {

RdfResult Failed(RdfFailure failure, std::string message) {
  return RdfResult{failure, std::move(message)};
}

// The checks of a radio data file over the first `count` bytes of
// `target`, which hold what was read of it.
RdfResult CheckRdfBytes(const RadioDoc& target, std::size_t count,
                        const std::string& path) {
  // The order of the tests decides which failure is reported. The length test comes first and
  // short-circuits the comparison, so bytes left in the target from before are not mistaken for a
  // signature. Past it the whole header is known to have been read, and its fields need no length
  // test of their own.
  const std::uint8_t* bytes = target.data();
  if (count < static_cast<std::size_t>(kRdfHeaderSize) ||
      std::memcmp(bytes + kRdfSignatureOffset, kRdfSignature,
                  sizeof kRdfSignature) != 0) {
    return Failed(
        RdfFailure::kNotRadioFile,
        TextWithArgument("Not a radio data file:\n%s", VisibleText(path)));
  }
  if (std::memcmp(bytes + kRdfRadioTypeOffset, kRdfRadioType,
                  sizeof kRdfRadioType) != 0) {
    return Failed(
        RdfFailure::kOtherRadio,
        TextWithArgument("Radio data file for for different radio:\n%s",
                         VisibleText(RdfRadioName(bytes))));
  }
  // The size must match exactly: a larger value is refused just like a smaller one.
  if (ReadLe32(bytes + kRdfDocSizeOffset) != kRadioDocSize) {
    return Failed(RdfFailure::kInvalidHeader,
                  Tr("Radio data file has invalid header"));
  }
  // Both callers ask for at most kRadioDocSize bytes, so passing this test means that a whole
  // document was read.
  if (count < static_cast<std::size_t>(kRadioDocSize)) {
    return Failed(RdfFailure::kInvalidFormat,
                  Tr("Radio data file has invalid format"));
  }
  return RdfResult{};
}

}  // namespace

std::string WithReason(const char* text, const std::string& path,
                       const std::string& reason) {
  std::string message = TextWithArgument(text, VisibleText(path));
  if (!reason.empty()) message += "\n" + reason;
  return message;
}

std::string TextWithArgument(const char* text, const std::string& argument) {
  std::string message = Tr(text);
  // A translation may name its one value as %1$s.
  std::size_t at = message.find("%1$s");
  // The length goes with the placeholder found, four characters for "%1$s" and two for "%s". Only
  // the first occurrence is replaced, and a text with neither comes back without the argument.
  std::size_t length = 4;
  if (at == std::string::npos) {
    at = message.find("%s");
    length = 2;
  }
  if (at != std::string::npos) message.replace(at, length, argument);
  return message;
}

std::string RdfRadioName(const std::uint8_t* header) {
  const char* name =
      reinterpret_cast<const char*>(header + kRdfRadioNameOffset);
  std::size_t length = 0;
  // The bound is tested before the byte, so a name that fills its field without a zero byte is not
  // read past the end.
  while (length < static_cast<std::size_t>(kRdfRadioNameSize) &&
         name[length] != '\0') {
    ++length;
  }
  return std::string(name, length);
}

RdfResult ReadRdfBytes(RadioDoc& target, const std::uint8_t* data,
                       std::size_t size, const std::string& name) {
  const std::size_t taken =
      std::min(size, static_cast<std::size_t>(kRadioDocSize));
  // An empty input skips the copy, so `data` may be null then; the check fails it as
  // kNotRadioFile.
  if (taken > 0) std::memcpy(target.data(), data, taken);
  return CheckRdfBytes(target, taken, name);
}

RdfResult ReadRdfFile(RadioDoc& target, const std::string& path) {
  std::string reason;
  FileDescriptor file(OpenRegularFileForReading(path, &reason));
  // The target has not been touched yet at this point.
  if (file.get() < 0) {
    return Failed(RdfFailure::kCannotOpen,
                  WithReason("Cannot open file:\n%s", path, reason));
  }
  // Whatever follows the document in the file is not read.
  const std::size_t read = ReadUpTo(file.get(), target.data(), kRadioDocSize);
  return CheckRdfBytes(target, read, path);
}

RdfResult WriteRdfFile(const RadioDoc& doc, const std::string& path) {
  std::string reason;
  switch (ReplaceFileContents(path, doc.data(), kRadioDocSize, &reason)) {
    case ReplaceResult::kDone:
      return RdfResult{};
    case ReplaceResult::kCannotCreate:
      return Failed(RdfFailure::kCannotCreate,
                    WithReason("Cannot create file:\n%s", path, reason));
    case ReplaceResult::kWriteFailed:
      break;
  }
  return Failed(RdfFailure::kWriteFailed,
                WithReason("Error writing file:\n%s", path, reason));
}

}  // namespace corvane
