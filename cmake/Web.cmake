# The web build (emscripten): the game's libraries and the program, compiled to
# WebAssembly twice from the same sources:
#   tantrum.js / tantrum.wasm        no threads: the artwork is prepared in slices on the
#                                    main thread (pages that are not cross-origin isolated)
#   tantrum-mt.js / tantrum-mt.wasm  threads (-pthread): the artwork is prepared on worker
#                                    threads (pages served with COOP/COEP)
# The page picks one by `self.crossOriginIsolated`. Both use the libraries that
# scripts/lib/web-deps.sh built from Debian's sources into ${TANTRUM_WEB_DEPS}/{st,mt}/prefix.
# Tests, tools, benchmarks and packaging are desktop-only. The `site` target assembles
# build/web/site/ (cmake/WebSite.cmake).

set(TANTRUM_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH
    "Where scripts/lib/web-deps.sh built the libraries for the web")
set(TANTRUM_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build/release" CACHE PATH
    "The native release build whose assets and icon cutter the site uses")

add_compile_options(-Wall -Wextra)
# The game reports asset, script and storage failures by exceptions: catch them as natively.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's JavaScript optimiser loads Debian's acorn module, which the node on the
# PATH does not search by itself: every link runs with NODE_PATH naming its folder.
execute_process(COMMAND dpkg -L node-acorn OUTPUT_VARIABLE TANTRUM_ACORN_FILES
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "[^\n]*/nodejs/acorn(\n|$)" TANTRUM_ACORN_DIR "${TANTRUM_ACORN_FILES}")
string(STRIP "${TANTRUM_ACORN_DIR}" TANTRUM_ACORN_DIR)
if(NOT TANTRUM_ACORN_DIR)
    message(FATAL_ERROR "node-acorn is not installed (./scripts/web installs it)")
endif()
get_filename_component(TANTRUM_NODE_PATH "${TANTRUM_ACORN_DIR}" DIRECTORY)
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${TANTRUM_NODE_PATH}")

# The header-only libraries come from their Debian packages; only their own folders are
# put on the include path (never /usr/include, whose C library is not emscripten's).
set(TANTRUM_WEB_HEADERS "${CMAKE_BINARY_DIR}/debian-headers")
file(MAKE_DIRECTORY "${TANTRUM_WEB_HEADERS}")
foreach(dir nlohmann CLI tweeny)
    if(NOT EXISTS "/usr/include/${dir}")
        message(FATAL_ERROR "/usr/include/${dir} is missing (its -dev package is not installed)")
    endif()
    file(CREATE_LINK "/usr/include/${dir}" "${TANTRUM_WEB_HEADERS}/${dir}" SYMBOLIC)
endforeach()

file(GLOB_RECURSE TANTRUM_WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/*.cpp")
list(FILTER TANTRUM_WEB_PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/check/")
file(GLOB_RECURSE TANTRUM_WEB_CORE_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/action/*.cpp")
file(GLOB TANTRUM_WEB_CHECK_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/check/*.cpp")
# The web entry point when there is one of its own, else the desktop's main.
if(EXISTS "${CMAKE_SOURCE_DIR}/src/web_main.cpp")
    set(TANTRUM_WEB_MAIN "${CMAKE_SOURCE_DIR}/src/web_main.cpp")
else()
    set(TANTRUM_WEB_MAIN "${CMAKE_SOURCE_DIR}/src/main.cpp")
endif()

# --- The assets, from the native build: pictures recompressed losslessly, atlases as they are, recordings as
# Ogg Vorbis where that keeps their length exact, in one file package (tantrum.data) that
# both programs load into /assets before the game starts.
set(TANTRUM_NATIVE_ASSETS "${TANTRUM_NATIVE_BUILD}/assets")
set(TANTRUM_MAKE_ICON "${TANTRUM_NATIVE_BUILD}/packaging/make-icon")
foreach(needed "${TANTRUM_NATIVE_ASSETS}/bitmaps.stamp" "${TANTRUM_NATIVE_ASSETS}/sounds.stamp"
               "${TANTRUM_MAKE_ICON}")
    if(NOT EXISTS "${needed}")
        message(FATAL_ERROR "${needed} is missing: build the native assets first (./scripts/web "
                            "does: cmake --preset release && cmake --build --preset release "
                            "--target assets make-icon)")
    endif()
endforeach()

# The decoded length of an Ogg file as the web build's decoder (SDL_mixer's stb_vorbis)
# sees it, by a small program for this machine.
find_program(TANTRUM_HOST_CC NAMES cc gcc clang REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(TANTRUM_STB_VORBIS_DIR "${TANTRUM_WEB_DEPS}/src/libsdl2-mixer/src/codecs/stb_vorbis")
set(TANTRUM_OGG_SAMPLES "${CMAKE_BINARY_DIR}/host/ogg-samples")
add_custom_command(
    OUTPUT "${TANTRUM_OGG_SAMPLES}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/host"
    # stb_vorbis is third-party code: its warnings are not ours to fix.
    COMMAND "${TANTRUM_HOST_CC}" -O2 -w -I "${TANTRUM_STB_VORBIS_DIR}"
            "${CMAKE_SOURCE_DIR}/cmake/ogg-samples.c" -o "${TANTRUM_OGG_SAMPLES}" -lm
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/ogg-samples.c" "${TANTRUM_STB_VORBIS_DIR}/stb_vorbis.h"
    COMMENT "Building the Ogg length checker"
    VERBATIM)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TANTRUM_WEB_STAGED "${CMAKE_BINARY_DIR}/assets")
set(TANTRUM_WEB_STAGED_STAMP "${CMAKE_BINARY_DIR}/assets.stamp")
add_custom_command(
    OUTPUT "${TANTRUM_WEB_STAGED_STAMP}"
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/cmake/web-stage-assets.py"
            --assets "${TANTRUM_NATIVE_ASSETS}" --out "${TANTRUM_WEB_STAGED}"
            --cache "${CMAKE_BINARY_DIR}/asset-cache" --checker "${TANTRUM_OGG_SAMPLES}"
    COMMAND ${CMAKE_COMMAND} -E touch "${TANTRUM_WEB_STAGED_STAMP}"
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/web-stage-assets.py" "${TANTRUM_OGG_SAMPLES}"
            "${TANTRUM_NATIVE_ASSETS}/bitmaps.stamp" "${TANTRUM_NATIVE_ASSETS}/sounds.stamp"
    COMMENT "Staging the assets (recordings to Ogg Vorbis)"
    VERBATIM)

set(TANTRUM_WEB_DATA "${CMAKE_BINARY_DIR}/tantrum.data")
set(TANTRUM_WEB_DATA_JS "${CMAKE_BINARY_DIR}/tantrum-data.js")
add_custom_command(
    OUTPUT "${TANTRUM_WEB_DATA}" "${TANTRUM_WEB_DATA_JS}"
    COMMAND "${Python3_EXECUTABLE}" "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" tantrum.data
            --preload "${TANTRUM_WEB_STAGED}@/assets" --js-output=tantrum-data.js
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    DEPENDS "${TANTRUM_WEB_STAGED_STAMP}"
    COMMENT "Packing the assets into tantrum.data"
    VERBATIM)
add_custom_target(web_assets DEPENDS "${TANTRUM_WEB_DATA}" "${TANTRUM_WEB_DATA_JS}")

# JavaScript the program carries before its own code: the asset package's loader,
# helpers Debian's emscripten lacks, then the page's own (web/pre.js) when it is there.
set(TANTRUM_WEB_PRE_JS "${TANTRUM_WEB_DATA_JS}" "${CMAKE_SOURCE_DIR}/cmake/web-quirks.js")
if(EXISTS "${CMAKE_SOURCE_DIR}/web/pre.js")
    list(APPEND TANTRUM_WEB_PRE_JS "${CMAKE_SOURCE_DIR}/web/pre.js")
endif()

# Link options for both programs.
# SDL2 2.26's audio calls dynCall, which emscripten 3.1.6 leaves out by default. Its name
# starts with a dollar, which no shell quoting carries through every layer: emcc reads it
# from a file.
set(TANTRUM_WEB_LIBRARY_FUNCS "${CMAKE_BINARY_DIR}/library-funcs.json")
file(WRITE "${TANTRUM_WEB_LIBRARY_FUNCS}" "[\"$dynCall\"]\n")
set(TANTRUM_WEB_LINK_OPTIONS
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TANTRUM_WEB_LIBRARY_FUNCS}" "SHELL:-s DYNCALLS=1"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=128MB"
    # The save lives in IndexedDB (IDBFS); the assets come in a file package (site target).
    -lidbfs.js "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS']"
    "SHELL:-s ENVIRONMENT=web,worker"
    # The game's own exit ends the run; the page then offers a new one.
    "SHELL:-s EXIT_RUNTIME=0")
list(APPEND TANTRUM_WEB_LINK_OPTIONS "SHELL:--js-library ${CMAKE_SOURCE_DIR}/cmake/web-library.js")
foreach(js ${TANTRUM_WEB_PRE_JS})
    list(APPEND TANTRUM_WEB_LINK_OPTIONS "SHELL:--pre-js ${js}")
endforeach()

# One imported static library of the cached prefix.
function(tantrum_web_import target prefix file)
    add_library(${target} STATIC IMPORTED)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${prefix}/lib/${file}")
    if(NOT EXISTS "${prefix}/lib/${file}")
        message(FATAL_ERROR "${prefix}/lib/${file} is missing: run ./scripts/web (it builds the libraries)")
    endif()
endfunction()

# The libraries, the game's two layers and the program for one variant: "st" (no
# threads) or "mt" (threads); `suffix` names the targets and the output files.
function(tantrum_web_variant variant suffix)
    set(prefix "${TANTRUM_WEB_DEPS}/${variant}/prefix")
    set(deps web_deps${suffix})
    add_library(${deps} INTERFACE)
    set(libs)
    foreach(lib SDL2_mixer SDL2 SQLiteCpp sqlite3 box2d pixman-1 png16 deflate z)
        tantrum_web_import(web_${lib}${suffix} "${prefix}" "lib${lib}.a")
        list(APPEND libs web_${lib}${suffix})
    endforeach()
    target_link_libraries(${deps} INTERFACE ${libs})
    target_include_directories(${deps} SYSTEM INTERFACE "${prefix}/include" "${prefix}/include/SDL2"
                                                        "${prefix}/include/pixman-1" "${TANTRUM_WEB_HEADERS}")

    set(threads)
    if(variant STREQUAL "mt")
        # Four workers for the artwork, started with the page so no frame waits for one.
        set(threads -pthread)
    endif()

    add_library(tantrum_platform${suffix} STATIC ${TANTRUM_WEB_PLATFORM_SOURCES})
    target_include_directories(tantrum_platform${suffix} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(tantrum_platform${suffix} PUBLIC ${deps})
    target_compile_options(tantrum_platform${suffix} PUBLIC ${threads})

    add_library(tantrum_core${suffix} STATIC ${TANTRUM_WEB_CORE_SOURCES})
    target_link_libraries(tantrum_core${suffix} PUBLIC tantrum_platform${suffix})

    add_library(tantrum_check${suffix} STATIC ${TANTRUM_WEB_CHECK_SOURCES})
    target_link_libraries(tantrum_check${suffix} PUBLIC tantrum_platform${suffix})

    string(REPLACE "_" "-" name "tantrum${suffix}")
    add_executable(tantrum${suffix} ${TANTRUM_WEB_MAIN})
    set_target_properties(tantrum${suffix} PROPERTIES OUTPUT_NAME "${name}" SUFFIX ".js")
    target_link_libraries(tantrum${suffix} PRIVATE tantrum_core${suffix} tantrum_check${suffix})
    target_link_options(tantrum${suffix} PRIVATE ${TANTRUM_WEB_LINK_OPTIONS} ${threads})
    if(variant STREQUAL "mt")
        # The memory grows under the workers too; that slows only the JavaScript side's
        # access to it (audio and WebGL calls), which the game keeps small.
        target_link_options(tantrum${suffix} PRIVATE "SHELL:-s PTHREAD_POOL_SIZE=4"
                                                     -Wno-pthreads-mem-growth)
    endif()
    set_property(TARGET tantrum${suffix} APPEND PROPERTY LINK_DEPENDS ${TANTRUM_WEB_PRE_JS}
                                                                 "${CMAKE_SOURCE_DIR}/cmake/web-library.js")
    add_dependencies(tantrum${suffix} web_assets)
endfunction()

tantrum_web_variant(st "")
tantrum_web_variant(mt "_mt")

include("${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake")
