/*
 * Lays out one label with Pango and shows it through cairo, keeping the colour change inside a
 * save and restore.
 */
#include "prisoners/ReviewText.hpp"

#include <pango/pangocairo.h>

#include <string>

namespace assetgen::prisoners {

void drawReviewText(cairo_t* cr, std::string_view text, Point at, double sizePx, Colour colour) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Bold");
    // An absolute size is in Pango units, not points, hence the factor.
    pango_font_description_set_absolute_size(font, sizePx * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // A string_view need not end in a null, which the length -1 relies on.
    const std::string s(text);
    pango_layout_set_text(layout, s.c_str(), -1);
    cairo_save(cr);
    colour.use(cr);
    cairo_move_to(cr, at.x, at.y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    pango_font_description_free(font);
    g_object_unref(layout);
}

}  // namespace assetgen::prisoners
