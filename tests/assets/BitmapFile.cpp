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

int BitmapFile::alpha(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    std::uint32_t pixel;
    std::memcpy(&pixel, data + static_cast<std::size_t>(y) * stride + 4 * x, 4);
    return cairo_image_surface_get_format(surface_.get()) == CAIRO_FORMAT_ARGB32 ? pixel >> 24
                                                                                 : 255;
}

bool BitmapFile::anyVisible(int x, int y, int w, int h) const {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (alpha(i, j) > 0)
                return true;
    return false;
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

std::filesystem::path bitmapPath(const std::string& identity) {
    return std::filesystem::path(TANTRUM_ASSET_DIR) / "bitmaps" / (identity + ".png");
}

std::filesystem::path atlasPath(const std::string& identity) {
    return std::filesystem::path(TANTRUM_ASSET_DIR) / "atlases" / (identity + ".json");
}

}  // namespace tantrum::test
