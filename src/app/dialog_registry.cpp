/*
 * Gathers the program's dialog resources into one list and searches it by name. The list holds
 * pointers to objects owned elsewhere, so callers must not delete them. A dialog left out of the
 * list still runs when its resource is handed in directly, but the lookup cannot find it.
 */
#include "app/dialog_registry.h"

#include "app/about_dialog.h"
#include "editors/channel_editor_dialog.h"
#include "editors/channel_table_dialog.h"
#include "editors/copy_many_dialog.h"
#include "editors/main_panel_dialog.h"
#include "editors/memory_list_dialog.h"
#include "editors/merge_dialog.h"
#include "link/check_connection_dialog.h"
#include "link/compare_dialog.h"
#include "link/receive_dialog.h"
#include "link/send_dialog.h"
#include "link/send_done_dialog.h"
#include "link/setup_port_dialog.h"
#include "paging/autodial_dialog.h"
#include "paging/page_codes_dialog.h"
#include "paging/paging_options_dialog.h"
#include "paging/tx_messages_dialog.h"
#include "printing/printing_dialog.h"

namespace corvane {

std::vector<const DialogResource*> AllDialogResources() {
  return {
      &DlgMain(),          &DlgAbout(),           &DlgEditMemory(),
      &DlgEditVfo(),       &DlgListMemory(),      &DlgCopyMany(),
      &DlgSetupPort(),     &DlgReadFT51(),        &DlgWriteFT51(),
      &DlgWriteFT51Done(), &DlgPageCodes(),       &DlgTxMsg(),
      &DlgPrinting(),      &DlgPageOptions(),     &DlgAutoDial(),
      &DlgMergeMem(),      &DlgCheckConnection(), &DlgCompare(),
      &DlgChannelTable(),
  };
}

// Compares names exactly, case included, and returns the first match. The list is rebuilt on each
// call, but the result outlives it, since it points to the resource and not into the list.
const DialogResource* FindDialogResource(const std::string& name) {
  for (const DialogResource* resource : AllDialogResources())
    if (resource->name == name) return resource;
  return nullptr;
}

}  // namespace corvane
