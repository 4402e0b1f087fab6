/*
 * Turns the result of reading or writing a radio file into a bool for the caller and a message box
 * for the user. Each function ends in Shown, which says nothing on success.
 */
#include "app/radio_files.h"

#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "platform/ui.h"
#include "session/documents.h"

namespace corvane {
namespace {

bool Shown(Window* owner, const RdfResult& result) {
  if (result.ok()) return true;
  TheUi().MessageBox(owner, result.message, kProductName, Icon::kError,
                     Buttons::kOk);
  return false;
}

}  // namespace

bool LoadRadioFile(Window* owner, RadioDoc& target, const std::string& path) {
  return Shown(owner, ReadRdfFile(target, path));
}

bool LoadTemplateFile(Window* owner, RadioDoc& target,
                      const std::string& path) {
  RdfResult result = ReadRdfFile(target, path);
  // Only these two failures get the template's path added; other messages are shown as they came.
  if (result.failure == RdfFailure::kInvalidHeader ||
      result.failure == RdfFailure::kInvalidFormat)
    result.message += "\nTemplate file:\n" + VisibleText(path);
  return Shown(owner, result);
}

bool WriteRadioFile(Window* owner, const std::string& path) {
  return Shown(owner, WriteRdfFile(CurrentDoc(), path));
}

}  // namespace corvane
