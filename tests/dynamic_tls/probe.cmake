# The leak check at exit must get through a thread-local block that lands 16 bytes into a page.
execute_process(COMMAND ${PROBE} ${MODULE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 3)
    message(FATAL_ERROR "the probe could not place the block, so it proves nothing:\n${out}")
elseif(NOT rc EQUAL 0)
    message(FATAL_ERROR "the leak check did not get through (exit ${rc}):\n${out}\n${err}")
endif()
