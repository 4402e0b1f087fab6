// The dialog and menu resources of the program, one function per resource.
#pragma once

#include "platform/dialog_resource.h"

namespace corvane {

// Each resource lives in a file of its own in this directory and is listed
// in resources.cpp.

}  // namespace corvane
