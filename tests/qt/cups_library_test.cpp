// libcups is loaded when the first job goes to a queue, not linked: the
// loaded library answers through every function the program calls.
#include "platform/qt/cups_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace corvane {
namespace {

TEST(CupsLibrary, LoadsEveryFunctionTheProgramCalls) {
  std::string error = "untouched";
  const CupsLibrary* cups = LoadCupsLibrary(&error);
  ASSERT_NE(cups, nullptr) << error;
  EXPECT_EQ(error, "untouched");
  for (const void* function :
       {reinterpret_cast<const void*>(cups->add_option),
        reinterpret_cast<const void*>(cups->free_options),
        reinterpret_cast<const void*>(cups->print_file2),
        reinterpret_cast<const void*>(cups->last_error_string),
        reinterpret_cast<const void*>(cups->server),
        reinterpret_cast<const void*>(cups->encryption),
        reinterpret_cast<const void*>(cups->ipp_port),
        reinterpret_cast<const void*>(cups->http_connect2),
        reinterpret_cast<const void*>(cups->http_close)})
    EXPECT_NE(function, nullptr);
  // The same library serves the whole run.
  EXPECT_EQ(LoadCupsLibrary(nullptr), cups);
}

TEST(CupsLibrary, LoadedFunctionsWork) {
  const CupsLibrary* cups = LoadCupsLibrary(nullptr);
  ASSERT_NE(cups, nullptr);
  cups_option_t* options = nullptr;
  int count = cups->add_option("sides", "two-sided-long-edge", 0, &options);
  count = cups->add_option("copies", "1", count, &options);
  ASSERT_EQ(count, 2);
  bool found_sides = false;
  for (int i = 0; i < count; ++i)
    if (std::strcmp(options[i].name, "sides") == 0)
      found_sides = std::strcmp(options[i].value, "two-sided-long-edge") == 0;
  EXPECT_TRUE(found_sides);
  cups->free_options(count, options);
  // Where jobs go: a socket path or a host name, and the IPP port.
  ASSERT_NE(cups->server(), nullptr);
  EXPECT_GT(std::strlen(cups->server()), 0u);
  EXPECT_GT(cups->ipp_port(), 0);
}

}  // namespace
}  // namespace corvane
