// DlgAbout: the About box with the product name and version.
#include "platform/resources/resources.h"

namespace corvane {
namespace {

ControlResource Static(int id, const std::string& caption, Cell cell) {
  ControlResource c;
  c.id = id;
  c.kind = ControlKind::kStatic;
  c.caption = caption;
  c.cell = cell;
  return c;
}

DialogResource Build() {
  DialogResource d;
  d.name = "DlgAbout";
  d.caption = "About Corvane";
  d.controls.push_back(Static(kLayoutIdBase + 1, "Corvane", {0, 0, 1, 2}));
  d.controls.push_back(Static(kLayoutIdBase + 2, "Version", {1, 0, 1, 1}));
  // The version field; the About box replaces the text with the program's.
  d.controls.push_back(Static(101, "1.00", {1, 1, 1, 1}));
  d.controls.push_back(Static(kLayoutIdBase + 3,
                              "Programs the Yaesu FT-51 over its clone cable",
                              {2, 0, 1, 2}));
  d.controls.push_back(
      Static(kLayoutIdBase + 4,
             "Reads, edits, keeps and writes back everything the radio stores",
             {3, 0, 1, 2}));
  ControlResource ok;
  ok.id = 1;
  ok.kind = ControlKind::kDefaultButton;
  ok.caption = "OK";
  ok.cell = {4, 0, 1, 2};
  d.controls.push_back(ok);
  return d;
}

}  // namespace

const DialogResource& DlgAbout() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
