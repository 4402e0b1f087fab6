// The arithmetic under the dialogs: centring over the owner, tab stops and
// column headings, reading order and the cutting of a form into blocks.
#include <gtest/gtest.h>

#include "platform/qt/dialog_centring.h"
#include "platform/qt/layout_plan.h"
#include "platform/qt/reading_order.h"
#include "platform/qt/tab_stops.h"

namespace corvane {
namespace {

struct CentringCase {
  const char* what;
  Point client_origin;
  Size client;
  Size dialog;
  Point expected;
};

TEST(DialogCentring, FollowsTheCentringRule) {
  const CentringCase cases[] = {
      {"centred in the client area",
       {100, 50},
       {600, 400},
       {200, 100},
       {300, 200}},
      {"odd client size: half rounded towards zero",
       {0, 0},
       {101, 51},
       {10, 10},
       {45, 20}},
      {"odd dialog size: half rounded towards zero",
       {0, 0},
       {100, 100},
       {31, 41},
       {35, 30}},
      {"dialog wider than the screen room left: x raised to 0",
       {10, 10},
       {100, 100},
       {400, 40},
       {0, 40}},
      {"dialog taller than the room above: y raised to 0",
       {10, 10},
       {100, 100},
       {40, 400},
       {40, 0}},
      {"owner far right: no clamp at the right or bottom",
       {3000, 2000},
       {600, 400},
       {200, 100},
       {3200, 2150}},
      {"owner partly off screen to the left",
       {-300, 20},
       {200, 200},
       {100, 50},
       {0, 95}},
  };
  for (const CentringCase& c : cases) {
    const Point origin =
        CenteredDialogOrigin(c.client_origin, c.client, c.dialog);
    EXPECT_EQ(origin.x, c.expected.x) << c.what;
    EXPECT_EQ(origin.y, c.expected.y) << c.what;
  }
}

TEST(TabStops, DialogUnitsAreQuarterCharacters) {
  EXPECT_EQ(DialogUnitsToPixels(4, 7.0), 7);
  EXPECT_EQ(DialogUnitsToPixels(18, 7.0), 32);  // 31.5 rounds up
  EXPECT_EQ(DialogUnitsToPixels(100, 6.0), 150);
  EXPECT_EQ(TabStopPixels({18, 60, 74, 88, 100}, 8.0),
            (std::vector<int>{36, 120, 148, 176, 200}));
  // No stops: one every 32 units; one stop: every multiple of it.
  EXPECT_EQ(TabStopPixels({}, 8.0), (std::vector<int>{64}));
  EXPECT_EQ(TabStopPixels({10}, 8.0), (std::vector<int>{20}));
}

TEST(TabStops, FieldsStartAtTheNextStopPastThePreviousField) {
  const std::vector<int> stops = {36, 120, 148, 176, 200};
  // "1\t146.520-\tP\tED\tS\t": every field fits its column.
  EXPECT_EQ(FieldPositions({7, 60, 8, 16, 8, 0}, stops),
            (std::vector<int>{0, 36, 120, 148, 176, 200}));
  // A field that runs past its stop pushes the next to the stop after.
  EXPECT_EQ(FieldPositions({50, 10}, stops), (std::vector<int>{0, 120}));
  // A field ending exactly on a stop moves on to the next one.
  EXPECT_EQ(FieldPositions({36, 10}, stops), (std::vector<int>{0, 120}));
  // Past the last stop the last interval repeats.
  EXPECT_EQ(FieldPositions({0, 0, 0, 0, 0, 0, 0, 0}, stops),
            (std::vector<int>{0, 36, 120, 148, 176, 200, 224, 248}));
  // One stop: every multiple of it.
  EXPECT_EQ(FieldPositions({5, 5, 70}, {32}), (std::vector<int>{0, 32, 64}));
  EXPECT_EQ(FieldPositions({}, stops), std::vector<int>());
}

TEST(TabStops, HeadingSplitsAtRunsOfSpaces) {
  EXPECT_EQ(
      HeadingColumns("#     Frequency    Pg  PL  Sk  Alpha"),
      (std::vector<std::string>{"#", "Frequency", "Pg", "PL", "Sk", "Alpha"}));
  // A single space belongs to the word.
  EXPECT_EQ(HeadingColumns("  Tone Hz   Step  "),
            (std::vector<std::string>{"Tone Hz", "Step"}));
  EXPECT_TRUE(IsColumnHeading("#     Frequency    Pg  PL  Sk  Alpha"));
  EXPECT_FALSE(IsColumnHeading("Scan Stop Mode"));
  EXPECT_FALSE(IsColumnHeading(" Auto Lamp-on "));
}

ControlResource At(int id, Cell cell, int group = 0,
                   ControlKind kind = ControlKind::kCheckBox) {
  ControlResource c;
  c.id = id;
  c.kind = kind;
  c.group = group;
  c.cell = cell;
  return c;
}

std::vector<int> Ids(const DialogResource& d, const std::vector<int>& order) {
  std::vector<int> ids;
  for (int index : order) ids.push_back(d.controls[index].id);
  return ids;
}

TEST(ReadingOrder, DownEachColumnWithGroupsReadWhereTheyStand) {
  DialogResource d;
  d.controls = {
      At(1, {0, 1}),  // OK, top of the right column
      At(10, {1, 0}),
      At(9001, {0, 0}, 0, ControlKind::kGroupBox),
      At(11, {1, 0}, 9001),
      At(12, {0, 0}, 9001),
      At(2, {1, 1}),
      At(20, {2, 0, 1, 2}),  // across both columns, at the bottom: read last
      At(13, {0, 0}, 4242),  // in a group the resource does not have
  };
  EXPECT_EQ(Ids(d, ReadingOrder(d)),
            (std::vector<int>{9001, 12, 11, 13, 10, 1, 2, 20}));
}

// A control across all columns on a row of its own cuts the form: the
// columns above it are read first, then it, then the columns below it.
TEST(ReadingOrder, FullWidthRowsCutTheFormIntoBands) {
  DialogResource d;
  d.controls = {
      At(30, {0, 0, 1, 2}),                  // a heading line across the top
      At(31, {1, 0}),       At(32, {1, 1}),  // a check box with its button
      At(33, {2, 0}),       At(34, {3, 0}),
      At(35, {2, 1, 2, 1}), At(36, {4, 0, 1, 2}),  // a field along the bottom
      At(37, {5, 0}),       At(38, {5, 1}),
      At(39, {6, 0, 1, 1}),  // not across all columns: no cut
  };
  EXPECT_EQ(Ids(d, ReadingOrder(d)),
            (std::vector<int>{30, 31, 33, 34, 32, 35, 36, 37, 39, 38}));
}

TEST(ReadingOrder, GroupsNestedInACircleAreStillRead) {
  DialogResource d;
  d.controls = {At(9001, {0, 0}, 9002, ControlKind::kGroupBox),
                At(9002, {0, 0}, 9001, ControlKind::kGroupBox),
                At(5, {0, 0}, 9001)};
  EXPECT_EQ(ReadingOrder(d).size(), 3u);
}

// The blocks of a plan as text: G(cells) for a grid, C[...] side by side,
// R[...] one below the other.
std::string Describe(const LayoutNode& node) {
  std::string text;
  if (node.kind == LayoutNode::Kind::kGrid) {
    text = "G(";
    for (std::size_t i = 0; i < node.cells.size(); ++i)
      text += (i ? "," : "") + std::to_string(node.cells[i]);
    return text + ")";
  }
  text = node.kind == LayoutNode::Kind::kColumns ? "C[" : "R[";
  for (std::size_t i = 0; i < node.children.size(); ++i)
    text += (i ? " " : "") + Describe(node.children[i]);
  return text + "]";
}

TEST(LayoutPlan, CutsAFormIntoColumnsAndBands) {
  struct Case {
    const char* what;
    std::vector<Cell> cells;
    const char* expected;
  };
  const Case cases[] = {
      {"one column of fields stays one grid (labels line up)",
       {{0, 0}, {1, 0}, {2, 0}},
       "G(0,1,2)"},
      {"columns that share no cell are stacked on their own",
       {{0, 0}, {1, 0}, {2, 0}, {0, 1, 3, 1}, {0, 2}, {1, 2}},
       "C[G(0,1,2) G(3) G(4,5)]"},
      {"a row across all columns is a band of its own",
       {{0, 0}, {1, 0}, {0, 1, 2, 1}, {2, 0, 1, 2}},
       "R[C[G(0,1) G(2)] G(3)]"},
      {"columns must start at the same row: heading above a list",
       {{0, 0}, {1, 0, 3, 1}, {1, 1}, {2, 1}, {3, 1}},
       "R[G(0) C[G(1) G(2,3,4)]]"},
      {"plain bands next to each other are joined into one grid",
       {{0, 0, 1, 2}, {1, 0}, {1, 1}, {2, 0, 1, 2}, {3, 0, 1, 2}},
       "R[G(0) C[G(1) G(2)] G(3,4)]"},
      {"rows of a table stay one grid, with the form above them",
       {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}},
       "R[G(0,1,2,3,4) C[G(5) G(6) G(7)]]"},
      {"rows of a table whose columns differ are no table",
       {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1, 1, 2}},
       "R[G(0) C[G(1) G(2)] C[G(3) G(4)]]"},
      {"a pinwheel of spans cannot be cut",
       {{0, 0, 2, 1}, {0, 1, 1, 2}, {1, 1}, {1, 2, 2, 1}, {2, 0, 1, 2}},
       "G(0,1,2,3,4)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(PlanLayout(c.cells)), c.expected) << c.what;
}

TEST(LayoutPlan, GroupBoxesAreNoCellsOfATable) {
  // Two group boxes side by side above rows of fields and buttons, and a
  // line across the bottom.
  const std::vector<Cell> cells = {{0, 0}, {0, 1}, {1, 0},      {1, 1},
                                   {2, 0}, {2, 1}, {3, 0, 1, 2}};
  const std::vector<bool> frames = {true,  true,  false, false,
                                    false, false, false};
  EXPECT_EQ(Describe(PlanLayout(cells, frames)),
            "R[C[G(0) G(1)] G(2,3,4,5,6)]");
  EXPECT_EQ(Describe(PlanLayout(cells)), "G(0,1,2,3,4,5,6)");
}

}  // namespace
}  // namespace corvane
