#include "platform/display/SmoothScale.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::smooth_scale {

// pixman's bilinear filter samples a destination pixel from the four source pixels around
// its sample point, weighted by the point's distance to them in 7 bits (0 to 128) along
// each axis: the sum of pixel x weight x weight is shifted down by 14, rounding down.
// Doubling puts every sample a quarter pixel from a source pixel (weights 96 and 32 on
// both axes), so the sum is 1024 x (9 near + 3 + 3 + 1 far) and shifting it by 14 is the
// same as shifting that by 4. Halving puts every sample halfway between four pixels
// (weights 64), which is their sum shifted by 2. Both are worked out here one channel at a
// time on whole rows, which the compiler turns into vector code.

namespace {

constexpr std::int32_t ONE = 1 << 16;  // a pixel in 16.16 fixed point
constexpr std::int32_t HALF = ONE / 2;
constexpr std::int32_t QUARTER = ONE / 4;
constexpr int CHANNELS = 4;

const std::uint8_t* rowBytes(const Pixels& p, int y) {
    return reinterpret_cast<const std::uint8_t*>(p.data) + std::ptrdiff_t(y) * p.stride;
}

std::uint32_t* rowPixels(const Pixels& p, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(p.data) +
                                            std::ptrdiff_t(y) * p.stride);
}

bool isDoubling(const Pixels& src, const Pixels& dst, const Sampling& s) {
    return s.stepX == HALF && s.stepY == HALF && s.x0 == -QUARTER && s.y0 == -QUARTER &&
           dst.width <= 2 * src.width && dst.height <= 2 * src.height;
}

bool isHalving(const Pixels& src, const Pixels& dst, const Sampling& s) {
    return s.stepX == 2 * ONE && s.stepY == 2 * ONE && s.x0 == HALF && s.y0 == HALF &&
           2 * dst.width <= src.width && 2 * dst.height <= src.height;
}

/// Destination row j of a doubling: the source row nearest its samples weighs 3, the
/// other one 1 (the edge rows stand in for rows beyond the picture).
void doubleRow(const Pixels& src, const Pixels& dst, int j, std::vector<std::uint16_t>& mixed,
               std::vector<std::uint32_t>& even, std::vector<std::uint32_t>& odd) {
    const std::size_t n = std::size_t(src.width) * CHANNELS;
    const int nearRow = j / 2;
    const int farRow = std::clamp(j % 2 ? nearRow + 1 : nearRow - 1, 0, src.height - 1);
    const std::uint8_t* __restrict nearBytes = rowBytes(src, nearRow);
    const std::uint8_t* __restrict farBytes = rowBytes(src, farRow);
    // One padding pixel at each end repeats the edge pixel.
    std::uint16_t* __restrict mid = mixed.data() + CHANNELS;
    for (std::size_t e = 0; e < n; ++e)
        mid[e] = std::uint16_t(3 * nearBytes[e] + farBytes[e]);
    std::copy_n(mid, CHANNELS, mid - CHANNELS);
    std::copy_n(mid + n - CHANNELS, CHANNELS, mid + n);

    // Destination pixel 2m leans on source pixel m and its left neighbour, 2m + 1 on m and
    // its right neighbour.
    const std::uint16_t* __restrict left = mixed.data();
    const std::uint16_t* __restrict right = mixed.data() + 2 * CHANNELS;
    auto* __restrict evenBytes = reinterpret_cast<std::uint8_t*>(even.data());
    auto* __restrict oddBytes = reinterpret_cast<std::uint8_t*>(odd.data());
    for (std::size_t e = 0; e < n; ++e) {
        const unsigned three = 3u * mid[e];
        evenBytes[e] = std::uint8_t((three + left[e]) >> 4);
        oddBytes[e] = std::uint8_t((three + right[e]) >> 4);
    }
    std::uint32_t* __restrict out = rowPixels(dst, j);
    const int pairs = dst.width / 2;
    for (int m = 0; m < pairs; ++m) {
        out[2 * m] = even[std::size_t(m)];
        out[2 * m + 1] = odd[std::size_t(m)];
    }
    if (dst.width % 2)
        out[dst.width - 1] = even[std::size_t(pairs)];
}

void doubleInto(const Pixels& src, const Pixels& dst) {
    std::vector<std::uint16_t> mixed((std::size_t(src.width) + 2) * CHANNELS);
    std::vector<std::uint32_t> even(std::size_t(src.width)), odd(std::size_t(src.width));
    for (int j = 0; j < dst.height; ++j)
        doubleRow(src, dst, j, mixed, even, odd);
}

/// Destination row r of a halving: each pixel the four source pixels of rows 2r and
/// 2r + 1 under it, summed per channel and shifted down by 2.
void halveRow(const Pixels& src, const Pixels& dst, int r, std::vector<std::uint16_t>& sums) {
    const std::size_t n = std::size_t(dst.width) * 2 * CHANNELS;
    const std::uint8_t* __restrict top = rowBytes(src, 2 * r);
    const std::uint8_t* __restrict bottom = rowBytes(src, 2 * r + 1);
    std::uint16_t* __restrict column = sums.data();
    for (std::size_t e = 0; e < n; ++e)
        column[e] = std::uint16_t(top[e] + bottom[e]);
    auto* __restrict out = reinterpret_cast<std::uint8_t*>(rowPixels(dst, r));
    const std::size_t w = std::size_t(dst.width);
    for (std::size_t x = 0; x < w; ++x)
        for (std::size_t c = 0; c < CHANNELS; ++c)
            out[x * CHANNELS + c] = std::uint8_t(
                (column[2 * x * CHANNELS + c] + column[(2 * x + 1) * CHANNELS + c]) >> 2);
}

void halveInto(const Pixels& src, const Pixels& dst) {
    std::vector<std::uint16_t> sums(std::size_t(dst.width) * 2 * CHANNELS);
    for (int r = 0; r < dst.height; ++r)
        halveRow(src, dst, r, sums);
}

}  // namespace

bool draw(const Pixels& src, const Pixels& dst, const Sampling& sampling) {
    if (src.width < 1 || src.height < 1 || dst.width < 1 || dst.height < 1)
        return false;
    if (isDoubling(src, dst, sampling)) {
        doubleInto(src, dst);
        return true;
    }
    if (isHalving(src, dst, sampling)) {
        halveInto(src, dst);
        return true;
    }
    return false;
}

}  // namespace platform::smooth_scale
