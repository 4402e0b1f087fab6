/*
 * Finds the print dialogs' shared library beside the running program or under its installation
 * prefix, and hands out its entry point. LoadPrintSupportModule runs Load once and keeps the
 * outcome, failure included, for the rest of the process. Load builds both candidate paths from
 * the program's folder and gives the first one that exists to LoadPrintSupportModuleAt.
 */
#include "platform/qt/print_support_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

// The module's folder of the installed program, from the folder of the
// program (both relative to the installation prefix).
#ifndef CORVANE_PRINT_SUPPORT_DIR
#define CORVANE_PRINT_SUPPORT_DIR "lib/corvane"
#endif
#ifndef CORVANE_PROGRAM_DIR
#define CORVANE_PROGRAM_DIR "bin"
#endif

namespace corvane {
namespace {

constexpr char kModuleName[] = "libcorvane-print-support.so";

std::string ProgramFolder() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return std::string();
  const std::string program(path, static_cast<std::size_t>(n));
  return program.substr(0, program.rfind('/'));
}

struct Loaded {
  NewPrintDialogsFunction entry = nullptr;
  std::string error;
};

Loaded Load() {
  Loaded loaded;
  const std::string folder = ProgramFolder();
  if (folder.empty()) {
    loaded.error = "the program's own folder is unknown";
    return loaded;
  }
  for (const std::string& path : {PrintSupportModuleInFolder(folder),
                                  InstalledPrintSupportModule(folder)}) {
    // Only a missing file moves the search on; one that exists but fails to load ends it, and the
    // loader's reason is what the caller sees.
    if (access(path.c_str(), F_OK) != 0) continue;
    loaded.entry = LoadPrintSupportModuleAt(path, &loaded.error);
    return loaded;
  }
  loaded.error = std::string(kModuleName) + " is neither in " + folder +
                 " nor in " + InstalledPrintSupportModule(folder);
  return loaded;
}

}  // namespace

std::string PrintSupportModuleInFolder(const std::string& program_folder) {
  return program_folder + "/" + kModuleName;
}

std::string InstalledPrintSupportModule(const std::string& program_folder) {
  // The prefix is the program's folder less CORVANE_PROGRAM_DIR.
  std::string prefix = program_folder;
  const std::string bin = std::string("/") + CORVANE_PROGRAM_DIR;
  // With the default folders, /opt/x/bin gives /opt/x/lib/corvane, while /opt/x/build, which lacks
  // the suffix, gives /opt/x/build/../lib/corvane.
  if (prefix.size() >= bin.size() &&
      prefix.compare(prefix.size() - bin.size(), bin.size(), bin) == 0)
    prefix.resize(prefix.size() - bin.size());
  else
    prefix += "/..";
  return prefix + "/" + CORVANE_PRINT_SUPPORT_DIR + "/" + kModuleName;
}

NewPrintDialogsFunction LoadPrintSupportModuleAt(const std::string& path,
                                                 std::string* error) {
  // RTLD_NOW resolves undefined functions here, so a missing one is reported as a load error
  // instead of ending the program at its first call.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    if (error != nullptr) *error = why != nullptr ? why : path;
    return nullptr;
  }
  auto entry = reinterpret_cast<NewPrintDialogsFunction>(
      dlsym(module, kNewPrintDialogsName));
  if (entry == nullptr && error != nullptr)
    *error = path + " has no " + kNewPrintDialogsName;
  return entry;
}

NewPrintDialogsFunction LoadPrintSupportModule(std::string* error) {
  static const Loaded loaded = Load();
  if (loaded.entry == nullptr && error != nullptr) *error = loaded.error;
  return loaded.entry;
}

}  // namespace corvane
