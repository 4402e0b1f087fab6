// The registry of every dialog resource of the program. Dialogs are run by
// handing their resource in; the registry serves what looks at all of them
// at once (the checks of every dialog's layout, mnemonics and endings) and
// finds a resource by its name.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog_resource.h"

namespace corvane {

// All dialog resources, in a stable order.
std::vector<const DialogResource*> AllDialogResources();
// The dialog resource called `name`; null if the program has none.
const DialogResource* FindDialogResource(const std::string& name);

}  // namespace corvane
