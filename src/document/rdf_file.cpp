#include "document/rdf_file.h"

#include <cstring>

#include "document/bytes.h"
#include "document/file_io.h"
#include "model/clone_image_layout.h"
#include "platform/ui.h"

namespace corvane {
namespace {

constexpr int kBodySize = kRadioDocSize - kRdfHeaderSize;  // 10249

// The message `text` with its "%s" replaced by `argument`. The argument is
// inserted as it stands, never read as a format.
std::string WithArgument(const char* text, const std::string& argument) {
  std::string message = text;
  const std::size_t at = message.find("%s");
  if (at != std::string::npos) message.replace(at, 2, argument);
  return message;
}

void ShowFileError(Window* owner, const std::string& text) {
  TheUi().MessageBox(owner, text, kProductName, Icon::kError, Buttons::kOk);
}

// The radio name of a header: up to its first zero byte, at most 40 bytes.
std::string RadioNameOf(const RadioDoc& doc) {
  const char* name =
      reinterpret_cast<const char*>(doc.data() + kRdfRadioNameOffset);
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(kRdfRadioNameSize) &&
         name[length] != '\0') {
    ++length;
  }
  return std::string(name, length);
}

}  // namespace

void InitRadioDoc(RadioDoc& doc) {
  doc.bytes.fill(0);
  std::uint8_t* p = doc.data();
  std::memcpy(p + kRdfSignatureOffset, kRdfSignature, sizeof kRdfSignature);
  std::memcpy(p + kRdfRadioTypeOffset, kRdfRadioType, sizeof kRdfRadioType);
  WriteLe32(p + kRdfVersionOffset, kRdfFormatVersion);
  WriteLe32(p + kRdfDocSizeOffset, kRadioDocSize);
  std::memcpy(p + kRdfRadioNameOffset, kRdfRadioName,
              std::strlen(kRdfRadioName));
  WriteLe16(p + kRdfEntryCountOffset, kChannelTableEntries);
  WriteLe16(p + kRdfSummarySizeOffset, kChannelSummarySize);
  WriteLe16(p + kRdfAlphaSizeOffset, kAlphaTextSize);
  WriteLe16(p + kRdfCommentSizeOffset, kChannelCommentSize);
  WriteLe32(p + kRdfSummaryTableOffset, kChannelSummaryOffset);
  WriteLe32(p + kRdfAlphaTableOffset, kAlphaTextOffset);
  WriteLe32(p + kRdfCommentTableOffset, kChannelCommentOffset);
  WriteLe32(p + kRdfImageOffsetOffset, kCloneImageOffset);
  const auto& image = DefaultCloneImage();
  std::memcpy(doc.Image(), image.data(), image.size());
}

bool LoadRadioFile(Window* owner, RadioDoc& target, const std::string& path) {
  FileDescriptor file(OpenRegularFileForReading(path));
  if (file.get() < 0) {
    ShowFileError(owner, WithArgument("Cannot open file:\n%s", path));
    return false;
  }

  std::uint8_t* bytes = target.data();
  const std::size_t header_read = ReadUpTo(file.get(), bytes, kRdfHeaderSize);
  if (header_read < static_cast<std::size_t>(kRdfHeaderSize) ||
      std::memcmp(bytes + kRdfSignatureOffset, kRdfSignature,
                  sizeof kRdfSignature) != 0) {
    ShowFileError(owner, WithArgument("Not a radio data file:\n%s", path));
    return false;
  }
  if (std::memcmp(bytes + kRdfRadioTypeOffset, kRdfRadioType,
                  sizeof kRdfRadioType) != 0) {
    ShowFileError(owner,
                  WithArgument("Radio data file for for different radio:\n%s",
                               RadioNameOf(target)));
    return false;
  }
  if (ReadLe32(bytes + kRdfDocSizeOffset) != kRadioDocSize) {
    ShowFileError(owner, "Radio data file has invalid header");
    return false;
  }
  // Whatever follows the document in the file is not read.
  if (ReadUpTo(file.get(), bytes + kRdfHeaderSize, kBodySize) <
      static_cast<std::size_t>(kBodySize)) {
    ShowFileError(owner, "Radio data file has invalid format");
    return false;
  }
  return true;
}

bool WriteRadioFile(Window* owner, const std::string& path) {
  const RadioDoc& doc = CurrentDoc();
  switch (ReplaceFileContents(path, doc.data(), kRadioDocSize)) {
    case ReplaceResult::kDone:
      return true;
    case ReplaceResult::kCannotCreate:
      ShowFileError(owner, WithArgument("Cannot create file:\n%s", path));
      return false;
    case ReplaceResult::kWriteFailed:
      break;
  }
  ShowFileError(owner, WithArgument("Error writing file:\n%s", path));
  return false;
}

}  // namespace corvane
