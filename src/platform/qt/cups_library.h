// The print server's client library (libcups), loaded the first time a job
// is handed to a queue. Linking it would load it, and everything it pulls
// in (TLS, Kerberos, service discovery), at every start of the program.
#pragma once

#include <cups/cups.h>

#include <string>

namespace corvane {

// The functions of libcups the program calls, typed as its header
// declares them.
struct CupsLibrary {
  decltype(&cupsAddOption) add_option = nullptr;
  decltype(&cupsFreeOptions) free_options = nullptr;
  decltype(&cupsPrintFile2) print_file2 = nullptr;
  decltype(&cupsLastErrorString) last_error_string = nullptr;
  decltype(&cupsServer) server = nullptr;
  decltype(&cupsEncryption) encryption = nullptr;
  decltype(&ippPort) ipp_port = nullptr;
  decltype(&httpConnect2) http_connect2 = nullptr;
  decltype(&httpClose) http_close = nullptr;
};

// The library, loaded on the first call and kept for the run; null when it
// cannot be loaded, with the loader's reason in `*error`.
const CupsLibrary* LoadCupsLibrary(std::string* error);

}  // namespace corvane
