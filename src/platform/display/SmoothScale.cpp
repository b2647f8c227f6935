#include "platform/display/SmoothScale.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TANTRUM_AVX2 1
#endif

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

#if defined(TANTRUM_AVX2)
/// True where the processor has AVX2 and TANTRUM_NO_AVX2 is not set (the tests run the
/// SSE2 loops whole with it), asked once.
bool hasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2") && !std::getenv("TANTRUM_NO_AVX2");
    return yes;
}
#endif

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

/// Where each destination column samples a source row: two neighbouring pixels, from the
/// byte offset of the left one, and their weights, four times each (one per channel). A
/// sample beyond an edge takes the edge pixel at full weight.
struct Columns {
    std::vector<std::uint32_t> pair;     // byte offsets: a row is at most 16384 pixels
    std::vector<std::uint16_t> weights;  // the left pixel's four, then the right one's
};

/// One axis of the sampling: the two source indices and 7-bit weights of position i.
struct Tap {
    int first, second;
    std::uint16_t firstWeight, secondWeight;
};

Tap tapAt(std::int32_t start, std::int32_t step, int i, int size) {
    const std::int32_t v = start + step * i;
    const int index = v >> 16;
    const auto weight = std::uint16_t((v >> 9) & 127);
    return {std::clamp(index, 0, size - 1), std::clamp(index + 1, 0, size - 1),
            std::uint16_t(128 - weight), weight};
}

Columns columnsOf(const Pixels& src, int width, const Sampling& s) {
    constexpr std::uint16_t FULL = 128;
    Columns c;
    c.pair.resize(std::size_t(width));
    c.weights.resize(std::size_t(width) * 2 * CHANNELS);
    for (std::size_t i = 0; i < c.pair.size(); ++i) {
        Tap t = tapAt(s.x0, s.stepX, int(i), src.width);
        if (t.first == t.second)  // beyond an edge: the edge pixel alone
            t = t.first + 1 < src.width ? Tap{t.first, t.first + 1, FULL, 0}
                                        : Tap{t.first - 1, t.first, 0, FULL};
        c.pair[i] = std::uint32_t(t.first) * CHANNELS;
        std::fill_n(c.weights.begin() + std::ptrdiff_t(i * 2 * CHANNELS), CHANNELS, t.firstWeight);
        std::fill_n(c.weights.begin() + std::ptrdiff_t(i * 2 * CHANNELS + CHANNELS), CHANNELS,
                    t.secondWeight);
    }
    return c;
}

#if defined(TANTRUM_AVX2)
/// sampleRow's columns four at a time on 256-bit vectors; the columns done.
__attribute__((target("avx2"))) std::size_t sampleRowAvx2(const std::uint8_t* row, const Columns& c,
                                                          std::uint16_t* out) {
    const std::size_t n = c.pair.size();
    const std::uint16_t* weights = c.weights.data();
    const auto pairAt = [&](std::size_t i) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c.pair[i]));
    };
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        // Two columns' pairs of neighbours in each half, weighed per channel.
        const __m256i a = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(pairAt(i), pairAt(i + 1)));
        const __m256i b = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(pairAt(i + 2), pairAt(i + 3)));
        const __m256i wa = _mm256_mullo_epi16(
            a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i * 2 * CHANNELS)));
        const __m256i wb = _mm256_mullo_epi16(
            b,
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + (i + 2) * 2 * CHANNELS)));
        // Left plus right neighbour: columns i, i + 2 | i + 1, i + 3, put back in order.
        const __m256i sums =
            _mm256_add_epi16(_mm256_unpacklo_epi64(wa, wb), _mm256_unpackhi_epi64(wa, wb));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * CHANNELS),
                            _mm256_permute4x64_epi64(sums, 0xD8));
    }
    return i;
}
#endif

/// One source row sampled at every destination column, each channel weighted but not yet
/// shifted (at most 255 x 128, so 16 bits hold it).
void sampleRow(const std::uint8_t* __restrict row, const Columns& c,
               std::uint16_t* __restrict out) {
    const std::size_t n = c.pair.size();
    const std::uint16_t* weights = c.weights.data();
    std::size_t i = 0;
#if defined(TANTRUM_AVX2)
    if (hasAvx2())
        i = sampleRowAvx2(row, c, out);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 2 <= n; i += 2) {
        const __m128i a = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c.pair[i])), zero);
        const __m128i b = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c.pair[i + 1])), zero);
        const __m128i wa = _mm_mullo_epi16(
            a, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i * 2 * CHANNELS)));
        const __m128i wb = _mm_mullo_epi16(
            b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + (i + 1) * 2 * CHANNELS)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * CHANNELS),
                         _mm_add_epi16(_mm_unpacklo_epi64(wa, wb), _mm_unpackhi_epi64(wa, wb)));
    }
#endif
    for (; i < n; ++i) {
        const std::uint8_t* p = row + c.pair[i];
        const std::uint16_t* w = weights + i * 2 * CHANNELS;
        for (std::size_t k = 0; k < CHANNELS; ++k)
            out[i * CHANNELS + k] = std::uint16_t(p[k] * w[k] + p[k + CHANNELS] * w[k + CHANNELS]);
    }
}

/// Rows sampled across, kept while the next destination rows still need them.
class SampledRows {
  public:
    /// Rows the two destination rows of a halved enlargement may need at once.
    static constexpr std::size_t HELD = 4;

    SampledRows(const Pixels& src, Columns columns) : src_(src), columns_(std::move(columns)) {
        for (auto& row : rows_)
            row.resize(columns_.pair.size() * CHANNELS);
    }
    /// Source row y sampled across; the rows asked for last stay valid (up to HELD - 1).
    const std::uint16_t* row(int y) {
        ++clock_;
        std::size_t oldest = 0;
        for (std::size_t i = 0; i < HELD; ++i) {
            if (held_[i] == y) {
                used_[i] = clock_;
                return rows_[i].data();
            }
            if (used_[i] < used_[oldest])
                oldest = i;
        }
        sampleRow(rowBytes(src_, y), columns_, rows_[oldest].data());
        held_[oldest] = y, used_[oldest] = clock_;
        return rows_[oldest].data();
    }

  private:
    const Pixels& src_;
    Columns columns_;
    std::array<std::vector<std::uint16_t>, HELD> rows_;
    std::array<int, HELD> held_ = {-1, -1, -1, -1};
    std::array<std::uint64_t, HELD> used_ = {};
    std::uint64_t clock_ = 0;
};

bool isEnlarging(const Pixels& src, const Sampling& s) {
    // Sampled in pairs of neighbours: a picture one pixel wide has none.
    return src.width >= 2 && s.stepX > 0 && s.stepX <= ONE && s.stepY > 0 && s.stepY <= ONE;
}

// Mixing two rows sampled across: their values interleaved, so that one multiply-add
// weighs and sums a pair (both below 32768, as it takes them signed), then shifted down
// by 14 into 0 to 255. `weights` holds the top row's weight and the bottom row's in each
// 32-bit lane (pairWeights).
#if defined(__SSE2__)
__m128i pairWeights(unsigned top, unsigned bottom) {
    return _mm_set1_epi32(int(top | bottom << 16));
}

/// Eight values of two sampled rows from `at` on, mixed, in 16 bits each.
__m128i mixEight(const std::uint16_t* top, const std::uint16_t* bottom, std::size_t at,
                 __m128i weights) {
    const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + at));
    const __m128i down = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + at));
    const __m128i lo = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(up, down), weights), 14);
    const __m128i hi = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(up, down), weights), 14);
    return _mm_packs_epi32(lo, hi);
}
#endif

#if defined(TANTRUM_AVX2)
__attribute__((target("avx2"))) __m256i pairWeightsAvx2(unsigned top, unsigned bottom) {
    return _mm256_set1_epi32(int(top | bottom << 16));
}

/// mixEight on 256-bit vectors: sixteen values, each 128-bit half in the order of its own.
__attribute__((target("avx2"))) __m256i mixSixteen(const std::uint16_t* top,
                                                   const std::uint16_t* bottom, std::size_t at,
                                                   __m256i weights) {
    const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + at));
    const __m256i down = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + at));
    const __m256i lo =
        _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(up, down), weights), 14);
    const __m256i hi =
        _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(up, down), weights), 14);
    return _mm256_packs_epi32(lo, hi);
}
#endif

#if defined(TANTRUM_AVX2)
/// enlargeRow's mixing on 256-bit vectors, 32 values at a time; the values done.
__attribute__((target("avx2"))) std::size_t mixAvx2(const std::uint16_t* top,
                                                    const std::uint16_t* bottom, unsigned wt,
                                                    unsigned wb, std::uint8_t* out, std::size_t n) {
    const __m256i weights = pairWeightsAvx2(wt, wb);
    std::size_t e = 0;
    for (; e + 32 <= n; e += 32) {
        const __m256i packed = _mm256_packus_epi16(mixSixteen(top, bottom, e, weights),
                                                   mixSixteen(top, bottom, e + 16, weights));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + e),
                            _mm256_permute4x64_epi64(packed, 0xD8));
    }
    return e;
}
#endif

/// Row j of an enlargement, `width` pixels: two source rows sampled across, mixed.
void enlargeRow(SampledRows& sampled, const Sampling& s, int j, int srcHeight, int width,
                std::uint32_t* row) {
    const Tap t = tapAt(s.y0, s.stepY, j, srcHeight);
    const std::uint16_t* __restrict top = sampled.row(t.first);
    const std::uint16_t* __restrict bottom = sampled.row(t.second);
    const unsigned wt = t.firstWeight, wb = t.secondWeight;
    auto* __restrict out = reinterpret_cast<std::uint8_t*>(row);
    const std::size_t n = std::size_t(width) * CHANNELS;
    std::size_t e = 0;
#if defined(TANTRUM_AVX2)
    if (hasAvx2())
        e = mixAvx2(top, bottom, wt, wb, out, n);
#endif
#if defined(__SSE2__)
    const __m128i weights = pairWeights(wt, wb);
    for (; e + 16 <= n; e += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + e),
                         _mm_packus_epi16(mixEight(top, bottom, e, weights),
                                          mixEight(top, bottom, e + 8, weights)));
#endif
    for (; e < n; ++e)
        out[e] = std::uint8_t((top[e] * wt + bottom[e] * wb) >> 14);
}

void enlargeInto(const Pixels& src, const Pixels& dst, const Sampling& s) {
    SampledRows sampled(src, columnsOf(src, dst.width, s));
    for (int j = 0; j < dst.height; ++j)
        enlargeRow(sampled, s, j, src.height, dst.width, rowPixels(dst, j));
}

#if defined(TANTRUM_AVX2)
/// Destination rows 2r and 2r + 1 of an enlargement, pixels 4x to 4x + 7, mixed and halved
/// into destination pixels x to x + 3 of row r of the halving; as enlargeRow and halveRow
/// one after the other would, without the rows between.
__attribute__((target("avx2"))) std::size_t enlargeAndHalveAvx2(
    const std::array<const std::uint16_t*, 4>& rows, const std::array<unsigned, 4>& weights,
    std::uint8_t* out, std::size_t w) {
    const __m256i upper = pairWeightsAvx2(weights[0], weights[1]);
    const __m256i lower = pairWeightsAvx2(weights[2], weights[3]);
    std::size_t x = 0;
    for (; x + 4 <= w; x += 4) {
        const std::size_t at = x * 2 * CHANNELS;
        __m256i sums[2];
        for (std::size_t h = 0; h < 2; ++h)  // the two rows, pixel by pixel
            sums[h] = _mm256_add_epi16(mixSixteen(rows[0], rows[1], at + 16 * h, upper),
                                       mixSixteen(rows[2], rows[3], at + 16 * h, lower));
        // Each 128-bit half holds two neighbours: their sums are the destination pixels.
        const __m256i four = _mm256_add_epi16(_mm256_unpacklo_epi64(sums[0], sums[1]),
                                              _mm256_unpackhi_epi64(sums[0], sums[1]));
        const __m256i ordered = _mm256_permute4x64_epi64(_mm256_srli_epi16(four, 2), 0xD8);
        const __m256i bytes = _mm256_packus_epi16(ordered, ordered);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * CHANNELS),
                         _mm256_castsi256_si128(_mm256_permute4x64_epi64(bytes, 0x08)));
    }
    return x;
}

#endif

#if defined(__SSE2__)
/// enlargeAndHalveAvx2 on 128-bit vectors: destination pixels x and x + 1 at a time, from
/// `from` on; the pixels done.
std::size_t enlargeAndHalveSse2(const std::array<const std::uint16_t*, 4>& rows,
                                const std::array<unsigned, 4>& weights, std::uint8_t* out,
                                std::size_t from, std::size_t w) {
    const __m128i upper = pairWeights(weights[0], weights[1]);
    const __m128i lower = pairWeights(weights[2], weights[3]);
    std::size_t x = from;
    for (; x + 2 <= w; x += 2) {
        const std::size_t at = x * 2 * CHANNELS;
        __m128i sums[2];
        for (std::size_t h = 0; h < 2; ++h)  // the two rows, pixel by pixel
            sums[h] = _mm_add_epi16(mixEight(rows[0], rows[1], at + 8 * h, upper),
                                    mixEight(rows[2], rows[3], at + 8 * h, lower));
        // Each vector holds two neighbours: their sums are the destination pixels.
        const __m128i two = _mm_add_epi16(_mm_unpacklo_epi64(sums[0], sums[1]),
                                          _mm_unpackhi_epi64(sums[0], sums[1]));
        const __m128i halved = _mm_srli_epi16(two, 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x * CHANNELS),
                         _mm_packus_epi16(halved, halved));
    }
    return x;
}

/// Row r of a halved enlargement, from enlarged rows 2r and 2r + 1.
void enlargeAndHalveRow(SampledRows& sampled, const Sampling& s, int r, int srcHeight,
                        const Pixels& dst) {
    const Tap upper = tapAt(s.y0, s.stepY, 2 * r, srcHeight);
    const Tap lower = tapAt(s.y0, s.stepY, 2 * r + 1, srcHeight);
    const std::array<const std::uint16_t*, 4> rows = {
        sampled.row(upper.first), sampled.row(upper.second), sampled.row(lower.first),
        sampled.row(lower.second)};
    const std::array<unsigned, 4> weights = {upper.firstWeight, upper.secondWeight,
                                             lower.firstWeight, lower.secondWeight};
    auto* out = reinterpret_cast<std::uint8_t*>(rowPixels(dst, r));
    const std::size_t w = std::size_t(dst.width);
    const auto mixed = [&](std::size_t k, std::size_t e) {
        return (rows[2 * k][e] * weights[2 * k] + rows[2 * k + 1][e] * weights[2 * k + 1]) >> 14;
    };
    std::size_t x = 0;
#if defined(TANTRUM_AVX2)
    if (hasAvx2())
        x = enlargeAndHalveAvx2(rows, weights, out, w);
#endif
    x = enlargeAndHalveSse2(rows, weights, out, x, w);
    for (; x < w; ++x)
        for (std::size_t c = 0; c < CHANNELS; ++c) {
            const std::size_t left = 2 * x * CHANNELS + c, right = left + CHANNELS;
            out[x * CHANNELS + c] = std::uint8_t(
                (mixed(0, left) + mixed(0, right) + mixed(1, left) + mixed(1, right)) >> 2);
        }
}
#endif

/// Destination row r of a halving: each pixel the four source pixels of rows 2r and
/// 2r + 1 under it, summed per channel and shifted down by 2.
#if defined(TANTRUM_AVX2)
__attribute__((target_clones("avx2", "default")))
#endif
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

}  // namespace

void halve(const Pixels& src, const Pixels& dst) {
    std::vector<std::uint16_t> sums(std::size_t(dst.width) * 2 * CHANNELS);
    for (int r = 0; r < dst.height; ++r)
        halveRow(src, dst, r, sums);
}

bool draw(const Pixels& src, const Pixels& dst, const Sampling& sampling) {
    if (src.width < 1 || src.height < 1 || dst.width < 1 || dst.height < 1)
        return false;
    if (isDoubling(src, dst, sampling)) {
        doubleInto(src, dst);
        return true;
    }
    if (isHalving(src, dst, sampling)) {
        halve(src, dst);
        return true;
    }
    if (isEnlarging(src, sampling)) {
        enlargeInto(src, dst, sampling);
        return true;
    }
    return false;
}

bool drawAndHalve(const Pixels& src, int width, int height, const Pixels& dst,
                  const Sampling& sampling) {
    if (src.width < 1 || src.height < 1 || !isEnlarging(src, sampling) || dst.width < 1 ||
        dst.height < 1 || 2 * dst.width > width || 2 * dst.height > height)
        return false;
#if defined(__SSE2__)
    // Each pair of the drawing's rows is mixed and halved at once, never held.
    SampledRows sampled(src, columnsOf(src, width, sampling));
    for (int r = 0; r < dst.height; ++r)
        enlargeAndHalveRow(sampled, sampling, r, src.height, dst);
    return true;
#else
    // Without vectors, a strip of the drawing small enough to stay in the cache.
    constexpr int STRIP_ROWS = 16;
    SampledRows sampled(src, columnsOf(src, width, sampling));
    std::vector<std::uint32_t> strip(std::size_t(width) * STRIP_ROWS);
    const Pixels stripPixels{strip.data(), width, STRIP_ROWS, width * 4};
    for (int top = 0; top < 2 * dst.height; top += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, 2 * dst.height - top);
        for (int j = 0; j < rows; ++j)
            enlargeRow(sampled, sampling, top + j, src.height, width, rowPixels(stripPixels, j));
        halve({strip.data(), width, rows, stripPixels.stride},
              {rowPixels(dst, top / 2), dst.width, rows / 2, dst.stride});
    }
    return true;
#endif
}

}  // namespace platform::smooth_scale
