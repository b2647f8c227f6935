/*
 * Sets text with Pango and paints it through cairo. Each call builds its own layout from the font,
 * uses it for measuring, painting or both, and releases it; only the context is kept. Single lines
 * are painted as glyph outlines, which allows a shadow and a rim, while paragraphs are shown as
 * plain wrapped text. Painted lines are placed by their logical box, glyph paths by the box of
 * their visible ink.
 */
#include "common/Lettering.hpp"

#include <pango/pangocairo.h>

#include <memory>

namespace assetgen {

namespace {

// Drops the reference received on creation, so a layout is released however its scope ends.
struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

/// A layout on `cr` with fixed font options, so the glyphs do not depend on the machine's
/// hinting settings.
LayoutPtr makeLayout(cairo_t* cr, const Font& font) {
    LayoutPtr layout(pango_cairo_create_layout(cr));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_font_options(context, options);
    pango_cairo_context_set_resolution(context, 96);
    cairo_font_options_destroy(options);
    // The layout must be told that its context has changed, or it could go on using what it worked
    // out under the earlier settings.
    pango_layout_context_changed(layout.get());

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.family.c_str());
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_stretch(
        desc, font.condensed ? PANGO_STRETCH_CONDENSED : PANGO_STRETCH_NORMAL);
    pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
    // An absolute size is in device units, not points, so the resolution does not scale it. Pango
    // counts in 1/1024, so size 40 is passed as 40960.
    pango_font_description_set_absolute_size(desc, font.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    return layout;
}

/// A layout of one line of `text`.
LayoutPtr lineLayout(cairo_t* cr, const std::string& text, const Font& font) {
    LayoutPtr layout = makeLayout(cr, font);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// The logical box covers the full line height and the spaces, not just the visible ink. Lines in
// one font therefore sit at the same height whether or not they contain tall letters. The result
// is converted to pixels.
TextSize logicalSize(PangoLayout* layout) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    return {logical.width / double(PANGO_SCALE), logical.height / double(PANGO_SCALE)};
}

/// Paints a laid-out line as lettering, its top-left corner at (x, y).
void paintLine(cairo_t* cr, PangoLayout* layout, const TextLook& look, double x, double y) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow is stroked as well as filled so that it matches the letters with their rim. A
    // shadow of 10 lies 6 px right and 10 px down.
    if (look.shadow > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + look.shadow * 0.6, y + look.shadow);
        pango_cairo_layout_path(cr, layout);
        palette::SHADOW.use(cr);
        cairo_set_line_width(cr, 2 * look.rimWidth);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    // The line is centred on the glyph edge, so it is twice the rim's width: a rim of 4 needs 8.
    // The stroke keeps the path, and the fill then covers the inner half.
    if (look.rimWidth > 0) {
        look.rim.use(cr);
        cairo_set_line_width(cr, 2 * look.rimWidth);
        cairo_stroke_preserve(cr);
    }
    look.fill.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

Lettering::Lettering(cairo_t* cr) : cr_(cr) {}

TextSize Lettering::measure(const std::string& text, const Font& font) const {
    return logicalSize(lineLayout(cr_, text, font).get());
}

Font Lettering::fitted(const std::string& text, Font font, double maxW) const {
    // Shrinks in steps of 1 and measures each time. The loop stops once the size is 6 or less, so
    // a long text can still be wider than maxW. A start of 40.5 can end at 5.5.
    while (font.size > 6 && measure(text, font).w > maxW)
        font.size -= 1;
    return font;
}

void Lettering::centred(const std::string& text, const Font& font, const TextLook& look, double cx,
                        double cy) const {
    const LayoutPtr layout = lineLayout(cr_, text, font);
    const TextSize s = logicalSize(layout.get());
    paintLine(cr_, layout.get(), look, cx - s.w / 2, cy - s.h / 2);
}

void Lettering::leftAligned(const std::string& text, const Font& font, const TextLook& look,
                            double x, double cy) const {
    const LayoutPtr layout = lineLayout(cr_, text, font);
    paintLine(cr_, layout.get(), look, x, cy - logicalSize(layout.get()).h / 2);
}

void Lettering::topLeft(const std::string& text, const Font& font, const TextLook& look, double x,
                        double y) const {
    paintLine(cr_, lineLayout(cr_, text, font).get(), look, x, y);
}

void Lettering::glyphPath(const std::string& text, const Font& font, double cx, double cy) const {
    const LayoutPtr layout = lineLayout(cr_, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    const double s = PANGO_SCALE;
    // Subtracting the ink offset centres what is visible. With ink starting at 2 and 40 wide, cx =
    // 100 starts the text at 78, and the ink spans 80 to 120. The outline is only added to the
    // current path; the caller clears the path beforehand and paints it afterwards.
    cairo_move_to(cr_, cx - ink.x / s - ink.width / s / 2, cy - ink.y / s - ink.height / s / 2);
    pango_cairo_layout_path(cr_, layout.get());
}

double Lettering::paragraph(const std::string& markup, const Font& font, Colour colour, double x,
                            double y, double width, bool centre) const {
    LayoutPtr layout = makeLayout(cr_, font);
    // Wrapping and centring both work against this width, given in Pango units.
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout.get(), centre ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    // The text is read as Pango markup, so a literal & or < must arrive escaped.
    pango_layout_set_markup(layout.get(), markup.c_str(), -1);
    cairo_save(cr_);
    colour.use(cr_);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout.get());
    cairo_restore(cr_);
    // Returns the height after wrapping, so the caller can place the next block below.
    return logicalSize(layout.get()).h;
}

}  // namespace assetgen
