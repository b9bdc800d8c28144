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

foreach(bad "--frames;ten" "--size;540" "--seed;-3" "--dpi;0" "--frames" "--renderer;vulkan"
            "--ads;sometimes" "--ads;1.5" "--ads-speed;0"
            "--consent;maybe")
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

# A recorded run replays; a damaged recording is named with its line and nothing runs.
set(recording ${save_dir}/run.rec)
execute_process(COMMAND ${SALON} --headless --frames 5 --seed 42 --record ${recording} --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${recording})
    message(FATAL_ERROR "salon --record exited ${rc}:\n${err}")
endif()
execute_process(COMMAND ${SALON} --headless --replay ${recording} --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "played all its 5 frames" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "salon --replay exited ${rc}:\n${err}")
endif()
file(WRITE ${save_dir}/damaged.rec "salon recording 1\nseed 3\nframe 1 0.016\nmove 0 x 1\n")
execute_process(COMMAND ${SALON} --headless --replay ${save_dir}/damaged.rec --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "line 4" at)
if(NOT rc EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "a damaged replay should stop with its line named, got ${rc}:\n${err}")
endif()

# A headless screenshot is a PNG of the asked size, on both back-ends.
foreach(renderer opengl software)
    set(shot ${CMAKE_CURRENT_BINARY_DIR}/cli_smoke_shot_${renderer}.png)
    file(REMOVE ${shot})
    execute_process(COMMAND ${SALON} --headless --frames 3 --size 90x160 --renderer ${renderer}
                    --screenshot ${shot} --save-dir ${save_dir}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${shot})
        message(FATAL_ERROR "salon --screenshot (${renderer}) exited ${rc} without a PNG:\n${err}")
    endif()
    file(READ ${shot} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 size)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000005a000000a0")
        message(FATAL_ERROR "the ${renderer} screenshot is not a 90x160 PNG: ${header}")
    endif()
endforeach()

# A menu preview writes the frame once the menu has opened; an unknown menu lists the known ones.
set(shot ${CMAKE_CURRENT_BINARY_DIR}/cli_smoke_menu.png)
file(REMOVE ${shot})
execute_process(COMMAND ${SALON} --headless --menu SplashScreen --screenshot ${shot} --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT EXISTS ${shot})
    message(FATAL_ERROR "salon --menu SplashScreen --screenshot exited ${rc} without a picture:\n${err}")
endif()
execute_process(COMMAND ${SALON} --headless --menu Nowhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "known: SplashScreen" at)
if(NOT rc EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "salon --menu Nowhere should exit 2 listing the menus, got ${rc}:\n${err}")
endif()

# The consent window previews without a warning; a run with consent leaves readable launch
# events in analytics.jsonl.
set(shot ${CMAKE_CURRENT_BINARY_DIR}/cli_smoke_consent.png)
file(REMOVE ${shot})
execute_process(COMMAND ${SALON} --headless --menu ConsentWindow --screenshot ${shot} --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(FIND "${err}" "[warning]" warned)
if(NOT rc EQUAL 0 OR NOT EXISTS ${shot} OR NOT warned EQUAL -1)
    message(FATAL_ERROR "salon --menu ConsentWindow exited ${rc}:\n${err}")
endif()
set(consent_dir ${save_dir}/consent)
file(REMOVE_RECURSE ${consent_dir})
execute_process(COMMAND ${SALON} --headless --frames 5 --consent accepted --save-dir ${consent_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${consent_dir}/analytics.jsonl)
    message(FATAL_ERROR "salon --consent accepted exited ${rc} without analytics.jsonl:\n${err}")
endif()
file(STRINGS ${consent_dir}/analytics.jsonl events)
set(names)
foreach(event ${events})
    string(JSON name GET "${event}" name)
    list(APPEND names ${name})
endforeach()
if(NOT names STREQUAL "FirstAppLaunch;af_app_install;AppLaunch;af_app_session")
    message(FATAL_ERROR "a first run with consent should send the launch events, got ${names}")
endif()

# --stats writes a header and one line a frame; a file it cannot make is named and the run goes on.
set(stats ${save_dir}/frames.csv)
execute_process(COMMAND ${SALON} --headless --frames 6 --draw-every-frame --stats ${stats} --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(STRINGS ${stats} lines)
list(LENGTH lines count)
list(GET lines 0 header)
if(NOT rc EQUAL 0 OR NOT count EQUAL 7 OR NOT header STREQUAL "frame,frame_ms,logic_ms,draw_ms,batches,resident_mb")
    message(FATAL_ERROR "salon --stats exited ${rc} with ${count} lines, header ${header}:\n${err}")
endif()
execute_process(COMMAND ${SALON} --headless --frames 3 --stats ${save_dir}/no/such/folder/frames.csv --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "Could not write the frame figures" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "salon --stats into a missing folder exited ${rc}:\n${out}\n${err}")
endif()
