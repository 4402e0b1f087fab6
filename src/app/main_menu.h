// MainMenu: the menu bar of the main window with every command number.
#pragma once

#include "platform/dialog_resource.h"

namespace corvane {

const MenuResource& MainMenu();

}  // namespace corvane
