# The platform's tests reach behind its public headers: the GPU rendering tests open an
# off-screen SDL window of their own and the mixer tests ask SDL_mixer what it plays.
target_link_libraries(test_platform PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer)
# The PNG decoder tests write their files of every kind with libpng.
target_link_libraries(test_platform PRIVATE PNG::PNG)
# The web backend's decisions that need no browser (stage size, motion readings, when the
# save is copied to the browser's storage) are tested here on the desktop, from the web
# build's own sources; the rest of src/platform/web/ is the browser suite's (tests/web/).
target_sources(test_platform PRIVATE
    "${CMAKE_SOURCE_DIR}/src/platform/web/WebStage.cpp"
    "${CMAKE_SOURCE_DIR}/src/platform/web/MotionReading.cpp"
    "${CMAKE_SOURCE_DIR}/src/platform/web/SyncQueue.cpp")
# The smoothed copies once more on their SSE2 loops alone, as on a processor without AVX2.
add_test(NAME platform.smooth_scale_without_avx2
         COMMAND test_platform --gtest_filter=SmoothScaleTest.*)
set_tests_properties(platform.smooth_scale_without_avx2 PROPERTIES
                     ENVIRONMENT "TANTRUM_NO_AVX2=1" TIMEOUT 120)
