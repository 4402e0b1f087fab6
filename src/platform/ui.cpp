#include "platform/ui.h"

#include <cstdlib>
#include <cstdio>

namespace corvane {
namespace {
Ui* installed_ui = nullptr;
}  // namespace

Ui& TheUi() {
  if (installed_ui == nullptr) {
    std::fputs("corvane: no user interface backend installed\n", stderr);
    std::abort();
  }
  return *installed_ui;
}

void InstallUi(Ui* ui) { installed_ui = ui; }

}  // namespace corvane
