/*
 * Blurs by running a box average over the rows and then the columns, three times, in the surface's
 * own memory. Each average is a running sum, so the cost per pixel does not grow with the radius.
 */
#include "common/Blur.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

/// One box pass along rows (step 4 bytes) or columns (step = stride) of every channel.
void boxPass(std::uint8_t* data, int count, int length, int lineStep, int pixelStep, int radius) {
    // The results overwrite the pixels, while the sum still needs the original values behind it,
    // so each line is copied first.
    std::vector<int> line(static_cast<std::size_t>(length) * 4);
    const int window = 2 * radius + 1;
    for (int l = 0; l < count; ++l) {
        std::uint8_t* base = data + static_cast<std::size_t>(l) * lineStep;
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < 4; ++c)
                line[i * 4 + c] = base[static_cast<std::size_t>(i) * pixelStep + c];
        for (int c = 0; c < 4; ++c) {
            int sum = 0;
            // Pixels beyond the ends count as zero but the divisor stays the full window, so edges
            // fade: with radius 1, 30 60 90 becomes 30 60 50.
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < length) ? line[i * 4 + c] : 0;
            for (int i = 0; i < length; ++i) {
                base[static_cast<std::size_t>(i) * pixelStep + c] =
                    static_cast<std::uint8_t>(sum / window);
                const int out = i - radius, in = i + radius + 1;
                if (out >= 0)
                    sum -= line[out * 4 + c];
                if (in < length)
                    sum += line[in * 4 + c];
            }
        }
    }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius < 1)
        return;
    cairo_surface_flush(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, h, w, stride, 4, radius);
        // Swapping the counts and steps turns the same pass onto columns.
        boxPass(data, w, h, 4, stride, radius);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace assetgen
