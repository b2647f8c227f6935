# The install test runs `cmake --install` on this build tree.
target_compile_definitions(test_e2e PRIVATE TANTRUM_CMAKE_COMMAND="${CMAKE_COMMAND}"
                                            TANTRUM_BUILD_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(test_e2e icons)
# The version test compares --version with the project's version.
target_compile_definitions(test_e2e PRIVATE TANTRUM_VERSION="${PROJECT_VERSION}")
