/*
 * Assembles review pictures from sheets that have already been generated, so that their frames can
 * be checked both as whole dolls and one by one. Each doll is a pose plus a function that turns a
 * part into a frame name, and DollDrawer puts the named frames together. The dungeon sheet shows a
 * grid of such dolls above the sheet's own frames, while the preview sheet has a column per
 * prisoner with a calm and a pressed doll. A bitmap that is absent or has no atlas leaves a
 * written note in its place.
 */
#include "prisoners/ContactSheets.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "action/model/vo/PrisonerFrames.hpp"
#include "common/Lettering.hpp"
#include "prisoners/DollDrawer.hpp"
#include "prisoners/FrameCatalogue.hpp"
#include "prisoners/PartCanvas.hpp"
#include "prisoners/Prisoners.hpp"

namespace assetgen::prisoners {

namespace {

constexpr Colour BACKDROP = Colour::hex(0x2b2831);
constexpr Colour TEXT = Colour::hex(0xf2ead8);
constexpr Colour FRAME_EDGE = Colour::hex(0x6d6877);
constexpr double TITLE_PX = 30;
constexpr double LABEL_PX = 18;
constexpr double SMALL_PX = 12;
constexpr int PAD = 20;
/// A doll fills this many units around its torso's centre.
constexpr double DOLL_LEFT = 2.7, DOLL_RIGHT = 2.7, DOLL_UP = 3.55, DOLL_DOWN = 3.75;
constexpr int DOLLS_PER_ROW = 5;
constexpr int MISSING_W = 600, MISSING_H = 80;

/// A label in bold sans, `sizePx` pixels high, its top-left corner at `at`.
void label(cairo_t* cr, const std::string& text, Point at, double sizePx) {
    Lettering(cr).topLeft(text, {"DejaVu Sans", sizePx, true, false}, TextLook::plain(TEXT), at.x,
                          at.y);
}

/// A review sheet of w x h on the dark backdrop.
Surface reviewSheet(int w, int h) {
    Surface out(w, h);
    BACKDROP.use(out.cr());
    cairo_paint(out.cr());
    return out;
}

// One doll of the grid: its caption, its pose, the frame for each part, and whether the physics
// shapes are drawn over it.
struct DollView {
    std::string label;
    Pose pose;
    FrameChoice frames;
    bool shapes;
};

// Builds the part-to-frame function for one look. The head takes the given face suffix, the other
// parts the suffix from their plan. The lambda copies the views but not their characters, so the
// text behind them must outlive it.
FrameChoice lookFrames(std::string_view outfit, std::string_view damage, std::string_view head) {
    return [=](Part p) {
        return tantrum::prisonerFrameName(outfit, damage,
                                          p == Part::Head ? head : planOf(p).suffix);
    };
}

// The order here is the order in the grid: each outfit with each damage stage, then the skeleton,
// the shape overlay and two bent dolls. Dolls can be added freely, since the sheet's height
// follows from the size of this list.
std::vector<DollView> dungeonDolls() {
    std::vector<DollView> dolls;
    const auto calm = tantrum::PRISONER_FACE_SUFFIXES[0];
    for (auto outfit : tantrum::PRISONER_OUTFITS)
        for (auto damage : tantrum::PRISONER_DAMAGES)
            dolls.push_back({std::string(outfit) + " " + std::string(damage), restPose(),
                             lookFrames(outfit, damage, calm), false});
    // The skeleton's head uses its plan suffix like any other part, as no face is chosen for it.
    dolls.push_back({"Skeleton", restPose(),
                     [](Part p) { return tantrum::skeletonFrameName(planOf(p).suffix); }, false});
    // The same look and pose as the first doll, so the shapes can be compared with a plain copy.
    dolls.push_back({"Bodies and hinges", restPose(),
                     lookFrames(tantrum::PRISONER_OUTFITS[0], tantrum::PRISONER_DAMAGES[0], calm),
                     true});
    // The bent poses show how the pictures meet at the hinges once the limbs turn, which the rest
    // pose cannot.
    dolls.push_back({"Bent, dressed, pain", bentPose(showcaseBends()),
                     lookFrames(tantrum::PRISONER_OUTFITS[0], tantrum::PRISONER_DAMAGES[2],
                                tantrum::PRISONER_FACE_SUFFIXES[3]),
                     false});
    dolls.push_back({"Bent, undressed, out", bentPose(showcaseBends()),
                     lookFrames(tantrum::PRISONER_OUTFITS[1], tantrum::PRISONER_DAMAGES[2],
                                tantrum::PRISONER_UNCONSCIOUS_SUFFIX),
                     false});
    return dolls;
}

// The size of a grid cell, cut to whole pixels. At 25 px per unit a cell is 135 px wide and 182 +
// 18 + 8 = 208 px high, the last 26 px being the caption's band.
int dollWidth(double unit) {
    return static_cast<int>((DOLL_LEFT + DOLL_RIGHT) * unit);
}
int dollHeight(double unit) {
    return static_cast<int>((DOLL_UP + DOLL_DOWN) * unit) + static_cast<int>(LABEL_PX) + 8;
}

void drawDollGrid(cairo_t* cr, const DollDrawer& drawer, const std::vector<DollView>& dolls,
                  double unit, int top) {
    for (size_t i = 0; i < dolls.size(); ++i) {
        // Cells fill row by row: with five per row, doll 7 lands in column 2 of row 1, both
        // counted from 0.
        const int x = PAD + static_cast<int>(i % DOLLS_PER_ROW) * dollWidth(unit);
        const int y = top + static_cast<int>(i / DOLLS_PER_ROW) * dollHeight(unit);
        label(cr, dolls[i].label, {double(x), double(y)}, LABEL_PX);
        // The drawer wants the torso's centre, so the origin is moved in from the cell's corner by
        // the doll's left and upper reach, and below the caption.
        const Point origin{x + DOLL_LEFT * unit, y + LABEL_PX + 8 + DOLL_UP * unit};
        drawer.draw(cr, origin, dolls[i].pose, dolls[i].frames);
        if (dolls[i].shapes)
            drawer.drawShapes(cr, origin, dolls[i].pose);
    }
}

/// The frames of a sheet grouped by look, each group a labelled row that wraps.
struct FrameGroup {
    std::string title;
    std::string prefix;
    std::vector<std::string> names;
};

// Only the latest group is compared, so frames of one look must follow each other in
// dungeonFrames(); a look that came back later would open a second group.
std::vector<FrameGroup> frameGroups() {
    std::vector<FrameGroup> groups;
    for (const FrameSpec& f : dungeonFrames()) {
        // Made by the same functions that build the full names, because frameGrid cuts this many
        // characters off each name to get its short label.
        const std::string prefix =
            f.look.skeleton
                ? tantrum::skeletonFrameName("")
                : tantrum::prisonerFrameName(tantrum::PRISONER_OUTFITS[f.look.dressed ? 0 : 1],
                                             tantrum::PRISONER_DAMAGES[f.look.damage], "");
        if (groups.empty() || groups.back().prefix != prefix)
            groups.push_back({prefix + "...", prefix, {}});
        groups.back().names.push_back(f.name);
    }
    return groups;
}

/// Lays out (or draws, with a context) the frame groups; returns the height used.
int frameGrid(cairo_t* cr, const GeneratedBitmap& sheet, int width, int top) {
    // Both passes run through this same code, and only the drawing depends on cr. Anything that
    // moves x, y or rowH must stay outside the cr checks, or the measured height would no longer
    // fit the drawing.
    int y = top;
    for (const FrameGroup& g : frameGroups()) {
        if (cr)
            label(cr, g.title, {double(PAD), double(y)}, LABEL_PX);
        y += static_cast<int>(LABEL_PX) + 8;
        int x = PAD, rowH = 0;
        for (const std::string& name : g.names) {
            const tantrum::AtlasFrame* f = tantrum::findFrame(*sheet.atlas, name);
            // A frame the atlas lacks takes up no room, in either pass.
            if (!f)
                continue;
            // Starts a new row when the frame would cross the right margin. A frame wider than the
            // whole row is still placed, at the left margin.
            if (x + f->w > width - PAD) {
                y += rowH + 8;
                x = PAD;
                rowH = 0;
            }
            if (cr) {
                cairo_save(cr);
                // The half-pixel offset puts the 1 px outline on whole pixels just outside the
                // frame, so it stays sharp and hides nothing.
                cairo_rectangle(cr, x - 0.5, y - 0.5, f->w + 1, f->h + 1);
                FRAME_EDGE.use(cr);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                // Shifts the whole sheet so that the frame's corner meets (x, y): a frame at 100
                // shown at x = 20 puts the sheet's origin at -80. The rectangle then keeps the
                // neighbouring frames out.
                cairo_set_source_surface(cr, sheet.surface.surface(), x - f->x, y - f->y);
                cairo_rectangle(cr, x, y, f->w, f->h);
                cairo_fill(cr);
                cairo_restore(cr);
                label(cr, name.substr(g.prefix.size()), {double(x), double(y + f->h + 2)},
                      SMALL_PX);
            }
            rowH = std::max(rowH, f->h + static_cast<int>(SMALL_PX) + 6);
            // Advances by at least 90 px plus the gap to leave room for the label: a 40 px frame
            // takes 100, a 120 px frame 130.
            x += std::max(f->w, 90) + 10;
        }
        y += rowH + 16;
    }
    return y - top;
}

}  // namespace

Surface drawPrisonerContactSheet(const BitmapSet& bitmaps, std::string_view identity) {
    const auto found = bitmaps.find(std::string(identity));
    // The atlas check also guards frameGrid, which dereferences it unconditionally.
    if (found == bitmaps.end() || !found->second->atlas) {
        Surface out = reviewSheet(MISSING_W, MISSING_H);
        label(out.cr(), std::string(identity) + " was not drawn", {double(PAD), double(PAD)},
              TITLE_PX);
        return out;
    }
    const GeneratedBitmap& sheet = *found->second;
    const double unit = DUNGEON_SCALE.unit;
    const std::vector<DollView> dolls = dungeonDolls();
    // Rounds up, so a partly filled last row still gets its height: 12 dolls need (12 + 4) / 5 = 3
    // rows.
    const int rows = static_cast<int>((dolls.size() + DOLLS_PER_ROW - 1) / DOLLS_PER_ROW);
    const int width = 2 * PAD + DOLLS_PER_ROW * dollWidth(unit);
    const int dollsTop = PAD + static_cast<int>(TITLE_PX) + 12;
    const int gridTop = dollsTop + rows * dollHeight(unit) + PAD;
    // The surface needs its height before there is a context to draw with, so this first pass only
    // measures. The drawing pass below must be given the same width and top.
    const int height = gridTop + frameGrid(nullptr, sheet, width, gridTop) + PAD;

    Surface out = reviewSheet(width, height);
    cairo_t* cr = out.cr();
    label(cr,
          std::string(identity) + "  (" + std::to_string(sheet.surface.width()) + " x " +
              std::to_string(sheet.surface.height()) + " sheet)",
          {double(PAD), double(PAD)}, TITLE_PX);
    drawDollGrid(cr, DollDrawer(sheet, unit, dungeonStacking()), dolls, unit, dollsTop);
    frameGrid(cr, sheet, width, gridTop);
    return out;
}

Surface drawPreviewContactSheet(const BitmapSet& bitmaps) {
    const double unit = PREVIEW_SCALE.unit;
    const int width = 2 * PAD + DOLLS_PER_ROW * dollWidth(unit);
    const int top = PAD + static_cast<int>(TITLE_PX) + 12;
    // Two rows, one for the calm dolls and one for the pressed.
    const int height = top + 2 * dollHeight(unit) + PAD;
    Surface out = reviewSheet(width, height);
    cairo_t* cr = out.cr();
    label(cr, "Preview dolls, calm and pressed", {double(PAD), double(PAD)}, TITLE_PX);
    for (size_t i = 0; i < prisoners().size(); ++i) {
        const std::string id(prisoners()[i].previewSheet);
        const int x = PAD + static_cast<int>(i) * dollWidth(unit);
        const auto it = bitmaps.find(id);
        // A missing sheet costs only its own column; the other prisoners keep their places.
        if (it == bitmaps.end() || !it->second->atlas) {
            label(cr, id + " not drawn", {double(x), double(top)}, LABEL_PX);
            continue;
        }
        const DollDrawer drawer(*it->second, unit, previewStacking());
        for (int pressed = 0; pressed < 2; ++pressed) {
            const int y = top + pressed * dollHeight(unit);
            label(cr, id, {double(x), double(y)}, LABEL_PX);
            // The two rows differ only in the face: suffix 0 for calm, suffix 2 for pressed.
            const auto head = tantrum::PRISONER_FACE_SUFFIXES[pressed ? 2 : 0];
            drawer.draw(cr, {x + DOLL_LEFT * unit, y + LABEL_PX + 8 + DOLL_UP * unit}, restPose(),
                        [head](Part p) {
                            return tantrum::prisonerFrameName(
                                "", "", p == Part::Head ? head : planOf(p).suffix);
                        });
        }
    }
    return out;
}

}  // namespace assetgen::prisoners
