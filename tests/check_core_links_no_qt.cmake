# Fails when a target that must stay free of Qt (a layer under the
# features, corvane-cli) links any Qt library, needs one at run time or
# carries Qt symbols.
if(NOT NAME)
  set(NAME corvane_core)
endif()
if(LINK_LIBS MATCHES "Qt")
  message(FATAL_ERROR "${NAME} links Qt: ${LINK_LIBS}")
endif()
execute_process(COMMAND nm -C --undefined-only ${TARGET_FILE}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${TARGET_FILE}")
endif()
if(symbols MATCHES "Q[A-Z][A-Za-z]+::")
  message(FATAL_ERROR "${NAME} refers to Qt symbols")
endif()
# An executable names the shared libraries it needs in its dynamic section.
execute_process(COMMAND readelf -d ${TARGET_FILE}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc ERROR_QUIET)
if(rc EQUAL 0 AND dynamic MATCHES "NEEDED[^\n]*libQt")
  message(FATAL_ERROR "${NAME} needs a Qt library at run time")
endif()
message(STATUS "${NAME} is free of Qt")
