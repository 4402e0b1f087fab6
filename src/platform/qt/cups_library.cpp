/*
 * Opens libcups at run time and fills a table of typed function pointers, which callers use
 * instead of linking to the library. The table is handed out only when every lookup succeeds;
 * otherwise the caller gets null and a message.
 */
#include "platform/qt/cups_library.h"

#include <dlfcn.h>

namespace corvane {
namespace {

// The library's name with its interface version, as the loader finds it.
constexpr char kCupsSoname[] = "libcups.so.2";

template <typename Function>
bool Resolve(void* handle, const char* name, Function* function,
             std::string* missing) {
  *function = reinterpret_cast<Function>(dlsym(handle, name));
  // Only the first missing name is kept: without cupsServer and ippPort, the error reads
  // "libcups.so.2 has no cupsServer".
  if (*function == nullptr && missing->empty()) *missing = name;
  return *function != nullptr;
}

struct Loaded {
  CupsLibrary functions;
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded loaded;
  // RTLD_NOW makes unresolved functions fail here, not at a later call; RTLD_LOCAL keeps the
  // library's symbols from resolving references in libraries loaded later.
  void* handle = dlopen(kCupsSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    // dlerror may return null, which a std::string must not be built from.
    loaded.error = why != nullptr ? why : kCupsSoname;
    return loaded;
  }
  CupsLibrary& f = loaded.functions;
  std::string missing;
  // Each string must match its field's function, since the cast in Resolve accepts any address.
  bool ok = Resolve(handle, "cupsAddOption", &f.add_option, &missing);
  ok &= Resolve(handle, "cupsFreeOptions", &f.free_options, &missing);
  ok &= Resolve(handle, "cupsPrintFile2", &f.print_file2, &missing);
  ok &= Resolve(handle, "cupsLastErrorString", &f.last_error_string, &missing);
  ok &= Resolve(handle, "cupsServer", &f.server, &missing);
  ok &= Resolve(handle, "cupsEncryption", &f.encryption, &missing);
  ok &= Resolve(handle, "ippPort", &f.ipp_port, &missing);
  ok &= Resolve(handle, "httpConnect2", &f.http_connect2, &missing);
  ok &= Resolve(handle, "httpClose", &f.http_close, &missing);
  if (!ok) {
    loaded.error = std::string(kCupsSoname) + " has no " + missing;
    // The library stays loaded: it may be in use by the toolkit's own
    // printer support already.
    return loaded;
  }
  loaded.ok = true;
  return loaded;
}

}  // namespace

const CupsLibrary* LoadCupsLibrary(std::string* error) {
  // A failure is kept too: later calls report the same error without another attempt.
  static const Loaded loaded = Load();
  if (!loaded.ok) {
    if (error != nullptr) *error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace corvane
