# Fails when corvane_core links any Qt library or carries Qt symbols.
if(LINK_LIBS MATCHES "Qt")
  message(FATAL_ERROR "corvane_core links Qt: ${LINK_LIBS}")
endif()
execute_process(COMMAND nm -C --undefined-only ${TARGET_FILE}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${TARGET_FILE}")
endif()
if(symbols MATCHES "Q[A-Z][A-Za-z]+::")
  message(FATAL_ERROR "corvane_core refers to Qt symbols")
endif()
message(STATUS "corvane_core is free of Qt")
