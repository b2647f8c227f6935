#pragma once
// Pixel helpers shared by the display tests: channels, tolerant comparison, patterns.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/display/BitmapData.hpp"

namespace platform::testing {

/// Channel `shift` (24 alpha, 16 red, 8 green, 0 blue) of an ARGB word.
inline int channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

/// Largest per-channel difference between two ARGB words.
inline int channelDistance(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift : {24, 16, 8, 0})
        worst = std::max(worst, std::abs(channel(p, shift) - channel(q, shift)));
    return worst;
}

/// The premultiplied word of pixel (x, y), straight from the buffer.
inline std::uint32_t rawPixel(const BitmapData& d, int x, int y) {
    return d.pixels()[y * (d.stride() / 4) + x];
}

/// Output directory of the test run, for files the tests write.
inline std::string outputPath(const std::string& name) {
    return std::string(TANTRUM_TEST_OUTPUT_DIR) + "/" + name;
}

}  // namespace platform::testing
