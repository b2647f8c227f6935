target_link_libraries(test_assets PRIVATE PkgConfig::CAIRO)
