# The fuzz build compiles libpng from its Debian source with the same instrumentation as the
# game, so the fuzzer sees the decoder's branches and the sanitizers see inside it.
# scripts/fuzz fetches the source and passes its folder as SALON_FUZZ_LIBPNG_SOURCE.
set(SALON_FUZZ_LIBPNG_SOURCE "" CACHE PATH "Unpacked libpng source for the fuzz build")
if(NOT EXISTS "${SALON_FUZZ_LIBPNG_SOURCE}/png.h")
    message(FATAL_ERROR "SALON_FUZZ needs libpng's source to instrument the decoder: run "
                        "scripts/fuzz, or pass -DSALON_FUZZ_LIBPNG_SOURCE=<unpacked libpng source>")
endif()
find_package(ZLIB REQUIRED)

set(png_src ${SALON_FUZZ_LIBPNG_SOURCE})
set(png_config ${CMAKE_BINARY_DIR}/generated/libpng)
configure_file(${png_src}/scripts/pnglibconf.h.prebuilt ${png_config}/pnglibconf.h COPYONLY)
add_library(salon_fuzz_png STATIC
            ${png_src}/png.c ${png_src}/pngerror.c ${png_src}/pngget.c ${png_src}/pngmem.c
            ${png_src}/pngpread.c ${png_src}/pngread.c ${png_src}/pngrio.c ${png_src}/pngrtran.c
            ${png_src}/pngrutil.c ${png_src}/pngset.c ${png_src}/pngtrans.c ${png_src}/pngwio.c
            ${png_src}/pngwrite.c ${png_src}/pngwtran.c ${png_src}/pngwutil.c)
target_include_directories(salon_fuzz_png SYSTEM PUBLIC ${png_src} ${png_config})
# The plain C decoder: the hand-written SIMD filters would hide their branches from coverage.
target_compile_definitions(salon_fuzz_png PRIVATE PNG_ARM_NEON_OPT=0 PNG_INTEL_SSE_OPT=0
                           PNG_POWERPC_VSX_OPT=0 PNG_MIPS_MSA_OPT=0)
target_compile_options(salon_fuzz_png PRIVATE -w)
target_link_libraries(salon_fuzz_png PUBLIC ZLIB::ZLIB m)
add_library(PNG::PNG ALIAS salon_fuzz_png)
