// Export and import of channel lists as CSV: the file dialogs, the file and
// the messages. What goes into a list and what comes out of one is decided
// by channel_csv_export and channel_csv_import.
#include "exchange/csv_commands.h"

#include <optional>
#include <string>

#include "app/app_settings.h"
#include "document/file_io.h"
#include "document/file_state.h"
#include "document/radio_doc.h"
#include "exchange/channel_csv_export.h"
#include "model/side.h"
#include "platform/main_owner.h"
#include "platform/ui.h"

namespace corvane {
namespace {

constexpr const char* kExportTitle = "Export Channels as CSV";
constexpr const char* kCsvExtension = "csv";

void ShowError(const std::string& text) {
  TheUi().MessageBox(MainOwner(), text, kProductName, Icon::kError,
                     Buttons::kOk);
}

// The document's file name with ".csv" for its extension.
std::string CsvNameFor(const std::string& file_title) {
  const std::size_t dot = file_title.rfind('.');
  const std::string stem =
      dot == std::string::npos ? file_title : file_title.substr(0, dot);
  return stem + "." + kCsvExtension;
}

}  // namespace

void ExportCsvCommand() {
  // The Side is chosen with the file type of the save dialog.
  FileDialogRequest request;
  request.title = kExportTitle;
  request.filters = {{"Left Side channels (*.csv)", "*.csv"},
                     {"Right Side channels (*.csv)", "*.csv"}};
  request.initial_dir = AppSettings().DataDir;
  request.initial_name = CsvNameFor(Files().FileTitle);
  request.default_ext = kCsvExtension;
  request.confirm_overwrite = true;
  const std::optional<FileChoice> choice =
      TheUi().SaveFileDialog(MainOwner(), request);
  if (!choice) return;
  const Side side = choice->filter == 1 ? Side::kRight : Side::kLeft;

  const std::string text = ExportSideCsv(CurrentDoc(), side);
  switch (ReplaceFileContents(
      choice->path, reinterpret_cast<const std::uint8_t*>(text.data()),
      text.size())) {
    case ReplaceResult::kDone:
      return;
    case ReplaceResult::kCannotCreate:
      ShowError("Cannot create file:\n" + choice->path);
      return;
    case ReplaceResult::kWriteFailed:
      ShowError("Error writing file:\n" + choice->path);
      return;
  }
}

}  // namespace corvane
