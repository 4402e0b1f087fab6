/*
 * Gathers the separately built dialog resources into one list, which the lookup by name searches.
 */
#include "platform/resources/resources.h"

namespace corvane {

// The pointers refer to the objects the resource functions own, so callers must not delete them.
std::vector<const DialogResource*> AllDialogResources() {
  return {
      &DlgMain(),          &DlgAbout(),           &DlgEditMemory(),
      &DlgEditVfo(),       &DlgListMemory(),      &DlgCopyMany(),
      &DlgSetupPort(),     &DlgReadFT51(),        &DlgWriteFT51(),
      &DlgWriteFT51Done(), &DlgPageCodes(),       &DlgTxMsg(),
      &DlgPrinting(),      &DlgPageOptions(),     &DlgAutoDial(),
      &DlgMergeMem(),      &DlgCheckConnection(), &DlgCompare(),
  };
}

const MenuResource& MainMenuResource() { return MainMenu(); }

// Matches the exact, case-sensitive name and returns null when no dialog has it.
const DialogResource* FindDialogResource(const std::string& name) {
  for (const DialogResource* resource : AllDialogResources())
    if (resource->name == name) return resource;
  return nullptr;
}

}  // namespace corvane
