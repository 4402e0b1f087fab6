/*
 * The print system is a single process-wide pointer, never deleted here, that must be installed
 * before the first lookup, which otherwise aborts the program.
 */
#include "platform/print_device.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {
namespace {
PrintSystem* installed_print_system = nullptr;
}  // namespace

PrintSystem& ThePrintSystem() {
  if (installed_print_system == nullptr) {
    std::fputs("corvane: no print system installed\n", stderr);
    std::abort();
  }
  return *installed_print_system;
}

void InstallPrintSystem(PrintSystem* print_system) {
  installed_print_system = print_system;
}

}  // namespace corvane
