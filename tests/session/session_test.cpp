// The one Session of a run: every accessor reaches into it, and a reset
// brings all of it back to the start of a run.
#include "session/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/new_document.h"
#include "session/autodial_choice.h"
#include "session/band_limits.h"
#include "session/document_views.h"
#include "session/documents.h"
#include "session/merge_choices.h"

namespace corvane {
namespace {

// Addresses are compared, not values: an accessor that returned a copy or a static of its own
// would fail here even with equal contents. DocumentHistory() reaches one level deeper than the
// others, to the history inside s.history.
TEST(Session, AccessorsReachTheSessionsOwnParts) {
  Session& s = TheSession();
  EXPECT_EQ(&CurrentDoc(), &s.current_doc);
  EXPECT_EQ(&ScratchDoc(), &s.scratch_doc);
  EXPECT_EQ(&ReferenceDoc(), &s.reference_doc);
  EXPECT_EQ(&Files(), &s.files);
  EXPECT_EQ(&DocumentHistory(), &s.history.history);
  EXPECT_EQ(&AppSettings(), &s.settings);
  EXPECT_EQ(&BandLimits(), &s.band_limits);
  EXPECT_EQ(&BandDefaults(), &s.band_defaults);
  EXPECT_EQ(&Port(), &s.port);
  EXPECT_EQ(&Progress(), &s.progress);
  EXPECT_EQ(&ChannelClipboard(), &s.clipboard);
  EXPECT_EQ(&RememberedSkipUnused(), &s.copy_skips_unused);
  EXPECT_EQ(&UseStarHash(), &s.autodial_star_hash);
  EXPECT_EQ(&MergeSettings(), &s.merge);
}

// The parts are first moved off their starting values, since a part still at its start would pass
// even if ResetSession() skipped it. A field added to Session needs a line in both halves.
TEST(Session, ResetBringsEveryPartBackToTheStartOfARun) {
  InitRadioDoc(CurrentDoc());
  ScratchDoc().data()[0] = 1;
  ReferenceDoc().data()[0] = 2;
  Files().FileTitle = "CLUB.RDF";
  Files().ModifiedFlag = true;
  ResetDocumentHistory();
  CurrentDoc().data()[kDocCommentOffset] = 'x';
  // Asserted because CanUndo() being false after the reset proves something only if a change was
  // really recorded before it.
  ASSERT_TRUE(RecordChange("Edit"));
  AppSettings().Com = 3;
  AppSettings().DataDir = "/radio";
  BandLimits() = kAnyFrequencyBandLimits;
  BandDefaults().last_band = kBandUhf;
  Port().open = true;
  Port().handle = 7;
  ChannelClipboard().count = 2;
  RememberedSkipUnused() = true;
  UseStarHash() = false;
  MergeSettings().key = "club";
  MergeSettings().placement.start = 9;
  TheSession().debug_log.batch_depth = 2;

  ResetSession();

  // The expected document is a default-constructed RadioDoc, so what InitRadioDoc() wrote has to
  // go as well as the edited byte.
  EXPECT_EQ(CurrentDoc(), RadioDoc{});
  EXPECT_EQ(ScratchDoc(), RadioDoc{});
  EXPECT_EQ(ReferenceDoc(), RadioDoc{});
  EXPECT_EQ(Files().FileTitle, "NONAME.RDF");
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_TRUE(Files().UntitledFlag);
  EXPECT_FALSE(DocumentHistory().CanUndo());
  EXPECT_EQ(AppSettings().Com, 0);
  EXPECT_EQ(AppSettings().DataDir, "");
  EXPECT_EQ(BandLimits().vhf_low, kDefaultBandLimits.vhf_low);
  EXPECT_EQ(BandLimits().uhf_high, kDefaultBandLimits.uhf_high);
  EXPECT_EQ(BandDefaults().last_band, kBandVhf);
  EXPECT_FALSE(Port().open);
  EXPECT_EQ(Port().handle, -1);
  EXPECT_EQ(ChannelClipboard().count, 0);
  EXPECT_FALSE(RememberedSkipUnused());
  EXPECT_TRUE(UseStarHash());
  EXPECT_EQ(MergeSettings().key, "");
  // Taken from a fresh MergePlacement, so the test follows the default if that changes.
  EXPECT_EQ(MergeSettings().placement.start, MergePlacement{}.start);
  EXPECT_EQ(TheSession().debug_log.batch_depth, 0);
  EXPECT_EQ(TheSession().debug_log.window, nullptr);
}

// Views are keyed by address. Each brings two callbacks, one given the note when the document is
// replaced and one run by StorePendingEdits().
TEST(DocumentViews, ViewsAreToldInTheOrderTheyCameUntilRemoved) {
  ResetSession();
  std::vector<std::string> told;
  const char panel = 0;
  const char window = 0;
  AddDocumentView(&panel, {[&](const std::string& note) {
                             told.push_back("panel " + note);
                           },
                           [&] { told.push_back("panel stores"); }});
  // This view has no store callback, so StorePendingEdits() must pass over it; below, only the
  // panel reports storing.
  AddDocumentView(
      &window,
      {[&](const std::string& note) { told.push_back("window " + note); }, {}});
  NotifyDocumentReplaced("received");
  StorePendingEdits();
  EXPECT_EQ(told, (std::vector<std::string>{"panel received", "window received",
                                            "panel stores"}));

  told.clear();
  RemoveDocumentView(&panel);
  NotifyDocumentReplaced();
  StorePendingEdits();
  EXPECT_EQ(told, std::vector<std::string>{"window "});

  // A key added again has one view, the newer one.
  told.clear();
  AddDocumentView(&window,
                  {[&](const std::string&) { told.push_back("new"); }, {}});
  NotifyDocumentReplaced();
  // Had the older view stayed beside the newer one, "window " would be here too.
  EXPECT_EQ(told, std::vector<std::string>{"new"});

  // The callbacks hold references to the local told, so none may stay registered once this test
  // returns.
  ResetSession();  // a fresh run has no views
  told.clear();
  NotifyDocumentReplaced();
  EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace corvane
