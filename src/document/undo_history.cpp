/*
 * Keeps whole-document steps in one list, split by done_ into done and undone ones, beside copies
 * of the present and the last saved document. Record drops the undone tail and appends; Undo and
 * Redo move done_ across one step and take the present from it.
 */
#include "document/undo_history.h"

#include <algorithm>

namespace corvane {

bool SameDocumentContent(const RadioDoc& a, const RadioDoc& b) {
  constexpr int kSummaryEnd =
      kChannelSummaryOffset + kChannelSummarySize * kChannelTableEntries;
  const auto* pa = a.bytes.data();
  const auto* pb = b.bytes.data();
  return std::equal(pa, pa + kChannelSummaryOffset, pb) &&
         std::equal(pa + kSummaryEnd, pa + kRadioDocSize, pb + kSummaryEnd);
}

UndoHistory::UndoHistory(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)) {}

void UndoHistory::Reset(const RadioDoc& present) {
  steps_.clear();
  done_ = 0;
  present_ = present;
  saved_ = present;
}

void UndoHistory::MarkSaved(const RadioDoc& doc) {
  saved_ = doc;
  // Takes over the summary bytes as written, so that the next Record compares against them. When
  // the content differs, the present stays as it is.
  if (SameDocumentContent(doc, present_)) present_ = doc;
}

bool UndoHistory::Record(const RadioDoc& now, const std::string& name) {
  if (now == present_) return false;
  if (SameDocumentContent(now, present_)) {
    present_ = now;
    return false;
  }
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_),
               steps_.end());
  steps_.push_back(Step{name, present_, now});
  // Each call adds one step, so dropping one is enough. done_ is set afterwards because it must
  // count the trimmed list.
  if (steps_.size() > capacity_) steps_.pop_front();
  done_ = steps_.size();
  present_ = now;
  return true;
}

std::string UndoHistory::UndoName() const {
  return CanUndo() ? steps_[done_ - 1].name : std::string();
}

std::string UndoHistory::RedoName() const {
  return CanRedo() ? steps_[done_].name : std::string();
}

const RadioDoc& UndoHistory::Undo() {
  // With done_ at 3 this undoes steps_[2]. At 0 the unsigned count would wrap, hence the need for
  // CanUndo.
  --done_;
  present_ = steps_[done_].before;
  return present_;
}

const RadioDoc& UndoHistory::Redo() {
  present_ = steps_[done_].after;
  ++done_;
  return present_;
}

bool UndoHistory::IsSaved(const RadioDoc& doc) const {
  return SameDocumentContent(doc, saved_);
}

}  // namespace corvane
