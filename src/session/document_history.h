// The undo history of CurrentDoc for the run, and the one way changes of
// CurrentDoc enter it. Every place that commits a change to CurrentDoc
// (the working-copy commit of the editors, the panel store, the A/N
// switch, a received image) calls RecordChange; the menu dispatch calls it
// once more after every command, so that a command writing CurrentDoc
// directly still becomes one step, named after the command.
#pragma once

#include <string>

#include "document/undo_history.h"

namespace corvane {

// The history with what names its next step.
struct DocumentHistoryState {
  UndoHistory history;
  std::string scope_name = "Change";  // the command being run, if any
  std::string description;            // the change being made, if told
  bool descriptions_differ = false;   // told more than one description
};

UndoHistory& DocumentHistory();

// Starts a new history at CurrentDoc, which is the document as opened
// (New, Open, command-line open): no step to undo.
void ResetDocumentHistory();
// CurrentDoc has just been written to the document's file.
void MarkDocumentSaved();

// Describes the change being made, for the name of the step that records
// it ("Edit Left Memory Channel 2"). When one step collects differing
// descriptions, it takes the command's name instead.
void DescribeChange(const std::string& description);

// Names the steps of one menu command: while it lives, a step without a
// description of its own is named `name` ("Merge", "Memory Channels").
class ChangeScope {
 public:
  explicit ChangeScope(std::string name);
  ~ChangeScope();
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;

 private:
  std::string outer_;
};

// Adds a step when CurrentDoc differs from the history's present document:
// named by the description given since the last step, else by the command
// being run. Returns whether a step was added.
bool RecordChange();
// The same with a name of its own ("Settings"), whatever was described.
bool RecordChange(const std::string& name);

}  // namespace corvane
