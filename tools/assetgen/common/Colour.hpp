#pragma once
// An RGBA colour of the artwork, the tone changes the painters use, and the palette
// every picture of the game shares.

#include <cairo.h>

#include <cstdint>

namespace assetgen {

/// A straight (not premultiplied) RGBA colour with components in [0, 1].
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    /// The colour 0xRRGGBB with the given opacity.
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
    /// Adds this colour as a gradient stop at `offset`.
    void stop(cairo_pattern_t* p, double offset) const {
        cairo_pattern_add_color_stop_rgba(p, offset, r, g, b, a);
    }
};

/// The shared palette: ink, the dungeon's materials, the tools' colours.
namespace palette {
inline constexpr Colour INK = Colour::hex(0x2a1c1a);
inline constexpr Colour SHADOW = Colour::hex(0x120a0c, 0.55);
inline constexpr Colour STONE = Colour::hex(0x57525e);
inline constexpr Colour MORTAR = Colour::hex(0x1e1a22);
inline constexpr Colour WOOD = Colour::hex(0x9a6236);
inline constexpr Colour WOOD_DARK = Colour::hex(0x5e3a1e);
inline constexpr Colour WOOD_LIGHT = Colour::hex(0xc48a52);
inline constexpr Colour IRON = Colour::hex(0x68707c);
inline constexpr Colour IRON_DARK = Colour::hex(0x3b414b);
inline constexpr Colour IRON_LIGHT = Colour::hex(0x9ea7b4);
inline constexpr Colour BRASS = Colour::hex(0xe0ac45);
inline constexpr Colour BRASS_DARK = Colour::hex(0x9c6f22);
inline constexpr Colour BONE = Colour::hex(0xf7e9c6);
inline constexpr Colour PARCHMENT = Colour::hex(0xecd9ac);
inline constexpr Colour FLAME = Colour::hex(0xff8a1f);
inline constexpr Colour FLAME_HOT = Colour::hex(0xffd34d);
inline constexpr Colour FLAME_RED = Colour::hex(0xe8401c);
inline constexpr Colour BLOOD = Colour::hex(0xc8102e);
inline constexpr Colour BLOOD_DARK = Colour::hex(0x7e0a1c);
inline constexpr Colour BLOOD_LIGHT = Colour::hex(0xff4d63);
inline constexpr Colour TOXIC = Colour::hex(0x9bd63a);
inline constexpr Colour TOXIC_DARK = Colour::hex(0x4f8a1e);
inline constexpr Colour VOLT = Colour::hex(0x7fe8ff);
inline constexpr Colour VOLT_DEEP = Colour::hex(0x4a7dff);
inline constexpr Colour GO = Colour::hex(0x52c93a);
inline constexpr Colour STOP = Colour::hex(0xe2382c);
inline constexpr Colour LINK = Colour::hex(0x58b8ff);
inline constexpr Colour WHITE = Colour::hex(0xffffff);
}  // namespace palette

/// Outline width of every bold ink line, in design pixels.
inline constexpr double OUTLINE = 5.0;
/// Outline width of small details (rivets, chain links, grain).
inline constexpr double DETAIL = 2.5;

}  // namespace assetgen
