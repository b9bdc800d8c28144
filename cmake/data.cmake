# Copies the authored data next to the binary, rasterises the SVG art to PNG (at the scale
# CMakeLists.txt sets) and brings the two fonts in, so the build folder is a complete,
# runnable game.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE DATA_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
set(DATA_OUTPUTS)
foreach(rel ${DATA_FILES})
    set(src ${CMAKE_SOURCE_DIR}/data/${rel})
    if(rel MATCHES "\\.svg$")
        string(REGEX REPLACE "\\.svg$" ".png" out_rel ${rel})
        set(out ${SALON_DATA_DIR}/${out_rel})
        get_filename_component(out_dir ${out} DIRECTORY)
        set(zoom ${SALON_ART_SCALE})
        foreach(prefix ${SALON_ART_FULL_SIZE})
            string(FIND "${rel}" "${prefix}" at)
            if(at EQUAL 0)
                set(zoom 1)
            endif()
        endforeach()
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND ${RSVG_CONVERT} --format=png --zoom=${zoom} -o ${out} ${src}
            DEPENDS ${src} ${CMAKE_BINARY_DIR}/generated/art_scale_config.h
            COMMENT "Rasterising ${rel}" VERBATIM)
    else()
        set(out ${SALON_DATA_DIR}/${rel})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
            DEPENDS ${src} VERBATIM)
    endif()
    list(APPEND DATA_OUTPUTS ${out})
endforeach()

set(FONT_TITLE /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf)
set(FONT_BODY /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf)
foreach(font ${FONT_TITLE} ${FONT_BODY})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Font ${font} is missing: run scripts/install-deps")
    endif()
    get_filename_component(name ${font} NAME)
    set(out ${SALON_DATA_DIR}/fonts/${name})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${out}
        DEPENDS ${font} VERBATIM)
    list(APPEND DATA_OUTPUTS ${out})
endforeach()

add_custom_target(salon_data ALL DEPENDS ${DATA_OUTPUTS})
