# The platform's tests reach behind its public headers: the GPU rendering tests open an
# off-screen SDL window of their own and the mixer tests ask SDL_mixer what it plays.
target_link_libraries(test_platform PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer)
# The PNG decoder tests write their files of every kind with libpng.
target_link_libraries(test_platform PRIVATE PNG::PNG)
