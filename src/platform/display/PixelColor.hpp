#pragma once
// Conversions of one 32-bit ARGB pixel between straight and premultiplied alpha.

#include <cstdint>

namespace platform::pixel {

/// Straight ARGB to premultiplied ARGB, each colour channel rounded to nearest.
inline std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
           scale(argb & 0xFF);
}

/// Premultiplied ARGB to straight ARGB, rounded to nearest (colour 0 where alpha is 0).
inline std::uint32_t unpremultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto scale = [a](std::uint32_t c) {
        std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
           scale(argb & 0xFF);
}

}  // namespace platform::pixel
