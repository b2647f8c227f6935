# The real binary in a real (virtual) X window, driven by real X events.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(XVFB_RUN AND XDOTOOL)
    add_test(NAME window.platform_check_clicks
             COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/click-test.sh" "$<TARGET_FILE:tantrum>"
                     "${TANTRUM_TEST_OUTPUT_DIR}/window-clicks")
    set_tests_properties(window.platform_check_clicks PROPERTIES
                         TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
else()
    message(STATUS "xvfb-run or xdotool missing: the real-window test is not registered")
endif()

# The game's window resized, maximised and fullscreen under a window manager, checked on
# window dumps (xwd) and its icon property (xprop).
find_program(XPROP xprop)
find_program(XWD xwd)
find_program(OPENBOX openbox)
find_program(WMCTRL wmctrl)
find_program(PYTHON3 python3)
if(XVFB_RUN AND XDOTOOL AND XPROP AND XWD AND OPENBOX AND WMCTRL AND PYTHON3)
    add_test(NAME window.game_fits_every_size
             COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/fit-test.sh" "$<TARGET_FILE:tantrum>"
                     "${TANTRUM_TEST_OUTPUT_DIR}/window-fit")
    set_tests_properties(window.game_fits_every_size PROPERTIES
                         TIMEOUT 300 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
    # The same without a GPU: pixman draws into the window's own surface.
    add_test(NAME window.game_fits_every_size_software
             COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/fit-test.sh" "$<TARGET_FILE:tantrum>"
                     "${TANTRUM_TEST_OUTPUT_DIR}/window-fit-software")
    set_tests_properties(window.game_fits_every_size_software PROPERTIES
                         TIMEOUT 300 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software")
else()
    message(STATUS "xprop, xwd, openbox, wmctrl or python3 missing: the window fit test is not registered")
endif()

# The first frame on screen is the splash, with and without a GPU, watched from outside.
find_package(X11)
if(XVFB_RUN AND X11_FOUND)
    foreach(driver accelerated software)
        add_test(NAME window.first_frame_is_the_splash_${driver}
                 COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/first-frame-test.sh"
                         "$<TARGET_FILE:tantrum>" "$<TARGET_FILE:tantrum_screen_watch>"
                         "${TANTRUM_TEST_OUTPUT_DIR}/first-frame-${driver}")
        set(environment "SDL_AUDIODRIVER=dummy")
        if(driver STREQUAL "software")
            list(APPEND environment "SDL_RENDER_DRIVER=software")
        endif()
        set_tests_properties(window.first_frame_is_the_splash_${driver} PROPERTIES
                             TIMEOUT 60 ENVIRONMENT "${environment}")
    endforeach()
else()
    message(STATUS "xvfb-run or Xlib missing: the first-frame test is not registered")
endif()
