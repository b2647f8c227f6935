# The bitmap tests read the PNGs through cairo and draw a few pictures again with assetgen.
target_link_libraries(test_assets PRIVATE PkgConfig::CAIRO)
target_compile_definitions(test_assets PRIVATE TANTRUM_ASSETGEN="$<TARGET_FILE:assetgen>")
