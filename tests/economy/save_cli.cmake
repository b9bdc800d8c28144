# "salon save show" decodes what a first start wrote, reports a damaged file without touching
# it, the game sets it aside before replacing it, and "salon save reset" deletes the records.
set(save_dir ${CMAKE_CURRENT_BINARY_DIR}/save_cli_saves)
file(REMOVE_RECURSE ${save_dir})

execute_process(COMMAND ${SALON} save show --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "DefaultPlayerProgress: no file")
    message(FATAL_ERROR "save show on an empty folder gave ${rc}:\n${out}\n${err}")
endif()

# Long enough for the splash to hand over to the game scene.
execute_process(COMMAND ${SALON} --headless --frames 120 --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "salon --headless --frames 120 exited ${rc}:\n${err}")
endif()

execute_process(COMMAND ${SALON} save show --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected
        "DefaultPlayerProgress: no file"
        "DefaultPlayerSetting: no file"
        "DefaultPlayerShop: {\"lastCutterUsed\":\"0c3c5c36-439d-43c0-b07c-dfe8dd161395\",\"unlockedCutter\":[]}"
        "AppVersion: {\"version\":\"")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "save show after a first start lacks ${expected}:\n${out}\n${err}")
    endif()
endforeach()

set(shop_file ${save_dir}/00440065006600610075006c00740050006c006100790065007200530068006f0070.save)
file(WRITE ${shop_file} "007b0")
execute_process(COMMAND ${SALON} save show --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${shop_file} after)
string(FIND "${err}" "Error reading the file \"00440065006600610075006c00740050006c006100790065007200530068006f0070\"" at)
if(rc EQUAL 0 OR at EQUAL -1 OR NOT out MATCHES "DefaultPlayerShop: damaged" OR NOT after STREQUAL "007b0")
    message(FATAL_ERROR "a damaged shop record was not reported (non-zero) and kept (${rc}):\n${out}\n${err}")
endif()

# The game's first save of the shop sets the damaged file aside instead of losing it.
execute_process(COMMAND ${SALON} --headless --frames 120 --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${shop_file}.damaged aside)
string(FIND "${err}" "${shop_file}.damaged" at)
if(NOT rc EQUAL 0 OR NOT aside STREQUAL "007b0" OR at EQUAL -1)
    message(FATAL_ERROR "the damaged shop record was not set aside (${rc}):\n${err}")
endif()
execute_process(COMMAND ${SALON} save show --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}" "${shop_file}.damaged" at)
if(NOT rc EQUAL 0 OR at EQUAL -1 OR NOT out MATCHES "DefaultPlayerShop: {")
    message(FATAL_ERROR "save show does not list the damaged copy (${rc}):\n${out}\n${err}")
endif()

# What a writer killed mid-save left behind goes with the reset, and so do the preferences (the
# consent answer, the launch counters) and the analytics journal: a reset is a fresh start.
file(WRITE ${shop_file}.tmp2147483646-0 "007b")
file(WRITE ${save_dir}/preferences.json "{\"Vantor.GdprAnswer\":1}")
file(WRITE ${save_dir}/analytics.jsonl "{\"backend\":\"analytics\"}\n")

execute_process(COMMAND ${SALON} save reset --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB left ${save_dir}/*.save ${save_dir}/*.save.tmp* ${save_dir}/preferences.json
     ${save_dir}/analytics.jsonl)
if(NOT rc EQUAL 0 OR left OR NOT out MATCHES "preferences.*analytics journal")
    message(FATAL_ERROR "save reset left ${left} (${rc}):\n${out}\n${err}")
endif()

execute_process(COMMAND ${SALON} save wipe RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "salon save wipe exited ${rc}, expected 2")
endif()
