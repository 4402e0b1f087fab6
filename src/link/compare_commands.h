// The commands that compare images: File > Compare With..., Radio >
// Compare with Last Read and Radio > Verify Radio..., and the pieces the
// terminal tool's verify shares with them.
#pragma once

#include <optional>
#include <string>

#include "document/radio_doc.h"
#include "link/image_backups.h"
#include "platform/message_box.h"
#include "platform/outcome.h"
#include "platform/translation.h"

namespace corvane {

inline constexpr const char* kCompareWithTitle = TrLater("Compare With");
inline constexpr const char* kRadioHoldsWhatWasSent =
    TrLater("The radio holds exactly what was sent.");
inline constexpr const char* kNoReadKept = TrLater(
    "No reading of the radio is kept yet.\n"
    "Get data from the radio first, with backups on.");
inline constexpr const char* kNoSendKept = TrLater(
    "No image sent to the radio is kept yet.\n"
    "Send data to the radio first, with backups on.");
inline constexpr const char* kCompareBeforeSendQuestion = TrLater(
    "The template is off: the bytes no editor shows go out as this document "
    "holds them.\nThe image to send differs from the radio as read on %s "
    "in %s.\nShow the differences before sending?");

// The document as Send builds what goes out: a copy of `doc` whose image
// takes the template fields of the template file when the template is on
// (UseTemplate, TemplateFile). A template that cannot be used fails with
// the message the Send dialog gives, shown in a box owned by `owner`.
Outcome OutgoingDocument(Window* owner, const RadioDoc& doc, RadioDoc& out);

// The newest backup of `kind`, read into `out`; nothing (with the message
// shown, owned by `owner`) when there is none or it cannot be read.
std::optional<BackupFile> LoadNewestBackup(Window* owner, BackupKind kind,
                                           RadioDoc& out);

// "File > Compare &With...": the open document against a radio file or a
// backup (the dialog starts in the backups folder when the document came
// from the radio).
void CompareWithCommand();
// "Radio > Compare with &Last Read": what sending now would change in the
// radio as last read.
void CompareWithLastReadCommand();
// "Radio > &Verify Radio...": reads the radio back and compares it with the
// image last sent. The open document stays as it is.
void VerifyRadioCommand();

// Before a Send with the template off: when the outgoing image differs from
// the radio as last read, asks whether to see the differences, and shows
// them on Yes. The send goes on either way.
void OfferComparisonBeforeSend(Window* owner, const RadioDoc& doc);

}  // namespace corvane
