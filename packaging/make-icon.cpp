// Cuts the application icon out of one of the game's own pictures: a square part of a PNG,
// scaled smoothly to the icon size, written as a PNG. Run at build time.

#include <cairo.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The program name plus the six operands.
constexpr int ARGUMENTS = 7;

/// Parses a whole positive number; 0 when the text is none.
int positive(const char* text) {
    // `end` stops at the first character that is not part of the number, so "12x" fails the test
    // for the end of the text. The upper bound also rejects overflow, where `strtol` returns its
    // largest value, and makes the narrowing to `int` lossless.
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value > 0 && value < 100000 ? static_cast<int>(value)
                                                                        : 0;
}

}  // namespace

// The exit code tells the failures apart: 2 for unusable arguments, 3 for an unreadable input
// picture, 1 for an output that cannot be written.
int main(int argc, char** argv) {
    if (argc != ARGUMENTS) {
        std::cerr << "usage: make-icon IN.png OUT.png SIZE X Y SIDE (the square X, Y, SIDE of IN "
                     "scaled to SIZE x SIZE)\n";
        return 2;
    }
    const int size = positive(argv[3]), side = positive(argv[6]);
    // X and Y may be 0, which `positive` reserves for failure, so they are parsed differently.
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]);
    if (size == 0 || side == 0 || x < 0 || y < 0) {
        std::cerr << "make-icon: SIZE and SIDE must be positive and X, Y not negative.\n";
        return 2;
    }
    // Cairo reports failure through the status of the returned surface, never through a null
    // pointer, so the status must be checked before the size is used.
    Surface in(cairo_image_surface_create_from_png(argv[1]), cairo_surface_destroy);
    if (cairo_surface_status(in.get()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "make-icon: " << argv[1]
                  << " cannot be read: " << cairo_status_to_string(cairo_surface_status(in.get()))
                  << ".\n";
        return 3;
    }
    // The square may touch the edge: in a picture 512 wide, X 448 with SIDE 64 just fits.
    if (x + side > cairo_image_surface_get_width(in.get()) ||
        y + side > cairo_image_surface_get_height(in.get())) {
        std::cerr << "make-icon: the square lies outside " << argv[1] << ".\n";
        return 2;
    }
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    Context cr(cairo_create(out.get()), cairo_destroy);
    const double scale = static_cast<double>(size) / side;
    // The scale is set before the source so that the offset counts in input pixels. With SIZE 256
    // and SIDE 64 the factor is 4: input pixel (X, Y) lands on the output's origin, and X + 64 on
    // its right edge. The paint is clipped to the output, which does the cutting.
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), in.get(), -x, -y);
    // The filter belongs to the current source pattern, so it has to follow the call that sets the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BEST);
    cairo_paint(cr.get());
    cairo_surface_flush(out.get());
    if (cairo_surface_write_to_png(out.get(), argv[2]) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "make-icon: " << argv[2] << " cannot be written.\n";
        return 1;
    }
    return 0;
}
