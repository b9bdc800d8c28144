# The leak check of a sanitizer build sees a surface and a font leaked after the graphics driver
# was loaded: the suppressions hide the driver's own allocations, not what goes through SDL.
# Full stacks: the system's libraries are built without frame pointers.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:fast_unwind_on_malloc=0")
execute_process(COMMAND ${PROBE} ${FONT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR rc EQUAL 2)
    message(FATAL_ERROR "the leak probe ended with ${rc}, not with a leak report:\n${out}\n${err}")
endif()
foreach(leak LeakASurface LeakAFont)
    string(FIND "${err}" "${leak}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the leak check did not report the leak through ${leak}:\n${out}\n${err}")
    endif()
endforeach()
