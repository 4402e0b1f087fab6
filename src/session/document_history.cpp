/*
 * Keeps the run's undo history and picks the name of its next step: DescribeChange gathers
 * descriptions, ChangeScope supplies the fallback name, and RecordChange uses one of them.
 */
#include "session/document_history.h"

#include <utility>

#include "session/documents.h"
#include "session/session.h"

namespace corvane {
namespace {

DocumentHistoryState& State() { return TheSession().history; }

void ForgetDescriptions() {
  State().description.clear();
  State().descriptions_differ = false;
}

}  // namespace

UndoHistory& DocumentHistory() { return State().history; }

void ResetDocumentHistory() {
  DocumentHistory().Reset(CurrentDoc());
  ForgetDescriptions();
}

void MarkDocumentSaved() { DocumentHistory().MarkSaved(CurrentDoc()); }

void DescribeChange(const std::string& text) {
  DocumentHistoryState& state = State();
  // The first text is kept; a repeat changes nothing, and a different one makes RecordChange fall
  // back to the scope name.
  if (state.description.empty() && !state.descriptions_differ)
    state.description = text;
  else if (text != state.description)
    state.descriptions_differ = true;
}

// Holds the enclosing scope's name for the destructor to put back, so nested scopes must end in
// reverse order.
ChangeScope::ChangeScope(std::string name)
    : outer_(std::move(State().scope_name)) {
  State().scope_name = std::move(name);
  ForgetDescriptions();
}

ChangeScope::~ChangeScope() {
  State().scope_name = std::move(outer_);
  ForgetDescriptions();
}

bool RecordChange() {
  const DocumentHistoryState& state = State();
  const std::string name =
      !state.descriptions_differ && !state.description.empty()
          ? state.description
          : state.scope_name;
  return RecordChange(name);
}

bool RecordChange(const std::string& name) {
  const bool added = DocumentHistory().Record(CurrentDoc(), name);
  // Cleared even when no step was added, so that they cannot name a later change.
  ForgetDescriptions();
  return added;
}

}  // namespace corvane
