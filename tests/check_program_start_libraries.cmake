# Fails when the program needs, at every start, a library it only uses for
# a moment of the run: the print server's client (loaded when a job goes to
# a queue) or Qt's network module (the single-instance socket is a plain
# Unix socket). Each of them, with what it pulls in, costs start-up time and
# memory.
execute_process(COMMAND readelf -d ${TARGET_FILE}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot read the dynamic section of ${TARGET_FILE}")
endif()
if(NOT dynamic MATCHES "NEEDED[^\n]*libQt6Widgets")
  message(FATAL_ERROR "${TARGET_FILE} does not look like the program")
endif()
foreach(library libcups libQt6Network)
  if(dynamic MATCHES "NEEDED[^\n]*${library}")
    message(FATAL_ERROR "the program needs ${library} at every start")
  endif()
endforeach()
message(STATUS "the program starts without libcups and libQt6Network")
