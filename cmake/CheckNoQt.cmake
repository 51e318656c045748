# Fails when the program BINARY loads a Qt library: qvt-cli starts without Qt, so that a
# script running it over many files pays for no more than the work. ldd lists the whole
# tree of shared libraries the loader would map, not only the direct ones.
if(NOT BINARY OR NOT EXISTS "${BINARY}")
    message(FATAL_ERROR "no program to check: '${BINARY}'")
endif()
find_program(LDD ldd)
if(NOT LDD)
    message(FATAL_ERROR "ldd is needed to list the libraries of ${BINARY}")
endif()
execute_process(COMMAND ${LDD} ${BINARY} OUTPUT_VARIABLE libs ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd ${BINARY} failed (${rc}): ${err}")
endif()
string(REGEX MATCHALL "[^\n\t ]*libQt[^\n\t ]*" qt "${libs}")
if(qt)
    list(REMOVE_DUPLICATES qt)
    message(FATAL_ERROR "${BINARY} loads Qt libraries: ${qt}")
endif()
if(NOT libs MATCHES "libc\\.so")
    message(FATAL_ERROR "ldd listed no C library for ${BINARY}, so its list is not trusted:\n${libs}")
endif()
message(STATUS "${BINARY} loads no Qt library")
