/*
 * Joins a cairo image surface and its drawing context under one owner that can be moved but not
 * copied. A move takes both pointers and leaves nulls behind, which is why they are tested before
 * release. Pixels reach a file through PngWriter.
 */
#include "common/Surface.hpp"

#include "common/PngWriter.hpp"

#include <stdexcept>
#include <utility>

namespace assetgen {

// surface_ is declared before cr_, so it is ready when the context is created on it.
Surface::Surface(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {
    // cairo reports failure through the status of the returned surface, not through a null
    // pointer.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(w) + "x" + std::to_string(h) +
                                 " surface");
}

Surface::~Surface() {
    if (cr_)
        cairo_destroy(cr_);
    if (surface_)
        cairo_surface_destroy(surface_);
}

Surface::Surface(Surface&& other) noexcept
    : w_(other.w_),
      h_(other.h_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        if (cr_)
            cairo_destroy(cr_);
        if (surface_)
            cairo_surface_destroy(surface_);
        w_ = other.w_;
        h_ = other.h_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

void Surface::writePng(const std::filesystem::path& file) const {
    PngWriter::write(surface_, file);
}

void Surface::paint(const Surface& other, double x, double y) {
    // The save and restore keep the context's own source as it was.
    cairo_save(cr_);
    cairo_set_source_surface(cr_, other.surface_, x, y);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

}  // namespace assetgen
