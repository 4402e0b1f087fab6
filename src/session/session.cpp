#include "session/session.h"

#include "session/autodial_choice.h"
#include "session/band_limits.h"
#include "session/documents.h"

namespace corvane {

Session& TheSession() {
  // Never destroyed: nothing in it is to be torn down after main() returns
  // (a log window then would outlive its window system).
  static Session* const session = new Session();
  return *session;
}

// A fresh object, so that no part of the session is forgotten by a reset
// written field by field.
void ResetSession() { TheSession() = Session(); }

RadioDoc& CurrentDoc() { return TheSession().current_doc; }
RadioDoc& ScratchDoc() { return TheSession().scratch_doc; }
RadioDoc& ReferenceDoc() { return TheSession().reference_doc; }
FileState& Files() { return TheSession().files; }
BandLimitSet& BandLimits() { return TheSession().band_limits; }
BandDefaultSet& BandDefaults() { return TheSession().band_defaults; }
bool IsVhf(std::int32_t value) { return IsVhf(value, BandLimits()); }
bool IsUhf(std::int32_t value) { return IsUhf(value, BandLimits()); }
PortState& Port() { return TheSession().port; }
ChannelClipboardContents& ChannelClipboard() { return TheSession().clipboard; }
bool& RememberedSkipUnused() { return TheSession().copy_skips_unused; }
bool& UseStarHash() { return TheSession().autodial_star_hash; }
MergeSettingsState& MergeSettings() { return TheSession().merge; }

}  // namespace corvane
