# --sandbox as a player would run it: bad names are named with the known ones, and a headless
# run writes its picture once the customer is in the chair.
set(save_dir ${CMAKE_CURRENT_BINARY_DIR}/sandbox_cli_saves)
file(REMOVE_RECURSE ${save_dir})

foreach(case "--sandbox;nobody|unknown customer \"nobody\" (known:"
             "--sandbox;ordinary;--tool;hammer|unknown tool \"hammer\" (known: Clippers"
             "--tool;Gun|--tool needs --sandbox NAME")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts -1 expected)
    list(REMOVE_AT parts -1)
    execute_process(COMMAND ${SALON} --headless ${parts} --save-dir ${save_dir}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    string(FIND "${err}" "${expected}" at)
    if(NOT rc EQUAL 2 OR at EQUAL -1)
        message(FATAL_ERROR "salon ${parts} exited ${rc}, expected 2 and \"${expected}\":\n${err}")
    endif()
endforeach()

set(shot ${CMAKE_CURRENT_BINARY_DIR}/sandbox_cli_shot.png)
file(REMOVE ${shot})
execute_process(COMMAND ${SALON} --headless --sandbox ordinary --tool Scissors --screenshot ${shot}
                --save-dir ${save_dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT EXISTS ${shot})
    message(FATAL_ERROR "salon --sandbox ordinary --screenshot exited ${rc} without a picture:\n${err}")
endif()
