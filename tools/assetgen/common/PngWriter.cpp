/*
 * Encodes a cairo image surface through libpng, row by row. The pixels are scanned first, because
 * an ARGB32 surface whose alpha is 255 throughout is stored with three channels instead of four.
 * Each row is then turned from cairo's 32-bit words into bytes in one reused buffer and handed to
 * the encoder. Failures leave as exceptions, after any libpng structs have been destroyed.
 */
#include "common/PngWriter.hpp"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

constexpr int DEFLATE_LEVEL = 9;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

/// libpng reports errors through longjmp; this turns them into an exception at the call site.
[[noreturn]] void fail(const std::filesystem::path& file, const char* why) {
    throw std::runtime_error("cannot write " + file.string() + ": " + why);
}

// Rows are found by stride, not by width, since cairo may pad them. An image without pixels counts
// as opaque.
bool allOpaque(const std::uint8_t* data, int w, int h, int stride) {
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24 != 0xFF)
                return false;
    }
    return true;
}

/// One row of premultiplied ARGB32 as straight RGBA (or RGB), rounded as cairo rounds it.
void toBytes(const std::uint32_t* src, int w, bool alpha, std::uint8_t* out) {
    for (int x = 0; x < w; ++x) {
        const std::uint32_t p = src[x];
        const std::uint32_t a = p >> 24;
        std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Dividing by alpha undoes the premultiplication, and adding a / 2 first rounds to
        // nearest: r = 64 at a = 128 gives (16320 + 64) / 128 = 128. Zero alpha is handled apart
        // because it would divide by zero.
        if (alpha && a != 0xFF) {
            if (a == 0)
                r = g = b = 0;
            else
                r = (r * 255 + a / 2) / a, g = (g * 255 + a / 2) / a, b = (b * 255 + a / 2) / a;
        }
        *out++ = static_cast<std::uint8_t>(r);
        *out++ = static_cast<std::uint8_t>(g);
        *out++ = static_cast<std::uint8_t>(b);
        if (alpha)
            *out++ = static_cast<std::uint8_t>(a);
    }
}

}  // namespace

void PngWriter::write(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Pending drawing must reach the pixel memory before it is read directly below.
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        fail(file, "only ARGB32 and RGB24 surfaces are written");
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    const bool alpha = format == CAIRO_FORMAT_ARGB32 && !allOpaque(data, w, h, stride);

    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out)
        fail(file, "the file cannot be opened");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers a failure of either create call.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        fail(file, "out of memory");
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * (alpha ? 4 : 3));
    // An error in the libpng calls below jumps back here. The row buffer and the file are set up
    // before this point, so the jump skips no destructor and the exception releases both.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fail(file, "the encoder failed");
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, DEFLATE_LEVEL);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        toBytes(reinterpret_cast<const std::uint32_t*>(data + y * stride), w, alpha, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // FileCloser drops the result of fclose, so data still buffered is forced out here, where an
    // error can be reported.
    if (std::fflush(out.get()) != 0)
        fail(file, "the file cannot be written");
}

}  // namespace assetgen
