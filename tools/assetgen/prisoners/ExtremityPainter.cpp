#include "prisoners/ExtremityPainter.hpp"

#include <cmath>

#include "prisoners/Materials.hpp"
#include "prisoners/Silhouettes.hpp"
#include "prisoners/WoundPainter.hpp"
#include "prisoners/Wounds.hpp"

namespace assetgen::prisoners {

namespace {

constexpr Colour RUBBER = Colour::hex(0xc9cbd1);
constexpr Colour NAIL_TINT = Colour::hex(0xffffff, 0.35);

Path shoePath(double pointed) {
    return [pointed](cairo_t* cr) {
        smoothClosedPath(cr, {{-0.13, -0.33},
                              {0.13, -0.33},
                              {0.16, -0.05},
                              {0.2, 0.18},
                              {0.17, 0.36},
                              {0.02 - 0.04 * pointed, 0.46 + 0.06 * pointed},
                              {-0.13, 0.44},
                              {-0.21, 0.3},
                              {-0.2, 0.06},
                              {-0.15, -0.12}});
    };
}

}  // namespace

ExtremityPainter::ExtremityPainter(Pen& pen, const PrisonerStyle& style, const Look& look)
    : pen_(pen), style_(style), look_(look) {}

void ExtremityPainter::paintWounds(Kind kind, Side side, const Path& clip, bool cloth) {
    WoundPainter wounds(pen_, style_.colours.skin);
    pen_.within(clip, [&] {
        wounds.paint(woundsOf(kind, side), look_.damage, [cloth](Pt) { return cloth; });
    });
}

void ExtremityPainter::paintHand(Side side) {
    const Colour skin = style_.colours.skin;
    const std::vector<Path> pieces = handPieces();
    pen_.fill(pieces, skin, 0.05);
    const auto& fingers = handFingers();
    for (size_t i = 0; i + 1 < fingers.size(); ++i) {
        const Finger& a = fingers[i];
        const Finger& b = fingers[i + 1];
        pen_.line([=](cairo_t* cr) {
            cairo_move_to(cr, (a.baseX + b.baseX) / 2, -0.05);
            cairo_line_to(cr, (a.tipX + b.tipX) / 2, (a.tipY + b.tipY) / 2 + 0.075);
        });
    }
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.1, 0.12);
            cairo_curve_to(cr, -0.05, 0.06, -0.06, 0.0, -0.1, -0.03);
        },
        0.5);
    for (const Finger& f : fingers) {
        const Colour nail = style_.paintedNails ? style_.colours.lips : NAIL_TINT;
        pen_.tint(
            [f](cairo_t* cr) {
                ellipsePath(cr, {f.tipX, f.tipY + 0.005}, 0.028, 0.034);
            },
            nail);
    }
    if (style_.weddingRing && side == Side::Right) {
        const Finger& f = fingers[2];
        pen_.flat(
            [f](cairo_t* cr) {
                const double x = f.baseX + (f.tipX - f.baseX) * 0.35;
                const double y = FINGER_BASE_Y + (f.tipY - FINGER_BASE_Y) * 0.35;
                roundedRectPath(cr, {x, y}, FINGER_RADIUS + 0.01, 0.022, 0.015);
            },
            GOLD);
    }
    const Path palm = [](cairo_t* cr) { roundedRectPath(cr, {0.01, 0.05}, 0.155, 0.14, 0.09); };
    paintWounds(Kind::Hand, side, palm, false);
}

void ExtremityPainter::paintFoot(Side side) {
    if (look_.dressed) {
        paintShoe();
        paintWounds(Kind::Foot, side, shoePath(0), true);
    } else {
        paintBareFoot();
        paintWounds(Kind::Foot, side, footPath(), false);
    }
}

void ExtremityPainter::paintBareFoot() {
    const Colour skin = style_.colours.skin;
    std::vector<Path> pieces = {footPath()};
    for (const Toe& t : footToes())
        pieces.push_back([t](cairo_t* cr) { circlePath(cr, t.centre, t.r); });
    pen_.fill(pieces, skin, 0.05);
    for (const Toe& t : footToes()) {
        pen_.line(
            [t](cairo_t* cr) {
                cairo_move_to(cr, t.centre.x - t.r * 0.8, t.centre.y - t.r * 0.55);
                cairo_curve_to(cr, t.centre.x - t.r * 0.3, t.centre.y - t.r * 0.85,
                               t.centre.x + t.r * 0.3, t.centre.y - t.r * 0.85,
                               t.centre.x + t.r * 0.8, t.centre.y - t.r * 0.55);
            },
            0.45);
        pen_.tint(
            [t](cairo_t* cr) {
                ellipsePath(cr, {t.centre.x, t.centre.y + t.r * 0.3}, t.r * 0.45, t.r * 0.38);
            },
            NAIL_TINT);
    }
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.13, -0.12);
            cairo_curve_to(cr, -0.09, -0.08, -0.09, -0.02, -0.13, 0.02);
        },
        0.45);
}

void ExtremityPainter::paintShoe() {
    const Palette& c = style_.colours;
    const bool pointed = style_.shoes == Shoes::Pumps;
    const Path shoe = shoePath(pointed ? 1 : 0);
    // The sock or skin at the ankle, under the shin's cuff.
    pen_.flat(
        [](cairo_t* cr) {
            capsulePath(cr, {0, -0.34}, 0.12, {0, -0.05}, 0.13);
        },
        style_.legwear == Legwear::Bare ? c.skin : c.socks);
    switch (style_.shoes) {
        case Shoes::Oxfords:
        case Shoes::Loafers:
            pen_.fill(shoe, c.shoes, 0.06);
            pen_.within(shoe, [&] {
                pen_.tint([](cairo_t* cr) { ellipsePath(cr, {0, 0.49}, 0.25, 0.07); }, c.shoeTrim);
            });
            if (style_.shoes == Shoes::Oxfords) {
                pen_.fill(
                    [](cairo_t* cr) {
                        roundedRectPath(cr, {0, -0.14}, 0.08, 0.17, 0.06);
                    },
                    c.shoes.darker(0.8), 0);
                paintLaces(-0.26, 0.0, c.shoes.lighter(0.45));
            } else {
                pen_.fill(
                    [](cairo_t* cr) {
                        roundedRectPath(cr, {0, 0.02}, 0.15, 0.045, 0.03);
                    },
                    c.shoes.darker(0.75), 0);
                pen_.flat([](cairo_t* cr) { circlePath(cr, {0, 0.02}, 0.03); }, GOLD);
            }
            break;
        case Shoes::Pumps:
            pen_.within([](cairo_t* cr) { cairo_rectangle(cr, -1, -0.04, 2, 1); },
                        [&] { pen_.fill(shoe, c.shoes, 0.06); });
            pen_.line(
                [](cairo_t* cr) {
                    cairo_move_to(cr, -0.19, -0.02);
                    cairo_curve_to(cr, -0.08, 0.06, 0.08, 0.06, 0.17, -0.04);
                },
                1.0);
            pen_.fill(
                [](cairo_t* cr) {
                    circlePath(cr, {-0.04, 0.05}, 0.045);
                    circlePath(cr, {0.04, 0.05}, 0.045);
                },
                c.shoeTrim, 0);
            break;
        case Shoes::Sneakers:
            pen_.fill(shoe, c.shoes, 0.06);
            pen_.within(shoe, [&] {
                pen_.fill(
                    [](cairo_t* cr) {
                        ellipsePath(cr, {-0.02, 0.47}, 0.26, 0.13);
                    },
                    RUBBER, 0);
                pen_.stroke(
                    [](cairo_t* cr) {
                        cairo_move_to(cr, 0.22, -0.15);
                        cairo_curve_to(cr, 0.05, 0.05, 0.2, 0.2, 0.05, 0.3);
                    },
                    c.shoeTrim, 0.07);
            });
            pen_.fill(
                [](cairo_t* cr) {
                    roundedRectPath(cr, {0, -0.12}, 0.085, 0.19, 0.06);
                },
                RUBBER.lighter(0.3), 0);
            paintLaces(-0.26, 0.02, c.shoeTrim);
            break;
        case Shoes::Slippers: {
            std::vector<Path> fluff = {shoe};
            for (int i = 0; i < 9; ++i) {
                const double a = M_PI * (0.1 + 0.8 * i / 8.0);
                fluff.push_back([a](cairo_t* cr) {
                    circlePath(cr, {std::cos(a) * 0.19, 0.2 + std::sin(a) * 0.25}, 0.055);
                });
            }
            pen_.within([](cairo_t* cr) { cairo_rectangle(cr, -1, -0.1, 2, 1); },
                        [&] { pen_.fill(fluff, c.shoes, 0.06); });
            std::vector<Path> pompom;
            for (int i = 0; i < 8; ++i) {
                const double a = 2 * M_PI * i / 8.0;
                pompom.push_back([a](cairo_t* cr) {
                    circlePath(cr, {std::cos(a) * 0.06, 0.02 + std::sin(a) * 0.06}, 0.05);
                });
            }
            pen_.fill(pompom, c.shoeTrim, 0.03);
            break;
        }
    }
    pen_.tint([](cairo_t* cr) { turnedEllipsePath(cr, {-0.09, 0.3}, 0.045, 0.02, -0.9); }, GLOSS);
}

void ExtremityPainter::paintLaces(double fromY, double toY, Colour colour) {
    for (double y = fromY; y < toY; y += 0.075) {
        pen_.stroke(
            [y](cairo_t* cr) {
                cairo_move_to(cr, -0.075, y);
                cairo_line_to(cr, 0.075, y + 0.045);
                cairo_move_to(cr, 0.075, y);
                cairo_line_to(cr, -0.075, y + 0.045);
            },
            colour, 0.022);
    }
}

}  // namespace assetgen::prisoners
