# What `cmake --install` places, and the Debian package built from it with
# `cpack -G DEB` in the build folder.
include(GNUInstallDirs)

set(CORVANE_APP_ID org.corvane.corvane)

if(TARGET corvane)
  install(TARGETS corvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
foreach(tool corvane-cli corvane-radio-sim)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES desktop/${CORVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/${CORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/${CORVANE_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${CORVANE_APP_ID}.xml)
install(FILES desktop/${CORVANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(CORVANE_ICON_DIR)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${CORVANE_ICON_DIR}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${CORVANE_APP_ID}.png)
  endforeach()
endif()
# Manual pages, compressed as Debian keeps them.
file(GLOB CORVANE_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.1)
set(CORVANE_COMPRESSED_MAN_PAGES)
foreach(page ${CORVANE_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${page} > ${compressed}
    DEPENDS ${page}
    VERBATIM)
  list(APPEND CORVANE_COMPRESSED_MAN_PAGES ${compressed})
endforeach()
add_custom_target(corvane-man-pages ALL DEPENDS ${CORVANE_COMPRESSED_MAN_PAGES})
install(FILES ${CORVANE_COMPRESSED_MAN_PAGES}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The documents every Debian package carries: the copyright in the
# machine-readable form, the changelog compressed as the manual pages are,
# and the README that corvane(1) points to.
set(CORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/corvane)
set(CORVANE_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${CORVANE_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CORVANE_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(corvane-changelog ALL DEPENDS ${CORVANE_CHANGELOG})
install(FILES packaging/copyright ${CORVANE_CHANGELOG} README.md
        DESTINATION ${CORVANE_DOC_DIR})
# The main window as it first opens (scripts/screenshot-main-window.sh).
# AppStream takes screenshots from a web address only, which the project
# does not have: the picture comes with the documentation instead.
install(FILES docs/screenshots/main-window.png
        DESTINATION ${CORVANE_DOC_DIR}/screenshots)

# The Debian package. Its shared library dependencies are computed by
# dpkg-shlibdeps. The desktop, MIME, icon and manual databases are refreshed
# by the triggers that their own packages hold on these folders, so the
# package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "program the Yaesu FT-51 hand-held over its clone cable")
set(CPACK_PACKAGE_DESCRIPTION
    "Corvane reads the whole memory of a Yaesu FT-51 dual-band hand-held\n\
over a serial clone cable, lets the operator edit everything the radio\n\
stores (general settings, memory channels, VFOs, call channels, DTMF page\n\
codes, transmit messages, paging options, autodial memories), keeps it in\n\
radio data files, merges channels from other files, prints memory lists and\n\
writes the memory back to the radio. A simulated radio for trying it\n\
without one is included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Corvane developers <corvane@corvane.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded when a job goes to a print server's queue, so not found among the
# libraries the program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2")
# Japanese needs a font with its characters; Qt's own dialogs read in the
# operator's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "shared-mime-info, desktop-file-utils, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "poppler-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
