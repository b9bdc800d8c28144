# The built-in player through the real program: a seeded run adds up and logs no error, the same
# seed plays the same game, a recording of it replays to the same save (and is refused on
# another), and a clumsy player loses customers and answers the second chance as told.
set(work ${CMAKE_CURRENT_BINARY_DIR}/autoplay_cli)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

function(autoplay name)
    execute_process(COMMAND ${SALON} --headless --autoplay --save-dir ${work}/${name}
                            --summary ${work}/${name}.json ${ARGN}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "autoplay ${name} (${ARGN}) exited ${rc}:\n${err}")
    endif()
    file(READ ${work}/${name}.json json)
    set(${name} "${json}" PARENT_SCOPE)
endfunction()

function(field out json)
    string(JSON value GET "${json}" ${ARGN})
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# The summary without the figures that depend on the machine's speed.
function(machine_free out json)
    string(JSON json REMOVE "${json}" realSeconds)
    string(JSON json REMOVE "${json}" frameMs)
    string(JSON levels LENGTH "${json}" perLevel)
    math(EXPR last "${levels} - 1")
    foreach(i RANGE ${last})
        string(JSON json REMOVE "${json}" perLevel ${i} realSeconds)
        string(JSON json REMOVE "${json}" perLevel ${i} rssMB)
    endforeach()
    set(${out} "${json}" PARENT_SCOPE)
endfunction()

autoplay(first --levels 3 --seed 8 --record ${work}/first.rec)
field(levels "${first}" levels)
field(errors "${first}" errors)
field(start "${first}" money start)
field(end "${first}" money end)
field(payments "${first}" money payments)
field(photo "${first}" money photoBonus)
field(videos "${first}" money videos)
field(pig "${first}" money pig)
field(spent "${first}" money spent)
field(perfect "${first}" customers perfect)
field(done "${first}" customers done)
math(EXPR sum "${start} + ${payments} + ${photo} + ${videos} + ${pig} - ${spent}")
if(NOT levels EQUAL 3 OR NOT errors EQUAL 0 OR NOT sum EQUAL end OR payments EQUAL 0
   OR NOT perfect EQUAL done)
    message(FATAL_ERROR "the seeded run does not add up or logged errors:\n${first}")
endif()

autoplay(again --levels 3 --seed 8)
machine_free(a "${first}")
machine_free(b "${again}")
if(NOT a STREQUAL b)
    message(FATAL_ERROR "the same seed played another game:\n${a}\n---\n${b}")
endif()

# The replay starts from an empty save, as the recording did, and ends on the same one.
execute_process(COMMAND ${SALON} --headless --replay ${work}/first.rec --save-dir ${work}/replayed
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the autoplay recording did not replay (${rc}):\n${err}")
endif()
function(save_show out folder)
    execute_process(COMMAND ${SALON} save show --save-dir ${folder}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
    # Photos name their folder and the time they were written.
    string(REPLACE "${folder}" "FOLDER" text "${text}")
    string(REGEX REPLACE ", [0-9-]+ [0-9:]+\\)" ")" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
save_show(recorded ${work}/first)
save_show(replayed ${work}/replayed)
if(NOT recorded STREQUAL replayed OR NOT recorded MATCHES "DefaultPlayerProgress: {")
    message(FATAL_ERROR "the replay ended on another save:\n${recorded}\n---\n${replayed}")
endif()

execute_process(COMMAND ${SALON} --headless --replay ${work}/first.rec --save-dir ${work}/first
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${err}" err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^salon: the recording .* started from another save"
   OR err MATCHES "\n")
    message(FATAL_ERROR "a replay on another save was not refused in one line (${rc}):\n${err}")
endif()

# A clumsy player loses customers; the second chance is taken or declined as told.
foreach(choice yes no)
    autoplay(clumsy_${choice} --levels 2 --seed 3 --skill 0.2 --bot-choices ${choice} --ads-speed 20)
    field(lost "${clumsy_${choice}}" customers lost)
    field(chances "${clumsy_${choice}}" secondChances)
    field(restarts "${clumsy_${choice}}" restarts)
    field(errors "${clumsy_${choice}}" errors)
    if(lost EQUAL 0 OR NOT errors EQUAL 0)
        message(FATAL_ERROR "skill 0.2 lost no customer or logged errors:\n${clumsy_${choice}}")
    endif()
    if(choice STREQUAL "yes" AND (chances EQUAL 0 OR NOT restarts EQUAL 0))
        message(FATAL_ERROR "second chances were not all taken:\n${clumsy_${choice}}")
    endif()
    if(choice STREQUAL "no" AND (NOT chances EQUAL 0 OR restarts EQUAL 0))
        message(FATAL_ERROR "second chances were not all declined:\n${clumsy_${choice}}")
    endif()
endforeach()
