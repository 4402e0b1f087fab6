// Radio data files: reading with validation and writing whole. Both answer
// with what went wrong and the text that tells the user; showing it is left
// to the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "document/radio_doc.h"

namespace corvane {

// Values of the RdfHeader identity fields written into every new document.
inline constexpr char kRdfSignature[4] = {'R', 'D', 'F', '\0'};
inline constexpr char kRdfRadioType[4] = {'F', 'T', '5', '1'};  // no NUL
inline constexpr std::uint32_t kRdfFormatVersion = 1;
inline constexpr const char* kRdfRadioName = "Yaesu FT-51";

enum class RdfFailure {
  kNone,
  kCannotOpen,     // missing, unreadable or not a regular file
  kNotRadioFile,   // too short for a header, or no signature
  kOtherRadio,     // a radio data file for another radio type
  kInvalidHeader,  // the header gives another document size
  kInvalidFormat,  // shorter than a whole document
  kCannotCreate,   // no name, not writable, or no temporary file beside it
  kWriteFailed,    // writing, syncing or renaming over the target failed
};

struct RdfResult {
  RdfFailure failure = RdfFailure::kNone;
  // The message for the user; empty on success.
  std::string message;

  bool ok() const { return failure == RdfFailure::kNone; }
};

// Reads and validates the file at `path` into `target`. On failure the
// other documents are untouched; `target` may hold part of the file.
RdfResult ReadRdfFile(RadioDoc& target, const std::string& path);
// The same checks over the `size` bytes of a radio data file held at
// `data`; `name` stands for the file in the messages (its path). Bytes
// after the document are ignored.
RdfResult ReadRdfBytes(RadioDoc& target, const std::uint8_t* data,
                       std::size_t size, const std::string& name);
// The message `text` in the operator's language with its "%s" (or "%1$s")
// replaced by `argument`, inserted as it stands and never read as a format.
std::string TextWithArgument(const char* text, const std::string& argument);
// A file message: `text` with the file named in place of "%s" (control
// characters made visible), and the system's `reason`, when there is one,
// on a line of its own after it.
std::string WithReason(const char* text, const std::string& path,
                       const std::string& reason);
// The radio name of the 180-byte header at `header`: up to its first zero
// byte, at most 40 bytes.
std::string RdfRadioName(const std::uint8_t* header);
// Writes `doc` to `path` through a temporary file renamed over it, so that
// a failed write leaves the file that was there.
RdfResult WriteRdfFile(const RadioDoc& doc, const std::string& path);

}  // namespace corvane
