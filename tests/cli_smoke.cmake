# Runs the program the way a player would and checks exit codes and messages.
set(save_dir ${CMAKE_CURRENT_BINARY_DIR}/cli_smoke_saves)
file(REMOVE_RECURSE ${save_dir})

execute_process(COMMAND ${SALON} --headless --frames 10 --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "salon --headless --frames 10 exited ${rc}:\n${out}\n${err}")
endif()

execute_process(COMMAND ${SALON} --bogus RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "salon --bogus exited ${rc}, expected 2")
endif()
string(FIND "${err}" "salon: unknown option --bogus" at)
if(at EQUAL -1)
    message(FATAL_ERROR "salon --bogus did not name the option:\n${err}")
endif()

foreach(bad "--frames;ten" "--size;540" "--seed;-3" "--dpi;0" "--frames")
    execute_process(COMMAND ${SALON} ${bad} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 2)
        message(FATAL_ERROR "salon ${bad} exited ${rc}, expected 2")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${SALON} --frames 1
                --save-dir ${save_dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "--headless" at)
if(rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "without a display salon should suggest --headless, got ${rc}:\n${err}")
endif()
