// Loads the module of the print dialogs (platform/qt/print_dialogs.h) the
// first time the program prints: from the program's own folder (a build
// folder), else from the library folder of the installed program.
#pragma once

#include <string>

#include "platform/qt/print_dialogs.h"

namespace corvane {

// The module's entry point; null when the module cannot be loaded, with
// the reason in `*error`. Loaded once for the run.
NewPrintDialogsFunction LoadPrintSupportModule(std::string* error);

// The entry point of the module at `path`, which stays loaded; null with
// the loader's reason in `*error` when it cannot be loaded.
NewPrintDialogsFunction LoadPrintSupportModuleAt(const std::string& path,
                                                 std::string* error);

// Where the module is looked for, in this order, for a program in
// `program_folder`.
std::string PrintSupportModuleInFolder(const std::string& program_folder);
std::string InstalledPrintSupportModule(const std::string& program_folder);

}  // namespace corvane
