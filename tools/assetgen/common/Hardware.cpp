/*
 * Paints iron and wood pieces straight onto a cairo context: each painter builds Path shapes and
 * hands them to an Ink brush in layers, from base colour to detail to outline. The bigger pieces
 * reuse the smaller ones, so a sign is a stack of planks, and both plates and sign brackets carry
 * rivets. Nothing is kept between calls. The wood and parchment painters take their irregularities
 * from the caller's Random, so adding, removing or reordering a draw changes everything painted
 * after it from the same generator.
 */
#include "common/Hardware.hpp"

#include <cmath>

#include "common/Ink.hpp"
#include "common/Random.hpp"

namespace assetgen {

void paintRivet(cairo_t* cr, double cx, double cy, double r) {
    const Ink ink(cr, DETAIL);
    ink.fill(paths::circle(cx, cy, r), palette::IRON_LIGHT);
    // The glint sits up and left of the middle. Its far edge is about 0.5r + 0.3r = 0.8r from the
    // centre, so it never touches the outline.
    ink.tint(paths::circle(cx - r * 0.35, cy - r * 0.35, r * 0.3), palette::WHITE.withAlpha(0.7));
}

void paintPlate(cairo_t* cr, Rect r, double radius, Colour metal, double spacing) {
    const Ink ink(cr);
    const Path plate = paths::roundedRect(r.x, r.y, r.w, r.h, radius);
    ink.tint(plate, metal);
    ink.gloss(plate, 0.2);
    ink.shade(plate, 0.55, 0.4);
    ink.edge(plate);
    // Besides meaning "no rivets", this return keeps a zero spacing out of the divisions below.
    if (spacing <= 0)
        return;
    // The inset is at least 11 px, which keeps rivets of radius 4.5 clear of the plate's edge, and
    // it grows with the corner radius: 30 gives 18.
    const Rect b = r.inset(std::max(11.0, radius * 0.6));
    // The gap count is rounded down and the rivets are then spread evenly: a border 250 wide with
    // spacing 60 gets 4 gaps of 62.5. The minimum of 1 keeps a rivet in each corner of a small
    // plate.
    const int nx = std::max(1, static_cast<int>(b.w / spacing));
    const int ny = std::max(1, static_cast<int>(b.h / spacing));
    for (int i = 0; i <= nx; ++i) {
        paintRivet(cr, b.x + b.w * i / nx, b.y, 4.5);
        paintRivet(cr, b.x + b.w * i / nx, b.bottom(), 4.5);
    }
    // Runs from 1 to ny - 1 because the rows above have already placed the corner rivets.
    for (int j = 1; j < ny; ++j) {
        paintRivet(cr, b.x, b.y + b.h * j / ny, 4.5);
        paintRivet(cr, b.right(), b.y + b.h * j / ny, 4.5);
    }
}

void paintChain(cairo_t* cr, Point a, Point b, double link, Colour metal) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // A length of 100 with link 20 gives 100 / 14.4, cut to 6 links with a step of 16.7, so the
    // links fill the distance exactly. The minimum of 1 keeps the step from dividing by zero.
    const int n = std::max(1, static_cast<int>(len / (link * 0.72)));
    const Ink ink(cr, DETAIL);
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    // From here the chain lies along the x axis starting at a, so the loop needs only x positions.
    cairo_rotate(cr, std::atan2(dy, dx));
    const double step = len / n;
    for (int i = 0; i < n; ++i) {
        const double x = i * step + step / 2;
        // Even links are seen from the front as rings, odd ones from the side as bars. With many
        // links the step stays near 0.72 link while a ring spans 1.1, so neighbours overlap.
        if (i % 2 == 0) {
            const Path ring = paths::ellipse(x, 0, link * 0.55, link * 0.34);
            ink.inkedStroke(ring, metal, link * 0.16);
            ink.stroke(paths::ellipse(x, -link * 0.05, link * 0.42, link * 0.22),
                       metal.lighter(0.35).withAlpha(0.6), link * 0.05);
        } else {
            ink.inkedStroke(openPath({{x - link * 0.5, 0}, {x + link * 0.5, 0}}), metal,
                            link * 0.2);
            ink.stroke(openPath({{x - link * 0.4, -link * 0.04}, {x + link * 0.3, -link * 0.04}}),
                       metal.lighter(0.4).withAlpha(0.7), link * 0.06);
        }
    }
    cairo_restore(cr);
}

void paintRing(cairo_t* cr, double cx, double cy, double r, Colour metal) {
    const Ink ink(cr, DETAIL);
    // The band reaches 0.78r + 0.17r = 0.95r, and the ink rim is added outside that.
    ink.inkedStroke(paths::circle(cx, cy, r * 0.78), metal, r * 0.34);
    ink.stroke(paths::ellipse(cx - r * 0.1, cy - r * 0.12, r * 0.62, r * 0.55),
               metal.lighter(0.4).withAlpha(0.55), r * 0.1);
}

void paintPlank(cairo_t* cr, Rect r, Random& random, Colour wood) {
    const Ink ink(cr);
    const Path plank = paths::roundedRect(r.x, r.y, r.w, r.h, std::min(12.0, r.h * 0.3));
    const double tone = random.range(-0.08, 0.08);
    const Colour c = tone > 0 ? wood.lighter(tone) : wood.darker(1 + tone);
    ink.tint(plank, c);
    ink.within(plank, [&] {
        const Ink grain(cr, DETAIL);
        const int lines = std::max(2, static_cast<int>(r.h / 11));
        for (int i = 0; i < lines; ++i) {
            const double y = r.y + r.h * (i + random.range(0.3, 0.7)) / lines;
            std::vector<Point> g;
            const double amp = random.range(1, 3.5), ph = random.range(0, 6.28);
            // The last point falls beyond the right edge, so the grain runs right through and the
            // clip cuts it off.
            for (double x = r.x; x <= r.right() + 20; x += 20)
                g.push_back({x, y + amp * std::sin(ph + x / random.range(40, 70))});
            grain.stroke(openPath(g), c.darker(0.72).withAlpha(0.55), 2);
        }
        // The width is tested first, so a plank of 120 px or less takes no random number here.
        if (r.w > 120 && random.chance(0.7)) {
            const double kx = r.x + random.range(0.15, 0.85) * r.w, ky = r.y + r.h * 0.5;
            grain.tint(paths::ellipse(kx, ky, 9, 4.5), c.darker(0.6));
            grain.stroke(paths::ellipse(kx, ky, 15, 7.5), c.darker(0.7).withAlpha(0.6), 2);
        }
    });
    ink.gloss(plank, 0.14);
    ink.shade(plank, 0.5, 0.3);
    ink.edge(plank);
}

void paintSign(cairo_t* cr, Rect r, Random& random, Colour wood, int planks) {
    const double h = r.h / planks;
    // Each plank but the last reaches 2 px under the next one, which hides the seam; the last ends
    // at the sign's bottom.
    for (int i = 0; i < planks; ++i)
        paintPlank(cr, {r.x, r.y + i * h, r.w, h + (i + 1 < planks ? 2 : 0)}, random, wood);
    const Ink ink(cr);
    const double b = std::min(42.0, std::min(r.w, r.h) * 0.28);
    // sx and sy are the directions pointing into the sign, so one L shape serves all four corners.
    auto bracket = [&](double x, double y, double sx, double sy) {
        ink.fill(paths::polygon({{x, y},
                                 {x + sx * b, y},
                                 {x + sx * b, y + sy * 10},
                                 {x + sx * 10, y + sy * 10},
                                 {x + sx * 10, y + sy * b},
                                 {x, y + sy * b}}),
                 palette::IRON);
        paintRivet(cr, x + sx * 6.5, y + sy * 6.5, 3.2);
    };
    bracket(r.x, r.y, 1, 1);
    bracket(r.right(), r.y, -1, 1);
    bracket(r.x, r.bottom(), 1, -1);
    bracket(r.right(), r.bottom(), -1, -1);
}

void paintParchment(cairo_t* cr, Rect r, Random& random) {
    const Ink ink(cr);
    std::vector<Point> edge;
    const int n = 40;
    // The four loops go round clockwise, and each stops one step short of its corner, where the
    // next begins. In another order the outline would cross itself.
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        edge.push_back({r.x + r.w * t, r.y + random.range(-3, 3)});
    }
    for (int i = 0; i < n * 2; ++i) {
        const double t = static_cast<double>(i) / (n * 2);
        edge.push_back({r.right() + random.range(-3, 3), r.y + r.h * t});
    }
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        edge.push_back({r.right() - r.w * t, r.bottom() + random.range(-3, 3)});
    }
    for (int i = 0; i < n * 2; ++i) {
        const double t = static_cast<double>(i) / (n * 2);
        edge.push_back({r.x + random.range(-3, 3), r.bottom() - r.h * t});
    }
    const Path sheet = paths::polygon(edge);
    ink.tint(sheet, palette::PARCHMENT);
    ink.within(sheet, [&] {
        for (int i = 0; i < 14; ++i)
            ink.tint(paths::circle(r.x + random.range(0, r.w), r.y + random.range(0, r.h),
                                   random.range(20, 70)),
                     palette::WOOD_LIGHT.withAlpha(0.08));
        const Colour burnt{0.45, 0.26, 0.1, 0.45};
        // Cairo extends the end colours past both stops, so the ragged rim outside r.x is burnt
        // too and the middle stays clear.
        paintLinearWash(cr, {r.x, 0}, {r.x + 40, 0}, burnt, burnt.withAlpha(0));
        paintLinearWash(cr, {r.right(), 0}, {r.right() - 40, 0}, burnt, burnt.withAlpha(0));
    });
    ink.edge(sheet);
}

}  // namespace assetgen
