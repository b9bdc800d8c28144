# The photo preview plays the sequence over a finished VIP, writes its frame, keeps the VIP's
# photo and thumbnail in the save folder, and "salon save show" lists the photo.
set(save_dir ${CMAKE_CURRENT_BINARY_DIR}/picture_cli_saves)
set(shot ${CMAKE_CURRENT_BINARY_DIR}/picture_cli.png)
file(REMOVE_RECURSE ${save_dir})
file(REMOVE ${shot})

execute_process(COMMAND ${SALON} --headless --size 540x960 --save-dir ${save_dir} --menu Picture
                        --customer vip_mayor --cut-fraction 1 --screenshot ${shot}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${shot})
    message(FATAL_ERROR "the photo preview exited ${rc} without its frame:\n${err}")
endif()
foreach(file TheMayor.jpg TheMayor.thumb.png)
    if(NOT EXISTS ${save_dir}/${file})
        message(FATAL_ERROR "the photo preview did not keep ${file}:\n${err}")
    endif()
endforeach()

execute_process(COMMAND ${SALON} save show --save-dir ${save_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "VIP photo: [^\n]*/TheMayor\\.jpg \\([0-9]+ bytes, [0-9-]+ [0-9:]+\\)")
    message(FATAL_ERROR "save show does not list the VIP photo (${rc}):\n${out}\n${err}")
endif()
