/*
 * Builds a review picture by painting bitmaps, looked up by id, straight onto one cairo stage.
 * Nothing is queued, so the order of calls is the stacking order and later pictures cover earlier
 * ones. An unknown id draws nothing and measures zero, which lets layouts be composed from an
 * incomplete set. Plain pictures go through place, atlas cut-outs mostly through drawRegion, and
 * turned or stretched ones through drawTransformed. Each drawing method saves and restores the
 * cairo state, so clips and transforms don't leak into the next call.
 */
#include "review/StageComposer.hpp"

namespace assetgen {

StageComposer::StageComposer(const BitmapSet& set) : set_(set), stage_(STAGE_W, STAGE_H) {
    cairo_set_source_rgb(stage_.cr(), 0.2, 0.2, 0.22);
    cairo_paint(stage_.cr());
}

const GeneratedBitmap* StageComposer::bitmap(const std::string& id) const {
    const auto found = set_.find(id);
    return found == set_.end() ? nullptr : found->second;
}

int StageComposer::width(const std::string& id) const {
    const GeneratedBitmap* b = bitmap(id);
    return b ? b->surface.width() : 0;
}

int StageComposer::height(const std::string& id) const {
    const GeneratedBitmap* b = bitmap(id);
    return b ? b->surface.height() : 0;
}

void StageComposer::background(const std::string& id, double y) {
    // A picture wider than the stage gets a negative x and is cropped evenly: at 860 wide it
    // starts at -30.
    place(id, (STAGE_W - width(id)) / 2, y);
}

void StageComposer::place(const std::string& id, double x, double y, double alpha) {
    const GeneratedBitmap* b = bitmap(id);
    if (!b)
        return;
    cairo_t* cr = stage_.cr();
    cairo_save(cr);
    // Whole-pixel positions keep the picture sharp. The cast cuts towards zero, so 12.9 becomes 12
    // and -12.9 becomes -12.
    cairo_set_source_surface(cr, b->surface.surface(), static_cast<int>(x), static_cast<int>(y));
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void StageComposer::stretch(const std::string& id, double x, double y, double w, double h) {
    if (const GeneratedBitmap* b = bitmap(id))
        drawTransformed(b->surface, x, y, w / b->surface.width(), h / b->surface.height(), 0, 0, 0);
}

// (px, py) is a point in the picture's own pixels that lands on (x, y). Scaling and turning both
// happen around it.
void StageComposer::drawTransformed(const Surface& s, double x, double y, double sx, double sy,
                                    double degrees, double px, double py) {
    cairo_t* cr = stage_.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * 3.14159265358979 / 180);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, s.surface(), -px, -py);
    // Repeats the edge pixels outwards so that scaled borders don't blend with transparency. The
    // fill is therefore limited to the picture's rectangle; a plain paint would smear those edges
    // over the stage.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, -px, -py, s.width(), s.height());
    cairo_fill(cr);
    cairo_restore(cr);
}

void StageComposer::drawRegion(const Surface& s, double sx, double sy, double sw, double sh,
                               double x, double y, double scale, bool mirror) {
    cairo_t* cr = stage_.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A negative x scale makes the region grow leftwards from x, so x is the right edge when
    // mirrored. A region 100 wide at scale 2 and x = 808 covers 608 to 808.
    cairo_scale(cr, mirror ? -scale : scale, scale);
    cairo_rectangle(cr, 0, 0, sw, sh);
    // Keeps neighbouring frames of the same sheet from showing.
    cairo_clip(cr);
    cairo_set_source_surface(cr, s.surface(), -sx, -sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

void StageComposer::frame(const std::string& id, const tantrum::AtlasFrame& f, double x, double y,
                          double scale, bool mirror) {
    const GeneratedBitmap* b = bitmap(id);
    if (b)
        drawRegion(b->surface, f.x, f.y, f.w, f.h, x, y, scale, mirror);
}

void StageComposer::namedFrame(const std::string& id, const std::string& name, double x, double y) {
    const GeneratedBitmap* b = bitmap(id);
    if (!b || !b->atlas)
        return;
    if (const tantrum::AtlasFrame* f = tantrum::findFrame(*b->atlas, name))
        frame(id, *f, x, y);
}

void StageComposer::turnedFrame(const std::string& id, const std::string& name, double cx,
                                double cy, double degrees) {
    const GeneratedBitmap* b = bitmap(id);
    if (!b || !b->atlas)
        return;
    const tantrum::AtlasFrame* f = tantrum::findFrame(*b->atlas, name);
    if (!f)
        return;
    cairo_t* cr = stage_.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * 3.14159265358979 / 180);
    cairo_rectangle(cr, -f->w / 2.0, -f->h / 2.0, f->w, f->h);
    cairo_clip(cr);
    // Moves the frame's centre to the origin, which is already at (cx, cy). For a frame at x 100
    // and 40 wide the shift is -120.
    cairo_set_source_surface(cr, b->surface.surface(), -f->x - f->w / 2.0, -f->y - f->h / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void StageComposer::turned(const std::string& id, double px, double py, double x, double y,
                           double degrees) {
    if (const GeneratedBitmap* b = bitmap(id))
        drawTransformed(b->surface, x, y, 1, 1, degrees, px, py);
}

void StageComposer::dashed(const Path& path, double r, double g, double b, double alpha,
                           double dash, double space) {
    cairo_t* cr = stage_.cr();
    cairo_save(cr);
    cairo_set_source_rgba(cr, r, g, b, alpha);
    cairo_set_line_width(cr, 2);
    const double dashes[2] = {dash, space};
    cairo_set_dash(cr, dashes, 2, 0);
    path(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void StageComposer::guide(double y, double r, double g, double b) {
    dashed(openPath({{0, y}, {STAGE_W, y}}), r, g, b, 0.8, 12, 8);
}

void StageComposer::box(double x, double y, double w, double h, double r, double g, double b) {
    // The numbers are captured by value; dashed runs the function to lay down the path and then
    // strokes it.
    dashed([=](cairo_t* cr) { cairo_rectangle(cr, x, y, w, h); }, r, g, b, 0.9, 8, 6);
}

Surface sideBySide(std::initializer_list<Surface*> stages) {
    constexpr int GAP = 24;
    // One gap comes first and one follows each stage, so three stages 800 wide make 24 + 3 * 824 =
    // 2496. Lower stages are aligned at the top.
    int w = GAP, h = 0;
    for (Surface* s : stages) {
        w += s->width() + GAP;
        h = std::max(h, s->height());
    }
    Surface out(w, h + 2 * GAP);
    cairo_set_source_rgb(out.cr(), 0.08, 0.08, 0.09);
    cairo_paint(out.cr());
    int x = GAP;
    for (Surface* s : stages) {
        out.paint(*s, x, GAP);
        x += s->width() + GAP;
    }
    return out;
}

}  // namespace assetgen
