#include "SheetFile.hpp"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

SheetFile::SheetFile(const std::filesystem::path& dir, std::string_view identity)
    : png_(nullptr, cairo_surface_destroy) {
    const std::string id(identity);
    const auto pngFile = dir / "bitmaps" / (id + ".png");
    const auto atlasFile = dir / "atlases" / (id + ".json");
    if (!std::filesystem::exists(pngFile))
        throw std::runtime_error(pngFile.string() + " is missing");
    png_.reset(cairo_image_surface_create_from_png(pngFile.c_str()));
    if (cairo_surface_status(png_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(pngFile.string() + " is not a readable PNG");
    width_ = cairo_image_surface_get_width(png_.get());
    height_ = cairo_image_surface_get_height(png_.get());

    std::ifstream in(atlasFile);
    if (!in)
        throw std::runtime_error(atlasFile.string() + " is missing");
    const nlohmann::json json = nlohmann::json::parse(in);
    for (const auto& f : json.at("frames"))
        atlas_.push_back({f.at("name").get<std::string>(), f.at("x").get<int>(),
                          f.at("y").get<int>(), f.at("w").get<int>(), f.at("h").get<int>()});
}

const tantrum::AtlasFrame& SheetFile::frame(std::string_view name) const {
    if (const tantrum::AtlasFrame* f = tantrum::findFrame(atlas_, name))
        return *f;
    throw std::out_of_range("the atlas has no frame " + std::string(name));
}

bool SheetFile::onSheet(const tantrum::AtlasFrame& f) const {
    return f.w > 0 && f.h > 0 && f.x >= 0 && f.y >= 0 && f.x + f.w <= width_ &&
           f.y + f.h <= height_;
}

unsigned SheetFile::alphaAt(int x, int y) const {
    if (cairo_image_surface_get_format(png_.get()) != CAIRO_FORMAT_ARGB32)
        return 255;
    const unsigned char* data = cairo_image_surface_get_data(png_.get());
    const int stride = cairo_image_surface_get_stride(png_.get());
    std::uint32_t pixel;
    std::memcpy(&pixel, data + y * stride + x * 4, 4);
    return pixel >> 24;
}

bool SheetFile::samePixels(const tantrum::AtlasFrame& a, const tantrum::AtlasFrame& b) const {
    if (a.w != b.w || a.h != b.h)
        return false;
    const unsigned char* data = cairo_image_surface_get_data(png_.get());
    const int stride = cairo_image_surface_get_stride(png_.get());
    for (int row = 0; row < a.h; ++row)
        if (std::memcmp(data + (a.y + row) * stride + a.x * 4,
                        data + (b.y + row) * stride + b.x * 4, a.w * 4) != 0)
            return false;
    return true;
}

int SheetFile::visiblePixels(const tantrum::AtlasFrame& f) const {
    int count = 0;
    for (int y = f.y; y < f.y + f.h; ++y)
        for (int x = f.x; x < f.x + f.w; ++x)
            count += alphaAt(x, y) > 0;
    return count;
}

bool SheetFile::clearBorder(const tantrum::AtlasFrame& f) const {
    for (int x = f.x; x < f.x + f.w; ++x)
        if (alphaAt(x, f.y) || alphaAt(x, f.y + f.h - 1))
            return false;
    for (int y = f.y; y < f.y + f.h; ++y)
        if (alphaAt(f.x, y) || alphaAt(f.x + f.w - 1, y))
            return false;
    return true;
}
