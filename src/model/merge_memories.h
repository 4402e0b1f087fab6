// Merging memories from another radio data file into one Side of a
// document: which entries of the source are available and selected, where
// the merge starts, whether it fits, and the write itself. Plain functions
// over a source and a document, shared by the merge dialog and by anything
// else that places channels from a source (a CSV import, the terminal tool).
#pragma once

#include <string>

#include "document/merge_source.h"
#include "document/radio_doc.h"
#include "model/frequency.h"
#include "model/side.h"
#include "platform/translation.h"

namespace corvane {

// Which entries of the source take part.
struct MergeFilter {
  bool use_key = false;
  std::string key_upper;  // upper-cased comment key; empty: no key
  bool only_ham = false;  // 144-148 MHz and 430-450 MHz only
  bool vhf = true;
  bool uhf = true;
};

// Where they go.
struct MergePlacement {
  Side side = Side::kLeft;
  int start = 1;           // first target channel
  bool overwrite = false;  // programmed channels may be overwritten
};

struct MergeCounts {
  int available = 0;
  int selected = 0;
};

// The comment key upper-cased as merging compares it: ASCII letters and
// the accented Latin letters.
std::string UpperCaseKey(const std::string& key);

// Entry a exists, is programmed and receives in the VHF or UHF band.
bool IsEntryAvailable(const MergeSource& source, int a,
                      const BandLimitSet& limits);
// Available and passing every filter.
bool IsEntrySelected(const MergeSource& source, int a,
                     const MergeFilter& filter, const BandLimitSet& limits);
MergeCounts CountMergeEntries(const MergeSource& source,
                              const MergeFilter& filter,
                              const BandLimitSet& limits);

// Free channels from `start` upward up to the last channel (with the top)
// or up to the last regular channel below L1 (without it).
int FreeRun(const RadioDoc& doc, Side side, int start, bool with_top);
// The first channel of the longest free run among the regular channels;
// the earliest on equal lengths, 1 when none is free.
int DefaultStartChannel(const RadioDoc& doc, Side side);
// How many channels a merge at the placement may fill.
int MergeRoom(const RadioDoc& doc, const MergePlacement& placement);

// The checks of a merge, in the order they are made.
enum class MergeCheck {
  kOk,
  kIllegalStart,     // start below 1, or at the last channel or above
  kNothingSelected,  // no entry selected
  kCannotFit,        // more selected than the room
};
MergeCheck CheckMerge(const RadioDoc& doc, int selected,
                      const MergePlacement& placement);

// The texts that tell the user why a merge does not run.
inline constexpr const char* kIllegalStartText =
    TrLater("Illegal Start Channel");
inline constexpr const char* kNothingSelectedText =
    TrLater("No memories selected for merge");
inline constexpr const char* kCannotFitText = TrLater(
    "Cannot fit selected memories.\n"
    "Use lower start channel, and/or select overwrite.");

// What the operator reads when a merge does not run: the text of the
// check, and for a start or a room that does not do, a line below it with
// the figures (the valid starts for the Side's channel count; how many are
// selected and how many fit from the start with the overwrite setting).
std::string MergeCheckMessage(MergeCheck check, const RadioDoc& doc,
                              int selected, const MergePlacement& placement);

// Writes the selected entries into consecutive channels of the placement's
// Side from its start, in entry order, then rebuilds the operating channels.
// Returns the number of channels written. Run it only after CheckMerge
// passed.
int WriteMerge(const MergeSource& source, RadioDoc& doc,
               const MergeFilter& filter, const MergePlacement& placement,
               const BandLimitSet& limits);

// A document held in memory as a merge source, summarised as a save would
// summarise it (for a source made by the program itself, such as an
// imported list).
MergeSource MergeSourceOfDocument(RadioDoc doc);

}  // namespace corvane
