/*
 * Records undo steps of the current document under a name. A ChangeScope supplies the fallback
 * name, DescribeChange may offer a more exact one, and recording a step clears the descriptions so
 * that they cannot name the next one.
 */
#include "document/document_history.h"

#include <utility>

namespace corvane {
namespace {

// Name of a step when neither a description nor a command names it.
constexpr const char* kGenericStepName = "Change";

std::string scope_name = kGenericStepName;
std::string description;
bool descriptions_differ = false;

void ForgetDescriptions() {
  description.clear();
  descriptions_differ = false;
}

}  // namespace

UndoHistory& DocumentHistory() {
  static UndoHistory history;
  return history;
}

void ResetDocumentHistory() {
  DocumentHistory().Reset(CurrentDoc());
  ForgetDescriptions();
}

void MarkDocumentSaved() { DocumentHistory().MarkSaved(CurrentDoc()); }

void DescribeChange(const std::string& text) {
  // The first text is kept; a different one after it sets the flag, so "A" then "B" is recorded
  // under the scope name.
  if (description.empty() && !descriptions_differ)
    description = text;
  else if (text != description)
    descriptions_differ = true;
}

// The enclosing name moves to outer_ before scope_name is overwritten.
ChangeScope::ChangeScope(std::string name) : outer_(std::move(scope_name)) {
  scope_name = std::move(name);
  ForgetDescriptions();
}

ChangeScope::~ChangeScope() {
  scope_name = std::move(outer_);
  ForgetDescriptions();
}

bool RecordChange() {
  const std::string name =
      !descriptions_differ && !description.empty() ? description : scope_name;
  return RecordChange(name);
}

bool RecordChange(const std::string& name) {
  const bool added = DocumentHistory().Record(CurrentDoc(), name);
  ForgetDescriptions();
  return added;
}

}  // namespace corvane
