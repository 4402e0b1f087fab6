// The memory channel list under the Qt backend: the heading's words are
// drawn where the columns of the list lines start, as the operator sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QWidget>
#include <vector>

#include "app/dialog_registry.h"
#include "document/radio_doc.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/new_document.h"
#include "platform/qt/qt_dialog_context.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/tab_stop_delegate.h"
#include "qt_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

constexpr int kListChannels = 101;
constexpr int kHeading = kLayoutIdBase + 1;

// Left edges of the runs of dark pixels inside `rect` of `image`; runs closer
// than `min_gap` pixels belong to the same word.
std::vector<int> InkColumns(const QImage& image, const QRect& rect,
                            int min_gap = 4) {
  std::vector<int> starts;
  int last_ink = -1000;
  const QRect area = rect.intersected(image.rect());
  for (int x = area.left(); x <= area.right(); ++x) {
    bool ink = false;
    for (int y = area.top(); y <= area.bottom() && !ink; ++y)
      ink = qGray(image.pixel(x, y)) < 110;
    if (!ink) continue;
    if (x - last_ink > min_gap) starts.push_back(x);
    last_ink = x;
  }
  return starts;
}

class MemoryListColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override { TestUi(); }
};

TEST_F(MemoryListColumnsTest, HeadingWordsStartWhereTheColumnsStart) {
  // Channel 1 with every column filled: 146.520-, P, ED, S and a tag.
  InitRadioDoc(CurrentDoc());
  std::uint8_t* record = ChannelRecordAt(CurrentDoc(), Side::kLeft, 1);
  ASSERT_NE(record, nullptr);
  SetRxFrequency(record, 14652000);
  SetShiftMode(record, kShiftMinus);
  SetPageMode(record, 1);
  SetToneMode(record, ToneMode::kEncodeDecode);
  SetSkipScan(record, true);
  SetHasAlphaTag(record, true);
  WriteAlphaTag(CurrentDoc(), Side::kLeft, 1, "WX1ABC");

  DLGPROCLISTMEMORY proc(Side::kLeft);
  const DialogResource* resource = FindDialogResource("DlgListMemory");
  ASSERT_NE(resource, nullptr);
  QtDialogContext dlg(*resource, proc, nullptr);
  dlg.Init();
  QWidget* form = dlg.FormWidget();
  form->show();
  QApplication::processEvents();

  auto* list = qobject_cast<QListWidget*>(dlg.Control(kListChannels));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->item(0)->text().toStdString(),
            "1\t146.520-\tP\tED\tS\tWX1ABC  ");
  auto* heading = qobject_cast<StaticText*>(dlg.Control(kHeading));
  ASSERT_NE(heading, nullptr);
  ASSERT_TRUE(heading->has_columns());

  const QImage image = form->grab().toImage();
  const QRect heading_rect(heading->mapTo(form, QPoint(0, 0)), heading->size());
  const QRect line_rect =
      list->visualItemRect(list->item(0))
          .translated(list->viewport()->mapTo(form, QPoint(0, 0)));
  EXPECT_LE(heading_rect.bottom(), line_rect.top());  // the heading is above

  const std::vector<int> heading_x = InkColumns(image, heading_rect);
  const std::vector<int> line_x = InkColumns(image, line_rect);
  // "#", "Frequency", "Pg", "PL", "Sk", "Alpha" over the six fields.
  ASSERT_EQ(heading_x.size(), 6u);
  ASSERT_EQ(line_x.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(heading_x[i], line_x[i], 2) << "column " << i;

  // What the heading reports to tests is where it draws.
  const std::vector<int> reported = heading->ColumnPositions();
  ASSERT_EQ(reported.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(heading_rect.left() + reported[i], heading_x[i], 2)
        << "column " << i;

  // Every column lies inside the list: no line needs scrolling sideways.
  EXPECT_LT(line_x.back(), list->viewport()->mapTo(form, QPoint(0, 0)).x() +
                               list->viewport()->width());
  dlg.End(-1);
}

}  // namespace
}  // namespace corvane
