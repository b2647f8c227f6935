# The site (build/web/site/): the page, both programs, the asset package, the manifest,
# its icons and the service worker, assembled by cmake/web-site.py into a fresh folder that
# replaces the old one whole. The icons are cut from the splash picture as the desktop's
# are (packaging/), at the sizes a web app manifest asks for.

set(TANTRUM_WEB_PAGE "${CMAKE_SOURCE_DIR}/web/index.html" CACHE FILEPATH "The page of the site")
set(TANTRUM_WEB_SITE "${CMAKE_BINARY_DIR}/site")

# The desktop icon's square of the splash picture, read from packaging/ so it is set once.
file(STRINGS "${CMAKE_SOURCE_DIR}/packaging/CMakeLists.txt" TANTRUM_ICON_CROP_LINE
     REGEX "^set\\(ICON_CROP [0-9]+ [0-9]+ [0-9]+\\)")
string(REGEX MATCHALL "[0-9]+" TANTRUM_ICON_CROP "${TANTRUM_ICON_CROP_LINE}")
list(LENGTH TANTRUM_ICON_CROP crop_numbers)
if(NOT crop_numbers EQUAL 3)
    message(FATAL_ERROR "packaging/CMakeLists.txt sets no ICON_CROP X Y SIDE")
endif()
set(TANTRUM_ICON_SOURCE "${TANTRUM_NATIVE_ASSETS}/bitmaps/SplashViewContent.png")

set(TANTRUM_WEB_ICONS)
foreach(size 192 512)
    set(icon "${CMAKE_BINARY_DIR}/icon-${size}.png")
    add_custom_command(
        OUTPUT "${icon}"
        COMMAND "${TANTRUM_MAKE_ICON}" "${TANTRUM_ICON_SOURCE}" "${icon}" ${size} ${TANTRUM_ICON_CROP}
        DEPENDS "${TANTRUM_MAKE_ICON}" "${TANTRUM_NATIVE_ASSETS}/bitmaps.stamp"
        COMMENT "Cutting the ${size} px web icon"
        VERBATIM)
    list(APPEND TANTRUM_WEB_ICONS "${icon}")
endforeach()

set(TANTRUM_WEB_SITE_STAMP "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(
    OUTPUT "${TANTRUM_WEB_SITE_STAMP}"
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/cmake/web-site.py"
            --build "${CMAKE_BINARY_DIR}" --page "${TANTRUM_WEB_PAGE}"
            --web "${CMAKE_SOURCE_DIR}/web" --out "${TANTRUM_WEB_SITE}"
    COMMAND ${CMAKE_COMMAND} -E touch "${TANTRUM_WEB_SITE_STAMP}"
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/web-site.py" "${TANTRUM_WEB_PAGE}"
            "${CMAKE_SOURCE_DIR}/web/sw.js" "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest"
            "${CMAKE_SOURCE_DIR}/web/server.py" ${TANTRUM_WEB_ICONS}
            "${TANTRUM_WEB_DATA}" tantrum tantrum_mt
    COMMENT "Assembling the site in ${TANTRUM_WEB_SITE}"
    VERBATIM)
add_custom_target(site ALL DEPENDS "${TANTRUM_WEB_SITE_STAMP}")
