# The soak as tests: a short soak over fixed seeds, and the replay of every script the soak
# kept in tests/scripts/regressions/ (each must now run clean).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(SOAK "${CMAKE_SOURCE_DIR}/scripts/soak")
set(SOAK_TARGET --binary $<TARGET_FILE:tantrum> --helper $<TARGET_FILE:soak-layout>
                --assets "${TANTRUM_ASSET_DIR}")
foreach(seed 1 2 3)
    add_test(NAME soak.short_seed_${seed}
             COMMAND ${Python3_EXECUTABLE} "${SOAK}" --events 1500 --script-events 750 --seed ${seed}
                     --jobs 2 --quiet --no-shrink --timeout 120 ${SOAK_TARGET}
                     --out "${TANTRUM_TEST_OUTPUT_DIR}/soak/seed-${seed}"
                     --regressions "${TANTRUM_TEST_OUTPUT_DIR}/soak/seed-${seed}/regressions")
    set_tests_properties(soak.short_seed_${seed} PROPERTIES TIMEOUT 300)
endforeach()
add_test(NAME soak.regressions_replay
         COMMAND ${Python3_EXECUTABLE} "${SOAK}" --replay "${CMAKE_SOURCE_DIR}/tests/scripts/regressions"
                 --timeout 120 ${SOAK_TARGET} --out "${TANTRUM_TEST_OUTPUT_DIR}/soak/replay")
set_tests_properties(soak.regressions_replay PROPERTIES TIMEOUT 600)
