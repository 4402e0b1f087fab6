// The print system of the Qt tests: its dialogs come from the print support
// module's code, which the tests link, instead of the module the program
// loads.
#pragma once

#include <utility>

#include "platform/qt/print_dialogs.h"
#include "platform/qt/qt_print_system.h"

namespace corvane {

class TestPrintSystem : public QtPrintSystem {
 public:
  explicit TestPrintSystem(DialogRunner run_dialog)
      : QtPrintSystem(std::move(run_dialog), CorvaneNewPrintDialogs) {}
};

}  // namespace corvane
