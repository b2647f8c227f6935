# The GPU rendering tests open an off-screen SDL window of their own.
target_link_libraries(test_platform PRIVATE SDL2::SDL2)
# The PNG decoder tests write their files of every kind with libpng.
target_link_libraries(test_platform PRIVATE PNG::PNG)
