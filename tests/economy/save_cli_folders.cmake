# "salon save show" and "salon save reset" leave a missing folder missing, and a reset that
# could not delete everything names what remains and exits non-zero.
set(work ${CMAKE_CURRENT_BINARY_DIR}/save_cli_folders)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

foreach(command show reset)
    execute_process(COMMAND ${SALON} save ${command} --save-dir ${work}/missing
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR EXISTS ${work}/missing)
        message(FATAL_ERROR "save ${command} on a missing folder gave ${rc} and made it:\n${out}\n${err}")
    endif()
    string(FIND "${out}" "were deleted" claimed)
    if(NOT claimed EQUAL -1)
        message(FATAL_ERROR "save ${command} claims to have deleted files that never were:\n${out}")
    endif()
endforeach()

# A folder under a file cannot be made: nothing is there to delete, and nothing is claimed.
file(WRITE ${work}/a-file "")
execute_process(COMMAND ${SALON} save reset --save-dir ${work}/a-file/saves
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}" "were deleted" claimed)
if(NOT claimed EQUAL -1)
    message(FATAL_ERROR "save reset under a file claims a deletion (${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${SALON} save show --save-dir ${work}/a-file
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "not a folder" at)
if(NOT rc EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "save show on a file should say it is not a folder, got ${rc}:\n${err}")
endif()

# A record that cannot be deleted (here a folder in its place) remains and is named.
set(saves ${work}/saves)
set(progress 00440065006600610075006c00740050006c006100790065007200500072006f00670072006500730073.save)
set(shop 00440065006600610075006c00740050006c006100790065007200530068006f0070.save)
file(WRITE ${saves}/${progress} "007b007d")
file(WRITE ${saves}/${shop}/keep "")
execute_process(COMMAND ${SALON} save reset --save-dir ${saves}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "DefaultPlayerShop" named)
string(FIND "${out}" "were deleted" claimed)
if(rc EQUAL 0 OR named EQUAL -1 OR NOT claimed EQUAL -1 OR EXISTS ${saves}/${progress})
    message(FATAL_ERROR "save reset with a record it cannot delete gave ${rc}:\n${out}\n${err}")
endif()
