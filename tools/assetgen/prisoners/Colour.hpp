#pragma once
// An RGBA colour of the prisoner artwork, with the tone changes the painters use.

#include <cairo.h>

#include <cstdint>

namespace assetgen::prisoners {

/// A straight (not premultiplied) RGBA colour with components in [0, 1].
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    /// The colour 0xRRGGBB, opaque.
    static constexpr Colour hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                alpha};
    }
    /// This colour with every channel multiplied by f (f < 1 darkens).
    constexpr Colour darker(double f) const { return {r * f, g * f, b * f, a}; }
    /// This colour moved towards white by t (0 = unchanged, 1 = white).
    constexpr Colour lighter(double t) const {
        return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a};
    }
    /// This colour blended towards `other` by t.
    constexpr Colour mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
                a + (other.a - a) * t};
    }
    /// This colour with another opacity.
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// Makes this colour the source of `cr`.
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

/// The ink of every outline, a warm near-black.
inline constexpr Colour INK = Colour::hex(0x2a1c1a);

}  // namespace assetgen::prisoners
