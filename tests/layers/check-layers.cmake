# Checks that the build keeps the layers apart. Run with cmake -P and one MODE:
#   compile  Takes the real compile command of one source of TARGET_DIR (from
#            COMPILE_COMMANDS) and compiles one-line probes with it: the game's own and
#            Box2D headers must compile, SDL, SDL_image, SDL_mixer, pixman and the
#            platform's SDL-facing headers must not be found.
#   headers  Reads the sources under SOURCE_DIR/src: the platform's public headers name no
#            SDL or pixman type and include neither; the game, the check scene and main.cpp
#            include no SDL, pixman or platform/sdl/ header; the model services and
#            commands include no view header (but the application controller, which the
#            start-up command registers); a screen and its controller include no other
#            screen's header; the platform includes no game header.

# The flags of the compile command `command`, with its output and source taken out.
function(compile_flags command out)
    separate_arguments(args UNIX_COMMAND "${command}")
    set(flags "")
    set(skip FALSE)
    foreach(arg IN LISTS args)
        if(skip)
            set(skip FALSE)
        elseif(arg MATCHES "^-(o|c|MF|MT|MQ)$")
            set(skip TRUE)
        elseif(NOT arg MATCHES "^-(MD|MMD)$")
            list(APPEND flags "${arg}")
        endif()
    endforeach()
    set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# Compiles a probe whose text is `text` with `flags` (compiler first) in `dir`; sets `ok`.
function(compile_probe flags dir text ok log)
    string(MD5 id "${text}")
    set(probe "${OUT_DIR}/probe-${id}.cpp")
    file(WRITE "${probe}" "${text}\n")
    execute_process(COMMAND ${flags} -fsyntax-only "${probe}" WORKING_DIRECTORY "${dir}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0)
        set(${ok} TRUE PARENT_SCOPE)
    else()
        set(${ok} FALSE PARENT_SCOPE)
    endif()
    set(${log} "${output}" PARENT_SCOPE)
endfunction()

function(check_compile)
    file(READ "${COMPILE_COMMANDS}" json)
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    set(command "")
    set(prefix "${SOURCE_DIR}/${TARGET_DIR}/")
    foreach(i RANGE ${last})
        string(JSON file GET "${json}" ${i} file)
        string(FIND "${file}" "${prefix}" at)
        if(at EQUAL 0 AND file MATCHES "\\.cpp$")
            string(JSON command GET "${json}" ${i} command)
            string(JSON dir GET "${json}" ${i} directory)
            break()
        endif()
    endforeach()
    if(command STREQUAL "")
        message(FATAL_ERROR "no compile command for a source of ${TARGET_DIR}/")
    endif()
    compile_flags("${command}" flags)
    file(MAKE_DIRECTORY "${OUT_DIR}")

    # The control: the command compiles what that code may use, so a failure below is
    # the missing header and not a broken command.
    compile_probe("${flags}" "${dir}" "#include \"${CONTROL_HEADER}\"" ok log)
    if(NOT ok)
        message(FATAL_ERROR "the compile command of ${TARGET_DIR}/ does not compile "
                            "${CONTROL_HEADER}:\n${log}")
    endif()
    set(failures "")
    foreach(header "<SDL.h>" "<SDL_image.h>" "<SDL_mixer.h>" "<pixman.h>"
                   "\"platform/sdl/SdlHandles.hpp\"")
        compile_probe("${flags}" "${dir}" "#include ${header}" ok log)
        if(ok)
            list(APPEND failures "${header}")
        endif()
    endforeach()
    if(failures)
        message(FATAL_ERROR "${TARGET_DIR}/ can include ${failures}")
    endif()
    message(STATUS "${TARGET_DIR}/ compiles ${CONTROL_HEADER} and cannot include SDL or pixman")
endfunction()

# Appends "file: what" to `failures` in the caller when `content` matches `regex`.
function(forbid file content regex what)
    string(REGEX MATCH "${regex}" found "${content}")
    if(found)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        list(APPEND failures "${shown}: ${what} (${found})")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

# The text of `file` without its // comments.
function(read_code file out)
    file(READ "${file}" content)
    string(REGEX REPLACE "//[^\n]*" "" content "${content}")
    set(${out} "${content}" PARENT_SCOPE)
endfunction()

set(SDL_INCLUDE "#include[ \t]*[<\"](SDL|pixman)[^>\"]*[>\"]")
set(SDL_NAME "(SDL_|Mix_|IMG_|pixman_)[A-Za-z]+")

function(check_headers)
    set(failures "")
    file(GLOB_RECURSE platform_headers "${SOURCE_DIR}/src/platform/*.hpp")
    foreach(file IN LISTS platform_headers)
        if(file MATCHES "/src/platform/(sdl|check)/")
            continue()
        endif()
        read_code("${file}" code)
        forbid("${file}" "${code}" "${SDL_INCLUDE}" "a public platform header includes SDL or pixman")
        forbid("${file}" "${code}" "${SDL_NAME}" "a public platform header names an SDL or pixman type")
    endforeach()

    file(GLOB_RECURSE game_files "${SOURCE_DIR}/src/action/*.?pp" "${SOURCE_DIR}/src/platform/check/*.?pp")
    list(APPEND game_files "${SOURCE_DIR}/src/main.cpp")
    foreach(file IN LISTS game_files)
        read_code("${file}" code)
        forbid("${file}" "${code}" "${SDL_INCLUDE}" "includes SDL or pixman")
        forbid("${file}" "${code}" "#include[ \t]*\"platform/sdl/[^\"]*\"" "includes a private platform header")
    endforeach()

    # Below the screens: the model services and commands name notifications through the
    # catalogue, not through screen classes. The start-up command alone builds a controller,
    # the application's, which it registers.
    file(GLOB_RECURSE lower_files "${SOURCE_DIR}/src/action/model/*.?pp"
                                  "${SOURCE_DIR}/src/action/controller/*.?pp")
    foreach(file IN LISTS lower_files)
        read_code("${file}" code)
        if(file MATCHES "/controller/StartupCommand\\.cpp$")
            string(REPLACE "#include \"action/view/ApplicationMediator.hpp\"" "" code "${code}")
        endif()
        forbid("${file}" "${code}" "#include[ \t]*\"action/view/[^\"]*\"" "a model or command includes a view header")
    endforeach()

    # A screen does not include another screen: a screen's class header is included only in
    # its own folder and by its own controller (and by the application controller, which
    # switches between all seven).
    file(GLOB_RECURSE view_files "${SOURCE_DIR}/src/action/view/*.?pp")
    foreach(file IN LISTS view_files)
        if(file MATCHES "/view/ApplicationMediator\\.[ch]pp$")
            continue()
        endif()
        set(own "")
        if(file MATCHES "/view/components/([a-z]+view)/")
            set(own "${CMAKE_MATCH_1}")
        elseif(file MATCHES "/view/([A-Za-z]+)ViewMediator\\.[ch]pp$")
            string(TOLOWER "${CMAKE_MATCH_1}view" own)
        endif()
        read_code("${file}" code)
        string(REGEX MATCHALL "#include[ \t]*\"action/view/components/[a-z]+view/[A-Za-z]+View\\.hpp\""
               screens "${code}")
        foreach(screen IN LISTS screens)
            string(REGEX REPLACE ".*components/([a-z]+view)/.*" "\\1" folder "${screen}")
            if(NOT folder STREQUAL own)
                file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
                list(APPEND failures "${shown}: a screen or its controller includes another screen (${screen})")
            endif()
        endforeach()
    endforeach()

    file(GLOB_RECURSE platform_files "${SOURCE_DIR}/src/platform/*.?pp")
    foreach(file IN LISTS platform_files)
        read_code("${file}" code)
        forbid("${file}" "${code}" "#include[ \t]*\"action/[^\"]*\"" "the platform includes a game header")
    endforeach()

    if(failures)
        list(JOIN failures "\n  " shown)
        message(FATAL_ERROR "the layers are mixed:\n  ${shown}")
    endif()
    list(LENGTH platform_headers n)
    message(STATUS "${n} platform headers and the game's sources keep to their layers")
endfunction()

if(MODE STREQUAL "compile")
    check_compile()
elseif(MODE STREQUAL "headers")
    check_headers()
else()
    message(FATAL_ERROR "MODE must be compile or headers")
endif()
