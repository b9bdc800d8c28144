# A run that could not do what it was asked says so in one line and exits non-zero; a bad
# set-up is found before anything runs.
set(work ${CMAKE_CURRENT_BINARY_DIR}/cli_exit_codes)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/saves ${work}/empty)
set(saves --save-dir ${work}/saves)

# Runs salon with the arguments after the expected status; fails unless it exits so and its
# standard error holds every text of the list named by TEXTS.
function(expect_run status)
    execute_process(COMMAND ${SALON} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 60)
    if(NOT rc STREQUAL "${status}")
        message(FATAL_ERROR "salon ${ARGN} exited ${rc}, expected ${status}:\n${out}\n${err}")
    endif()
    foreach(text IN LISTS TEXTS)
        string(FIND "${err}" "${text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "salon ${ARGN} did not say \"${text}\":\n${err}")
        endif()
    endforeach()
    # Every refusal is one line in one voice, and points at the help.
    if(status STREQUAL "2" AND NOT err MATCHES "^salon: [^\n]*; see --help\n$")
        message(FATAL_ERROR "salon ${ARGN} refused in other words than one line:\n${err}")
    endif()
    set(last_err "${err}" PARENT_SCOPE)
endfunction()

# Runs each case, "ARGUMENTS|TEXT" with the arguments split at spaces: each is expected to exit
# with _status and say its text.
function(expect_each status)
    foreach(case IN LISTS ARGN)
        string(FIND "${case}" "|" bar REVERSE)
        string(SUBSTRING "${case}" 0 ${bar} arguments)
        math(EXPR after "${bar} + 1")
        string(SUBSTRING "${case}" ${after} -1 TEXTS)
        separate_arguments(arguments UNIX_COMMAND "${arguments}")
        expect_run(${status} ${saves} ${arguments})
    endforeach()
endfunction()

# A screenshot that cannot be written is a failed run: a path that cannot be one is refused
# before the run, a write that fails ends it non-zero.
set(TEXTS "screenshot")
expect_run(2 --headless --frames 3 --screenshot ${work}/nowhere/shot.png ${saves})
expect_run(2 --headless --frames 3 --screenshot ${work}/empty ${saves})
if(IS_DIRECTORY /proc)
    set(TEXTS "/proc/salon-shot.png could not be")
    expect_run(1 --headless --frames 3 --screenshot /proc/salon-shot.png ${saves})
    expect_run(1 --headless --menu SplashScreen --screenshot /proc/salon-shot.png ${saves})
endif()

# A replay shorter than --frames plays out, then the run goes on without input to frame N and
# writes its shot there.
set(TEXTS "")
expect_run(0 --headless --frames 5 --seed 7 --record ${work}/run.rec ${saves})
set(TEXTS "played all its 5 frames" "Wrote the screenshot")
expect_run(0 --headless --replay ${work}/run.rec --frames 12 --screenshot ${work}/late.png ${saves})
if(NOT EXISTS ${work}/late.png)
    message(FATAL_ERROR "the replay run past its end wrote no screenshot")
endif()

# Replay and record errors are bad input.
set(TEXTS "is a folder")
expect_run(2 --headless --replay ${work}/empty ${saves})
expect_run(2 --headless --frames 3 --record ${work}/empty ${saves})
set(TEXTS "cannot read the replay")
expect_run(2 --headless --replay ${work}/missing.rec ${saves})

# Only a regular file of at most 64 MB is read as a recording, without waiting on it (a pipe
# once hung the run, a device grew it to all the memory there is), and its frame size is
# bounded like --size.
execute_process(COMMAND mkfifo ${work}/pipe.rec)
execute_process(COMMAND truncate -s 65M ${work}/huge.rec)
set(TEXTS "cannot read the replay" "not a regular file")
expect_run(2 --headless --replay /dev/zero ${saves})
expect_run(2 --headless --replay ${work}/pipe.rec ${saves})
set(TEXTS "cannot read the replay" "larger than 64 MB")
expect_run(2 --headless --replay ${work}/huge.rec ${saves})
file(WRITE ${work}/giant.rec "salon recording 1\nseed 1\nsize 16384 16384\n")
set(TEXTS "damaged at line 3" "from 1 to 4096")
expect_run(2 --headless --replay ${work}/giant.rec ${saves})
set(TEXTS "from 1 to 4096")
expect_run(2 --headless --frames 1 --size 16384x16384 ${saves})
expect_run(2 --headless --frames 1 --size 4097x100 ${saves})

# A recording keeps the screen size it was made at: a replay runs at it, and refuses another.
set(TEXTS "recorded at 540x960" "--size 540x960")
expect_run(2 --headless --replay ${work}/run.rec --size 90x160 ${saves})
set(TEXTS "")
expect_run(0 --headless --frames 3 --size 90x160 --record ${work}/small.rec ${saves})
set(TEXTS "renderer at 90x160" "played all its 3 frames")
expect_run(0 --headless --replay ${work}/small.rec ${saves})

# Data that is not the game's: one line, nothing run.
set(TEXTS "holds no game data")
expect_run(2 --headless --frames 3 --data ${work}/empty ${saves})
string(STRIP "${last_err}" err)
string(FIND "${err}" "\n" newline)
if(NOT newline EQUAL -1)
    message(FATAL_ERROR "a wrong --data folder should be one line:\n${err}")
endif()

# Empty paths are refused like any other bad value (written with "=": a command line here
# cannot carry an empty word).
set(TEXTS "bad value")
foreach(option --save-dir --data --record --replay --screenshot)
    expect_run(2 --headless --frames 1 ${option}= ${saves})
endforeach()

# A headless run needs something that ends it.
set(TEXTS "needs --frames")
expect_run(2 --headless ${saves})
expect_run(2 --headless --menu SplashScreen ${saves})

# A save folder that cannot be written is found at start, with one warning.
if(IS_DIRECTORY /proc)
    set(TEXTS "cannot be written")
    expect_run(0 --headless --frames 3 --save-dir /proc)
    string(REGEX MATCHALL "cannot be written" warnings "${last_err}")
    list(LENGTH warnings count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one warning about the save folder, got ${count}:\n${last_err}")
    endif()
endif()

# salon.log keeps the run before as salon.log.1, and its lines carry the time since start.
set(TEXTS "")
expect_run(0 --headless --frames 2 --save-dir ${work}/logs)
expect_run(0 --headless --frames 2 --save-dir ${work}/logs)
file(READ ${work}/logs/salon.log log)
if(NOT EXISTS ${work}/logs/salon.log.1 OR NOT log MATCHES "^[0-9]+\\.[0-9][0-9][0-9] \\[info\\] ")
    message(FATAL_ERROR "salon.log was not rotated or its lines lack the time:\n${log}")
endif()
string(REGEX MATCHALL "Salon [0-9.]+ on" starts "${log}")
list(LENGTH starts count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "salon.log should hold one run, holds ${count}:\n${log}")
endif()

# A run that was asked for a picture writes it or fails: none when no frame runs, the replay's
# last frame when it gives no --frames, and a preview's only once what it previews is shown.
set(TEXTS "No screenshot was written" "--frames 0")
expect_run(1 --headless --frames 0 --screenshot ${work}/none.png ${saves})
set(TEXTS "Wrote the screenshot")
expect_run(0 --headless --replay ${work}/run.rec --screenshot ${work}/replayed.png ${saves})
if(NOT EXISTS ${work}/replayed.png)
    message(FATAL_ERROR "a replay with --screenshot and no --frames wrote nothing")
endif()
foreach(preview "--customer;ordinary|in the chair:" "--sandbox;ordinary|is in the chair")
    string(REPLACE "|" ";" parts "${preview}")
    list(GET parts -1 shown)
    list(REMOVE_AT parts -1)
    set(TEXTS "")
    expect_run(0 --headless ${parts} --frames 1 --screenshot ${work}/early.png ${saves})
    string(FIND "${last_err}" "${shown}" shown_at)
    string(FIND "${last_err}" "Wrote the screenshot" written_at)
    if(shown_at EQUAL -1 OR written_at LESS shown_at)
        message(FATAL_ERROR "salon ${parts} --frames 1 wrote its shot before it was shown:\n${last_err}")
    endif()
endforeach()

# Modes that cannot be combined, a value taken for a missing one, a save folder that is a file
# and a screenshot name in a format it is not written in are refused before anything runs.
file(WRITE ${work}/a-file "")
expect_each(2
    "--headless --frames 1 --sandbox ordinary --customer ordinary|--sandbox and --customer cannot"
    "--headless --frames 1 --gallery --sandbox ordinary|--gallery and --sandbox cannot"
    "--headless --frames 1 --sandbox ordinary --menu SplashScreen|--sandbox and --menu cannot"
    "--headless --frames 1 --gallery --menu SplashScreen|--gallery and --menu cannot"
    "--headless --customer --screenshot ${work}/x.png|--customer needs a name"
    "--headless --sandbox --frames 30|--sandbox needs a name"
    "--headless --frames|--frames needs a number"
    "--headless --frames 1 --save-dir ${work}/a-file|is a file, not a folder"
    "--headless --frames 1 --screenshot ${work}/x.bmp|.png, .jpg or .jpeg"
    "--headless --frames 1 --screenshot ${work}/shot|.png, .jpg or .jpeg"
    "--seed 99999999999999999999999|from 0 to 4294967295"
    "--gallery --screenshot ${work}/x.png|--screenshot needs --frames N"
    "--bogus|unknown option --bogus"
    "nonsense|unknown command \"nonsense\""
    "save nonsense|\"save show\" or \"save reset\"")
# A menu over a customer is one run (the menu plays over it).
set(TEXTS "")
expect_run(0 --headless --frames 2 --menu SplashScreen --customer ordinary ${saves})

# The help lines its descriptions up in one column.
execute_process(COMMAND ${SALON} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
string(REPLACE ";" "," help "${help}")  # a list item each line
string(REGEX MATCHALL "\n  --[^\n]*" lines "${help}")
set(column "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^\n  --[^ ]*( [^ ]+)?  +" left "${line}")
    string(LENGTH "${left}" width)
    if(column STREQUAL "")
        set(column ${width})
    elseif(NOT width EQUAL column)
        message(FATAL_ERROR "--help does not line up at \"${line}\":\n${help}")
    endif()
endforeach()

# A recording notes the options that shaped its run: its replay runs with them and refuses one
# that contradicts them; a recording of version 1 says nothing of them and plays as it is.
set(TEXTS "")
expect_run(0 --headless --frames 20 --seed 3 --sandbox ordinary --tool Blade --ads-speed 10
           --record ${work}/sandbox.rec ${saves})
file(READ ${work}/sandbox.rec recorded)
foreach(line "option --sandbox ordinary" "option --tool Blade" "option --ads-speed 10")
    string(FIND "${recorded}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the recording lacks \"${line}\":\n${recorded}")
    endif()
endforeach()
set(TEXTS "Sandbox: ordinary is in the chair" "played all its 20 frames")
expect_run(0 --headless --replay ${work}/sandbox.rec ${saves})
expect_each(2
    "--headless --replay ${work}/sandbox.rec --sandbox vip_mayor|recorded with --sandbox ordinary, not --sandbox vip_mayor"
    "--headless --replay ${work}/sandbox.rec --tool Gun|recorded with --tool Blade, not --tool Gun"
    "--headless --replay ${work}/sandbox.rec --seed 4|recorded with --seed 3, not --seed 4"
    "--headless --replay ${work}/run.rec --sandbox ordinary|recorded without --sandbox"
    "--headless --replay ${work}/run.rec --ads never|recorded without --ads")
file(WRITE ${work}/old.rec "salon recording 1\nseed 3\nsize 540 960\nframe 1 0.016\n")
set(TEXTS "played all its 1 frames" "Sandbox: ordinary")
expect_run(0 --headless --replay ${work}/old.rec --sandbox ordinary --frames 20 ${saves})
