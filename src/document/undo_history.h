// The undo history of a document: every change is one step from one whole
// RadioDoc to the next, kept with both documents and a name for the menu.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "document/radio_doc.h"

namespace corvane {

// True when `a` and `b` hold the same document apart from the channel
// summary table, which is derived from the image and rebuilt before every
// write (so a save that rebuilt it is no change, and a document undone to
// the bytes it had when saved counts as the saved one).
bool SameDocumentContent(const RadioDoc& a, const RadioDoc& b);

class UndoHistory {
 public:
  // Steps kept at least; the oldest are dropped beyond it (each step holds
  // two documents, so 100 steps take about 2 MB).
  static constexpr std::size_t kDefaultCapacity = 100;

  explicit UndoHistory(std::size_t capacity = kDefaultCapacity);

  // Forgets every step: `present` is the document now, and also the one
  // last opened or saved.
  void Reset(const RadioDoc& present);
  // `doc` has just been written to the document's file.
  void MarkSaved(const RadioDoc& doc);
  // A new step from the present document to `now`, named `name`, when the
  // two differ; the steps that were undone are dropped. A difference in
  // the channel summary alone is taken as the present without a step.
  // Returns whether a step was added.
  bool Record(const RadioDoc& now, const std::string& name);

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // Names of the step Undo and Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Steps back (forward) and returns the document that is then present.
  // Only called when CanUndo (CanRedo) is true.
  const RadioDoc& Undo();
  const RadioDoc& Redo();

  const RadioDoc& Present() const { return present_; }
  // Whether `doc` is the document last opened or saved.
  bool IsSaved(const RadioDoc& doc) const;
  std::size_t UndoCount() const { return done_; }
  std::size_t RedoCount() const { return steps_.size() - done_; }

 private:
  struct Step {
    std::string name;
    RadioDoc before;
    RadioDoc after;
  };

  std::size_t capacity_;
  std::deque<Step> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
  RadioDoc present_;
  RadioDoc saved_;
};

}  // namespace corvane
