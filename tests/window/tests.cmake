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
