// Export and import of channel lists as CSV: the file dialogs, the file and
// the messages. What goes into a list and what comes out of one is decided
// by channel_csv_export and channel_csv_import.
#include "exchange/csv_commands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "document/file_io.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "editors/merge_dialog.h"
#include "model/channel_csv_export.h"
#include "model/channel_csv_import.h"
#include "model/csv_placement.h"
#include "model/csv_source_document.h"
#include "model/frequency.h"
#include "model/side.h"
#include "platform/main_owner.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/band_limits.h"
#include "session/document_files.h"
#include "session/documents.h"
#include "session/file_state.h"

namespace corvane {
namespace {

constexpr const char* kExportTitle = TrLater("Export Channels as CSV");
constexpr const char* kImportTitle = TrLater("Import Channels from CSV");
constexpr const char* kCsvExtension = "csv";
// Far more than any channel list: a file this large is something else.
constexpr std::size_t kMaxListBytes = 8 * 1024 * 1024;
// Notes shown in one message; the rest are counted.
constexpr std::size_t kMaxNoteLines = 25;

// Shared by ReadChannelListFile's four refusals, so they carry the same caption and icon and offer
// only OK.
void ShowError(Window* owner, const std::string& text) {
  TheUi().MessageBox(owner, text, kProductName, Icon::kError, Buttons::kOk);
}

// The document's file name with ".csv" for its extension.
std::string CsvNameFor(const std::string& file_title) {
  // Only the last dot counts: "radio.v2.rdf" becomes "radio.v2.csv", while a title without a dot,
  // such as "radio", keeps its whole text and becomes "radio.csv".
  const std::size_t dot = file_title.rfind('.');
  const std::string stem =
      dot == std::string::npos ? file_title : file_title.substr(0, dot);
  return stem + "." + kCsvExtension;
}

// The two failures are kept apart because they get different messages, and because only the
// opening step is asked for a reason.
enum class ListRead { kDone, kCannotOpen, kTooLarge };

ListRead ReadListFile(const std::string& path, std::string& text,
                      std::string& reason) {
  FileDescriptor file(OpenRegularFileForReading(path, &reason));
  if (file.get() < 0) return ListRead::kCannotOpen;
  // One byte more than the limit is asked for, so that too large can be told from just full: a
  // file of exactly 8388608 bytes reads as that many and passes, a longer one reads as 8388609 and
  // is refused. Without the extra byte a longer file would be cut off and parsed as if it were
  // whole.
  text.resize(kMaxListBytes + 1);
  const std::size_t read = ReadUpTo(
      file.get(), reinterpret_cast<std::uint8_t*>(&text[0]), text.size());
  if (read > kMaxListBytes) return ListRead::kTooLarge;
  // Drops the unused rest of the buffer, which resize filled with zero bytes; the parser would
  // otherwise take them for text.
  text.resize(read);
  return ListRead::kDone;
}

}  // namespace

// The list is built only after a path has been chosen, so a cancelled dialog costs nothing. The
// outcome of the write needs no check here, as WriteChannelListFile has already shown a failure.
void ExportCsvCommand() {
  // The Side is chosen with the file type of the save dialog.
  FileDialogRequest request =
      DataFileRequest(kExportTitle,
                      {{TrLater("Left Side channels (*.csv)"), "*.csv"},
                       {TrLater("Right Side channels (*.csv)"), "*.csv"}},
                      kCsvExtension);
  request.initial_name = CsvNameFor(Files().FileTitle);
  request.confirm_overwrite = true;
  const std::optional<FileChoice> choice =
      TheUi().SaveFileDialog(MainOwner(), request);
  if (!choice) return;
  // The filter is counted from 0 in the order of the request above, so 1 is the Right Side entry.
  // Any other value means Left; the order of the two entries and this test must be changed
  // together.
  const Side side = choice->filter == 1 ? Side::kRight : Side::kLeft;

  WriteChannelListFile(MainOwner(), choice->path,
                       ExportSideCsv(CurrentDoc(), side));
}

// Runs in three stages: the file is read and parsed, the merge dialog places the channels, and the
// notes gathered on the way are shown. Leaving at an earlier stage skips the later ones, so notes
// on single lines appear only after a merge that went through.
void ImportCsvCommand() {
  Window* owner = MainOwner();
  FileDialogRequest request =
      DataFileRequest(kImportTitle,
                      {{TrLater("Channel lists (*.csv)"), "*.csv"},
                       {TrLater("All files (*.*)"), "*.*"}},
                      kCsvExtension);
  request.must_exist = true;
  const std::optional<FileChoice> choice =
      TheUi().OpenFileDialog(owner, request);
  if (!choice) return;
  const std::string& path = choice->path;

  // An empty result needs no message here: ReadChannelListFile has told the operator why.
  const std::optional<CsvChannelList> read = ReadChannelListFile(owner, path);
  if (!read) return;
  const CsvChannelList& list = *read;

  // The channels are placed by the merge dialog, from a source document
  // that holds them as a radio data file of this type would.
  const CsvSourceDocument source = BuildCsvSourceDocument(list);
  const MergeSource merge_source = MergeSourceOfDocument(source.doc);
  MergeWritten written;
  if (RunMergeDialog(owner, merge_source, &written, Tr(kCsvSourceName)) != 0)
    return;
  ShowStatus(MergedStatus(TrLater("Imported"), written));

  // Notes come from three places: the parser, the building of the source document and the AM step
  // below. They are gathered in a copy because the parsed list is const.
  std::vector<CsvRowNote> notes = list.notes;
  notes.insert(notes.end(), source.left_out.begin(), source.left_out.end());
  const MergeSettingsState& settings = MergeSettings();
  // This must follow the merge, since it works on the current document after the dialog has
  // written to it. It gets the same source together with the filter and placement from the merge
  // settings.
  const std::vector<CsvRowNote> am =
      KeepAmOnTheLeftOnly(source, merge_source, CurrentDoc(), settings.filter,
                          settings.placement, BandLimits());
  notes.insert(notes.end(), am.begin(), am.end());
  // The three groups were appended one after another, so their line numbers may jump back; sorting
  // restores the line order ShowImportNotes expects.
  ShowImportNotes(owner, choice->title, SortedNotes(std::move(notes)));
}

Outcome WriteChannelListFile(Window* owner, const std::string& path,
                             const std::string& text) {
  std::string reason;
  // Starts as the text for a failed write, so kWriteFailed has nothing to set below; only
  // kCannotCreate replaces it. Both then share one message with the path and the reason.
  const char* failed = TrLater("Error writing file:\n%s");
  switch (ReplaceFileContents(
      path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
      &reason)) {
    case ReplaceResult::kDone:
      return Outcome::Ok();
    case ReplaceResult::kCannotCreate:
      failed = TrLater("Cannot create file:\n%s");
      break;
    case ReplaceResult::kWriteFailed:
      break;
  }
  return Show(
      owner,
      Outcome::Failed(
          FailureKind::kFile,
          {WithReason(failed, path, reason), {}, kProductName, Icon::kError}));
}

std::optional<CsvChannelList> ReadChannelListFile(Window* owner,
                                                  const std::string& path) {
  std::string text;
  std::string reason;
  // Each failure shows its own message and returns nothing, so code after the switch can rely on
  // text holding the complete file.
  switch (ReadListFile(path, text, reason)) {
    case ListRead::kDone:
      break;
    case ListRead::kCannotOpen:
      ShowError(owner, WithReason("Cannot open file:\n%s", path, reason));
      return std::nullopt;
    case ListRead::kTooLarge:
      ShowError(owner, WithReason("Channel list too large:\n%s", path, ""));
      return std::nullopt;
  }

  CsvChannelList list = ParseChannelCsv(text, BandLimits());
  if (list.failure == CsvReadFailure::kNoHeader) {
    ShowError(owner, TrFormat("Not a channel list:\n%s\n\nIts first line "
                              "must name the columns, Frequency among them.",
                              path));
    return std::nullopt;
  }
  // Unlike a missing header, this failure may come with notes on the single rows. They are added
  // here because the list itself is not returned, so no caller could show them later.
  if (list.failure == CsvReadFailure::kNoUsableRow) {
    std::string message =
        TrFormat("No channel of this list can be used on the FT-51:\n%s", path);
    if (!list.notes.empty())
      message += "\n\n" + NoteLines(list.notes, kMaxNoteLines);
    ShowError(owner, message);
    return std::nullopt;
  }
  // A list with some refused rows still counts as read; its notes travel with it, and the caller
  // decides when to show them.
  return list;
}

void ShowImportNotes(Window* owner, const std::string& title,
                     const std::vector<CsvRowNote>& notes) {
  if (notes.empty()) return;
  // A note on the whole file (its encoding) says nothing against a line.
  const bool about_lines =
      std::any_of(notes.begin(), notes.end(),
                  [](const CsvRowNote& note) { return note.line != 0; });
  const std::string heading =
      about_lines
          ? TrFormat("Not every line of %s was imported as it stands:", title)
          : TrFormat("Every line of %s was imported:", title);
  TheUi().MessageBox(owner, heading + "\n\n" + NoteLines(notes, kMaxNoteLines),
                     kProductName, Icon::kInformation, Buttons::kOk);
}

}  // namespace corvane
