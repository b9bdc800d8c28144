# salon --customer: an unknown name lists the known ones; the same seed and save give the same
# picture; a cut fraction changes it.
set(dir ${CMAKE_CURRENT_BINARY_DIR}/customer_cli)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

execute_process(COMMAND ${SALON} --headless --customer nobody --save-dir ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "unknown customer \"nobody\" (known: " at)
string(FIND "${err}" "ordinary" known)
if(NOT rc EQUAL 2 OR at EQUAL -1 OR known EQUAL -1)
    message(FATAL_ERROR "--customer nobody exited ${rc}:\n${err}")
endif()

foreach(bad "1.5" "-0.1" "half")
    execute_process(COMMAND ${SALON} --headless --customer ordinary --cut-fraction ${bad}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 2)
        message(FATAL_ERROR "--cut-fraction ${bad} exited ${rc}, expected 2")
    endif()
endforeach()

foreach(run a b)
    execute_process(COMMAND ${SALON} --headless --customer vip_mayor --seed 7 --save-dir ${dir}
                            --screenshot ${dir}/${run}.png
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${dir}/${run}.png)
        message(FATAL_ERROR "--customer vip_mayor exited ${rc}:\n${err}")
    endif()
endforeach()
execute_process(COMMAND ${SALON} --headless --customer vip_mayor --seed 7 --cut-fraction 0.5
                        --save-dir ${dir} --screenshot ${dir}/cut.png RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--cut-fraction 0.5 exited ${rc}:\n${err}")
endif()
file(SHA256 ${dir}/a.png a)
file(SHA256 ${dir}/b.png b)
file(SHA256 ${dir}/cut.png cut)
if(NOT a STREQUAL b)
    message(FATAL_ERROR "the same seed and save drew two different customers")
endif()
if(a STREQUAL cut)
    message(FATAL_ERROR "a cut fraction left the picture unchanged")
endif()

# With --menu the customer sits down first and the menu opens over it: the picture is the
# customer's with the menu on top.
execute_process(COMMAND ${SALON} --headless --customer vip_mayor --seed 7 --menu Vignette
                        --save-dir ${dir} --screenshot ${dir}/menu.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "Customer vip_mayor in the chair" seated)
if(NOT rc EQUAL 0 OR NOT EXISTS ${dir}/menu.png OR seated EQUAL -1)
    message(FATAL_ERROR "--customer vip_mayor --menu Vignette exited ${rc}:\n${out}${err}")
endif()
file(SHA256 ${dir}/menu.png menu)
if(a STREQUAL menu)
    message(FATAL_ERROR "--menu over a customer drew the customer alone")
endif()
