#include "session/transfer_progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "link/link_dialog_proc.h"
#include "platform/testing/recording_canvas.h"
#include "platform/testing/scripted_ui.h"

namespace corvane {
namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// A dialog that only holds the bar, so the bar is tested on its own.
class BarProc : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override {
    ProgressStart(dlg, kProgressControlId, kTransferProgressRange);
  }
  void OnPaint(DialogContext&, int id, Canvas& canvas) override {
    if (id == kProgressControlId) ProgressPaint(canvas);
  }
};

class TransferProgressTest : public ::testing::Test {
 protected:
  TransferProgressTest() {
    DialogResource& r = bar_resource_;
    r.name = "DlgBar";
    ControlResource bar;
    bar.id = kProgressControlId;
    bar.kind = ControlKind::kOwnerDrawButton;
    bar.disabled = true;
    r.controls.push_back(bar);
    ControlResource cancel;
    cancel.id = kIdCancel;
    cancel.kind = ControlKind::kButton;
    cancel.caption = "Cancel";
    r.controls.push_back(cancel);
  }
  ~TransferProgressTest() override { ProgressRelease(); }

  // Opens the bar's dialog and runs `script` in it.
  void WithBar(std::function<void(TestDialog&)> script) {
    ui_.OnDialog("DlgBar", [script](TestDialog& d) {
      script(d);
      d.End(-1);
    });
    BarProc proc;
    ui_.RunDialog(nullptr, bar_resource_, proc);
  }

  DialogResource bar_resource_;
  ScriptedUi ui_;
};

TEST(ProgressPercent, RoundsToTheNearestPercentOfTheRange) {
  struct Case {
    int position, percent;
  };
  const Case cases[] = {{0, 0},      {19, 0},    {20, 1},    {1935, 50},
                        {1934, 50},  {1915, 49}, {3850, 99}, {3869, 100},
                        {3870, 100}, {5000, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(ProgressPercent(c.position, kTransferProgressRange), c.percent)
        << c.position;
  EXPECT_EQ(ProgressPercent(10, 0), 0);  // no range: nothing to show
}

TEST_F(TransferProgressTest, PaintsFrameFillAndCentredPercent) {
  WithBar([](TestDialog&) {
    // A control of 202 x 22: the bar inside is 200 x 20.
    RecordingCanvas first(Size{202, 22});
    ProgressPaint(first);
    ProgressSet(1935);
    RecordingCanvas canvas(Size{202, 22});
    ProgressPaint(canvas);

    EXPECT_EQ(Progress().percent, 50);
    EXPECT_EQ(Progress().fill_width, 100);
    ASSERT_EQ(canvas.polylines().size(), 1u);
    const std::vector<Point> frame = canvas.polylines()[0];
    ASSERT_EQ(frame.size(), 5u);
    EXPECT_EQ(frame[2].x, 201);
    EXPECT_EQ(frame[2].y, 21);
    EXPECT_EQ(canvas.Pixel(0, 0), kBlack);
    EXPECT_EQ(canvas.Pixel(201, 21), kBlack);
    EXPECT_EQ(canvas.Pixel(100, 0), kBlack);

    // "50%" centred in the 200 x 20 image: 18 x 8 at (91, 6).
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "50%");
    EXPECT_EQ(canvas.texts()[0].at.x, 91);
    EXPECT_EQ(canvas.texts()[0].at.y, 6);

    // The image lands at (1,1): filled part blue, the rest white.
    EXPECT_EQ(canvas.Pixel(1, 1), kBlue);
    EXPECT_EQ(canvas.Pixel(100, 20), kBlue);   // last filled column
    EXPECT_EQ(canvas.Pixel(101, 20), kWhite);  // first empty column
    EXPECT_EQ(canvas.Pixel(200, 1), kWhite);
    // Digits: white on the blue part, blue on the white part.
    EXPECT_EQ(canvas.Pixel(1 + 91, 1 + 6), kWhite);
    EXPECT_EQ(canvas.Pixel(1 + 91 + 12, 1 + 6), kBlue);  // the "%" box
  });
}

TEST_F(TransferProgressTest, FullBarAndEmptyBar) {
  WithBar([](TestDialog&) {
    RecordingCanvas empty(Size{52, 12});
    ProgressPaint(empty);
    EXPECT_EQ(empty.texts().at(0).text, "0%");
    EXPECT_EQ(empty.Pixel(1, 1), kWhite);
    EXPECT_EQ(empty.Pixel(50, 10), kWhite);

    ProgressSet(3869);
    RecordingCanvas full(Size{52, 12});
    ProgressPaint(full);
    EXPECT_EQ(full.texts().at(0).text, "100%");
    EXPECT_EQ(Progress().fill_width, 50);
    EXPECT_EQ(full.Pixel(1, 1), kBlue);
    EXPECT_EQ(full.Pixel(50, 10), kBlue);
  });
}

// The bar's text is its percent, for a screen reader to read as its value.
TEST_F(TransferProgressTest, TheBarsTextIsItsPercent) {
  WithBar([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kProgressControlId), "0%");
    ProgressSet(1935);
    EXPECT_EQ(d.ItemText(kProgressControlId), "50%");
    ProgressSet(3869);
    EXPECT_EQ(d.ItemText(kProgressControlId), "100%");
    ProgressSet(0);
    EXPECT_EQ(d.ItemText(kProgressControlId), "0%");
  });
}

TEST_F(TransferProgressTest, RepaintsOnlyWhenThePictureChanges) {
  WithBar([](TestDialog& d) {
    RecordingCanvas canvas(Size{302, 22});
    ProgressPaint(canvas);
    const int before = d.invalidations(kProgressControlId);
    ProgressSet(0);
    ProgressSet(10);  // still 0 %
    EXPECT_EQ(d.invalidations(kProgressControlId), before);
    ProgressSet(40);  // 1 %
    EXPECT_EQ(d.invalidations(kProgressControlId), before + 1);
    ProgressSet(50);  // still 1 %
    EXPECT_EQ(d.invalidations(kProgressControlId), before + 1);
    ProgressSet(0);  // back to 0 %, as a retry does
    EXPECT_EQ(d.invalidations(kProgressControlId), before + 2);
  });
}

}  // namespace
}  // namespace corvane
