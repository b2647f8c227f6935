#pragma once
// A directory of the running test's own under the test output.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testfiles {

/// `name`/<suite>.<test> under the test output, emptied and made anew (the tests run in
/// parallel processes, each in a directory of its own).
inline std::filesystem::path freshDir(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / name /
                                (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testfiles
