// DlgAbout: the About box with the product name and version.
#include "app/about_box_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

// The numbers matter to the procedure: it writes the version into kIdVersion and ends the box on
// kIdOk. The other texts are never addressed there.
DialogResource Build() {
  DialogResource d;
  d.name = "DlgAbout";
  d.caption = "About Corvane";
  d.controls = {
      Static(kLayoutIdBase + 1, "Corvane", {0, 0, 1, 2}),
      Static(kLayoutIdBase + 2, "Version", {1, 0}),
      Static(kIdVersion, "1.00", {1, 1}),
      Static(kLayoutIdBase + 3, "Programs the Yaesu FT-51 over its clone cable",
             {2, 0, 1, 2}),
      Static(kLayoutIdBase + 4,
             "Reads, edits, keeps and writes back everything the radio stores",
             {3, 0, 1, 2}),
      DefaultButton(kIdOk, "OK", {4, 0, 1, 2}),
  };
  return d;
}

}  // namespace

// The first call builds the resource; later calls return the same object, so a caller may keep its
// address.
const DialogResource& DlgAbout() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
