/*
 * Carries out the subcommands that need no radio, from parsed options to an exit status. All but
 * the diff first bring their file into CurrentDoc through OpenRadioFile and then work on that
 * document; the diff loads two files into documents of its own. The number of files and the
 * presence of a side are not tested again here, so the options must come from a ParseCliArguments
 * that reported no error. Only the import and an export to a named file write to disk, each as its
 * last step.
 */
#include "cli/document_commands.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "cli/exit_status.h"
#include "cli/output_path.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "editors/memory_list_dialog.h"
#include "exchange/csv_commands.h"
#include "model/channel_csv_export.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "model/csv_placement.h"
#include "model/document_difference.h"
#include "model/frequency.h"
#include "model/merge_memories.h"
#include "platform/translation.h"
#include "platform/ui.h"
#include "session/band_limits.h"
#include "session/document_files.h"
#include "session/documents.h"
#include "session/radio_files.h"

namespace corvane {
namespace {

std::string DocComment(const RadioDoc& doc) {
  const char* text =
      reinterpret_cast<const char*>(doc.data() + kDocCommentOffset);
  // The text need not end in a NUL when it fills its field, so the limit is tested before each
  // byte is read.
  std::size_t length = 0;
  while (length < kDocCommentMaxChars && text[length] != '\0') ++length;
  return std::string(text, length);
}

int ProgrammedChannels(const RadioDoc& doc, Side side) {
  int count = 0;
  // Channels are numbered from 1, and the count comes from the document because a file in A/N mode
  // has fewer.
  for (int channel = 1; channel <= ChannelCount(doc); ++channel)
    if (IsChannelProgrammed(doc, side, channel)) ++count;
  return count;
}

// Prints a line for each channel, programmed or not. The heading is wanted only when both sides
// follow one another.
void ListSide(const RadioDoc& doc, Side side, bool heading, std::FILE* out) {
  if (heading) std::fprintf(out, "%s Memory Channels\n", SideName(side));
  for (int channel = 1; channel <= ChannelCount(doc); ++channel)
    std::fprintf(out, "%s\n", MemoryListLine(doc, side, channel).c_str());
}

// The part after the last slash: "lists/home.csv" gives "home.csv", and a path without a slash is
// returned whole.
std::string FileTitleOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowError(const std::string& text) {
  TheUi().MessageBox(nullptr, text, kProductName, Icon::kError, Buttons::kOk);
}

}  // namespace

Outcome OpenRadioFile(const std::string& path) {
  const Outcome loaded = LoadRadioFile(nullptr, ScratchDoc(), path);
  if (!loaded) return loaded;
  // Copied only after a good load, so a file that was refused does not become the current
  // document.
  CurrentDoc() = ScratchDoc();
  RepairOpenedDocument(nullptr);
  return loaded;
}

int RunInfo(const CliOptions& options, std::FILE* out) {
  // The checks and messages of Open; the file itself is never changed.
  if (const Outcome opened = OpenRadioFile(options.files[0]); !opened)
    return ExitStatusFor(opened);
  const RadioDoc& doc = CurrentDoc();
  // One total serves both sides, as the count belongs to the document and not to a side.
  const int channels = ChannelCount(doc);
  std::fprintf(
      out, "%s\n",
      TrFormat("Radio: %s", VisibleText(RdfRadioName(doc.data()))).c_str());
  std::fprintf(out, "%s\n",
               TrFormat("Comment: %s", VisibleText(DocComment(doc))).c_str());
  std::fprintf(out, "%s\n",
               (IsAlphaMode(doc) ? Tr("A/N mode: on") : Tr("A/N mode: off")));
  for (Side side : {Side::kLeft, Side::kRight})
    std::fprintf(out, "%s\n",
                 TrFormat(side == Side::kLeft
                              ? TrLater("Left: %d of %d channels programmed")
                              : TrLater("Right: %d of %d channels programmed"),
                          ProgrammedChannels(doc, side), channels)
                     .c_str());
  return kExitDone;
}

int RunList(const CliOptions& options, std::FILE* out) {
  if (const Outcome opened = OpenRadioFile(options.files[0]); !opened)
    return ExitStatusFor(opened);
  if (options.side) {
    ListSide(CurrentDoc(), *options.side, false, out);
  } else {
    ListSide(CurrentDoc(), Side::kLeft, true, out);
    std::fputc('\n', out);
    ListSide(CurrentDoc(), Side::kRight, true, out);
  }
  return kExitDone;
}

int RunExportCsv(const CliOptions& options, std::FILE* out) {
  if (const Outcome opened = OpenRadioFile(options.files[0]); !opened)
    return ExitStatusFor(opened);
  const std::string csv = ExportSideCsv(CurrentDoc(), *options.side);
  // fwrite may do no more than fill the buffer, so a full disk can show up only in the flush. Both
  // have to succeed before the exit status says done.
  if (options.output == kStandardOutputPath) {
    // "-o -": the list goes to standard output, for a pipe.
    if (std::fwrite(csv.data(), 1, csv.size(), out) == csv.size() &&
        std::fflush(out) == 0)
      return kExitDone;
    // The kind kFile is what turns this into exit status 2, the same as for a named file that
    // cannot be written.
    return ExitStatusFor(Show(
        nullptr, Outcome::Failed(
                     FailureKind::kFile,
                     {WithReason("Error writing file:\n%s",
                                 Tr("standard output"), std::strerror(errno)),
                      {},
                      kProductName,
                      Icon::kError})));
  }
  return ExitStatusFor(WriteChannelListFile(nullptr, options.output, csv));
}

int RunImportCsv(const CliOptions& options) {
  const std::string& csv = options.files[1];
  if (const Outcome opened = OpenRadioFile(options.files[0]); !opened)
    return ExitStatusFor(opened);
  const std::optional<CsvChannelList> list = ReadChannelListFile(nullptr, csv);
  if (!list) return kExitFileProblem;

  MergePlacement placement;
  placement.side = *options.side;
  placement.start = options.start;
  placement.overwrite = options.overwrite;
  const CsvPlacement placed =
      PlaceCsvChannels(*list, CurrentDoc(), placement, BandLimits());
  // A refusal returns before anything is written, so the target file stays as it was.
  if (placed.check != MergeCheck::kOk) {
    // Why the rows are not merged, as the merge dialog tells it.
    ShowError(MergeCheckMessage(placed.check, CurrentDoc(), placed.selected,
                                placement));
    return kExitFileProblem;
  }
  // The notes do not stop the import or change its exit status.
  ShowImportNotes(nullptr, FileTitleOf(csv), placed.notes);

  // Without -o the radio file itself is replaced: "a.rdf b.csv" ends in a.rdf, and with "-o c.rdf"
  // in c.rdf.
  const std::string& target =
      options.output.empty() ? options.files[0] : options.output;
  // Has to come after the merge and before the write, or the file would go out with a summary made
  // before the new channels came in.
  BuildChannelSummary(CurrentDoc());
  return ExitStatusFor(WriteRadioFile(nullptr, target));
}

int RunDiff(const CliOptions& options, std::FILE* out) {
  // The files as they are: the repair Open makes is left out, so that the
  // difference is the files' own.
  static RadioDoc before;
  static RadioDoc after;
  // A file that cannot be loaded gives 2 and not 5, so a script can tell it from a real
  // difference. The second file is not tried when the first one fails.
  if (!LoadRadioFile(nullptr, before, options.files[0]) ||
      !LoadRadioFile(nullptr, after, options.files[1]))
    return kExitFileProblem;
  // The scope must be the same as in DescribeDifference below, so that the exit status and the
  // printed lines speak of the same comparison.
  const DocumentDifference difference =
      CompareDocuments(before, after, CompareScope::kDocument);
  for (const std::string& line :
       DescribeDifference(before, after, CompareScope::kDocument))
    std::fprintf(out, "%s\n", VisibleText(line).c_str());
  return difference.Same() ? kExitDone : kExitDifferent;
}

}  // namespace corvane
