#include "document/rdf_file.h"

#include <cstring>
#include <utility>

#include "document/bytes.h"
#include "document/file_io.h"
#include "document/visible_text.h"

namespace corvane {
namespace {

constexpr int kBodySize = kRadioDocSize - kRdfHeaderSize;  // 10249

RdfResult Failed(RdfFailure failure, std::string message) {
  return RdfResult{failure, std::move(message)};
}

// A message of the reader or writer: its text with the file named, and the
// system's reason on a line of its own after it.
std::string WithReason(const char* text, const std::string& path,
                       const std::string& reason) {
  std::string message = TextWithArgument(text, VisibleText(path));
  if (!reason.empty()) message += "\n" + reason;
  return message;
}

}  // namespace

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

RdfResult ReadRdfFile(RadioDoc& target, const std::string& path) {
  std::string reason;
  FileDescriptor file(OpenRegularFileForReading(path, &reason));
  if (file.get() < 0) {
    return Failed(RdfFailure::kCannotOpen,
                  WithReason("Cannot open file:\n%s", path, reason));
  }

  std::uint8_t* bytes = target.data();
  const std::size_t header_read = ReadUpTo(file.get(), bytes, kRdfHeaderSize);
  if (header_read < static_cast<std::size_t>(kRdfHeaderSize) ||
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
                         VisibleText(RdfRadioName(target.data()))));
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
