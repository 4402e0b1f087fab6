# The catalogs of the operator's languages (GNU gettext): po/<lang>.po
# compiled into locale/<lang>/LC_MESSAGES/corvane.mo of the build folder,
# where the programs find them when run from there, and installed under
# share/locale. The target corvane-pot writes the template po/corvane.pot.
find_program(CORVANE_MSGFMT msgfmt REQUIRED)
find_program(CORVANE_XGETTEXT xgettext REQUIRED)

file(GLOB CORVANE_CATALOGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(CORVANE_COMPILED_CATALOGS)
set(CORVANE_LANGUAGES)
foreach(catalog ${CORVANE_CATALOGS})
  get_filename_component(lang ${catalog} NAME_WE)
  set(folder ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES)
  set(compiled ${folder}/corvane.mo)
  add_custom_command(
    OUTPUT ${compiled}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CORVANE_MSGFMT} --check --output-file=${compiled} ${catalog}
    DEPENDS ${catalog}
    VERBATIM)
  list(APPEND CORVANE_COMPILED_CATALOGS ${compiled})
  list(APPEND CORVANE_LANGUAGES ${lang})
  install(FILES ${compiled}
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
# The build folder always has a locale/ folder, so that a program run from
# there reads the catalogs of the build, even before any is written.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/locale)
add_custom_target(corvane-catalogs ALL DEPENDS ${CORVANE_COMPILED_CATALOGS})

if(TARGET corvane-resource-texts)
  add_custom_target(corvane-pot
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-pot.sh ${CMAKE_SOURCE_DIR}
            $<TARGET_FILE:corvane-resource-texts>
            ${CMAKE_SOURCE_DIR}/po/corvane.pot
    DEPENDS corvane-resource-texts
    COMMENT "Writing po/corvane.pot"
    VERBATIM)
endif()
