/*
 * Decodes a PNG into a cairo surface once and answers questions about its pixels from that memory.
 * The constructor sets the state and the size, which stays 0 by 0 after a failure. The pixel
 * methods read through at() and alpha(), which do not check their coordinates, so callers first
 * ask ok() and contains().
 */
#include "BitmapFile.hpp"

#include <cstdint>
#include <cstring>

namespace tantrum::test {

BitmapFile::BitmapFile(const std::filesystem::path& file)
    : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {
    ok_ = cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS;
    if (ok_) {
        width_ = cairo_image_surface_get_width(surface_.get());
        height_ = cairo_image_surface_get_height(surface_.get());
    }
}

const unsigned char* BitmapFile::at(int x, int y) const {
    const int stride = cairo_image_surface_get_stride(surface_.get());
    // A row takes `stride` bytes, which may exceed 4 * width. With a stride of 400, pixel (3, 2)
    // starts at byte 2 * 400 + 4 * 3 = 812.
    return cairo_image_surface_get_data(surface_.get()) + static_cast<std::size_t>(y) * stride +
           4 * static_cast<std::size_t>(x);
}

int BitmapFile::alpha(int x, int y) const {
    // The top byte means alpha in ARGB32 only; other pictures count as opaque.
    if (cairo_image_surface_get_format(surface_.get()) != CAIRO_FORMAT_ARGB32)
        return 255;
    std::uint32_t pixel;
    std::memcpy(&pixel, at(x, y), 4);
    return pixel >> 24;
}

bool BitmapFile::contains(const AtlasFrame& r) const {
    // The far edges are exclusive: x = 10 with w = 20 just fits a width of 30.
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= width_ &&
           r.y + r.h <= height_;
}

bool BitmapFile::anyVisible(int x, int y, int w, int h) const {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (alpha(i, j) > 0)
                return true;
    return false;
}

int BitmapFile::visiblePixels(const AtlasFrame& r) const {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            count += alpha(x, y) > 0;
    return count;
}

bool BitmapFile::clearBorder(const AtlasFrame& r) const {
    for (int x = r.x; x < r.x + r.w; ++x)
        if (alpha(x, r.y) || alpha(x, r.y + r.h - 1))
            return false;
    for (int y = r.y; y < r.y + r.h; ++y)
        if (alpha(r.x, y) || alpha(r.x + r.w - 1, y))
            return false;
    return true;
}

bool BitmapFile::samePixels(const BitmapFile& other) const {
    if (width_ != other.width_ || height_ != other.height_)
        return false;
    const int stride = cairo_image_surface_get_stride(surface_.get());
    if (stride != cairo_image_surface_get_stride(other.surface_.get()))
        return false;
    return std::memcmp(cairo_image_surface_get_data(surface_.get()),
                       cairo_image_surface_get_data(other.surface_.get()),
                       static_cast<std::size_t>(stride) * height_) == 0;
}

bool BitmapFile::samePixels(const AtlasFrame& a, const AtlasFrame& b) const {
    if (a.w != b.w || a.h != b.h)
        return false;
    // Row by row, because the rows of a rectangle do not lie next to each other in memory.
    for (int row = 0; row < a.h; ++row)
        if (std::memcmp(at(a.x, a.y + row), at(b.x, b.y + row),
                        4 * static_cast<std::size_t>(a.w)) != 0)
            return false;
    return true;
}

}  // namespace tantrum::test
