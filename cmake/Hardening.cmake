# The hardening of Debian's own packages (dpkg-buildflags with
# hardening=+all) for every build but a debugging one: fortified libc
# calls, a stack protector, position-independent executables, and a
# read-only, bound-at-start global offset table.
option(CORVANE_HARDENING "Build with the Debian hardening flags" ON)
if(CORVANE_HARDENING AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  # Fortification needs the optimiser; a toolchain may define its own level.
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2
                      -fstack-protector-strong -Wformat
                      -Werror=format-security)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
