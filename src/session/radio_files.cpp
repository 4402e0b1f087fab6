/*
 * Each function does one file step, turns its RdfResult into an Outcome through RadioFileOutcome
 * and passes that to Show, whose answer the caller gets back.
 */
#include "session/radio_files.h"

#include "document/visible_text.h"
#include "platform/translation.h"
#include "session/documents.h"

namespace corvane {

Outcome RadioFileOutcome(const RdfResult& result) {
  if (result.ok()) return Outcome::Ok();
  return Outcome::Failed(FailureKind::kFile,
                         {result.message, {}, kProductName, Icon::kError});
}

Outcome LoadRadioFile(Window* owner, RadioDoc& target,
                      const std::string& path) {
  return Show(owner, RadioFileOutcome(ReadRdfFile(target, path)));
}

Outcome LoadTemplateFile(Window* owner, RadioDoc& target,
                         const std::string& path) {
  const RdfResult result = ReadRdfFile(target, path);
  Outcome loaded = RadioFileOutcome(result);
  // Only these two failures gain the note about the template; any other result reaches Show
  // exactly as RadioFileOutcome built it.
  if (result.failure == RdfFailure::kInvalidHeader ||
      result.failure == RdfFailure::kInvalidFormat)
    loaded.Because(Tr("Template file:") + std::string("\n") +
                   VisibleText(path));
  return Show(owner, loaded);
}

Outcome WriteRadioFile(Window* owner, const std::string& path) {
  return Show(owner, RadioFileOutcome(WriteRdfFile(CurrentDoc(), path)));
}

}  // namespace corvane
