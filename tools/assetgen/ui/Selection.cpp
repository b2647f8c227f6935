// The prisoner selection screen's pictures: the two questions, the line under them, the
// preview table and the five name plates.

#include <cmath>
#include <string>

#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

constexpr int QUESTION_W = 640, QUESTION_H = 86;
constexpr int LINE_W = 640, LINE_H = 34;
// The table's centre is (235, 360), the middle of the whole picture. The board runs from y = 10 to
// 670, so its own middle is 20 px higher; the pegs are measured from the picture's.
constexpr int TABLE_W = 470, TABLE_H = 720;
// Sizes the name plates and also the bracket painted into the table, so the two keep fitting when
// it changes.
constexpr int PLATE_W = 300, PLATE_H = 50;
// Peg positions of the preview doll, relative to the table's centre (doll scale 2, 30 px/m).
constexpr double PEG_X_TOP = 120, PEG_Y_TOP = -132, PEG_X_LOW = 90, PEG_Y_LOW = 174;
// The name plate's top, 0.099 x 1280 below the table's top.
constexpr double PLATE_TOP = 127;

// Returns a painter that owns a copy of the words, since it is run after this call has ended.
Painter question(std::string words) {
    return [=](cairo_t* cr) {
        Lettering text(cr);
        TextLook look;
        look.rimWidth = 6;
        look.shadow = 5;
        // Limits the words to 610 px, which leaves 15 px on each side for the rim and shadow.
        const Font font = text.fitted(words, {"DejaVu Sans", 58, true, true}, QUESTION_W - 30);
        text.centred(words, font, look, QUESTION_W / 2.0, QUESTION_H / 2.0 - 4);
    };
}

void paintQuestionLine(cairo_t* cr) {
    paintChain(cr, {30, LINE_H / 2.0}, {LINE_W - 30.0, LINE_H / 2.0}, 24);
    // Drawn after the chain so that the rings lie on top where the two meet.
    paintRing(cr, 22, LINE_H / 2.0, 15);
    paintRing(cr, LINE_W - 22.0, LINE_H / 2.0, 15);
}

void paintTable(cairo_t* cr) {
    // One generator feeds the planks first and the stains after them. Any extra draw from it in
    // between shifts the stains to other places.
    Random random("CharacterViewTable");
    const Ink ink(cr);
    const double cx = TABLE_W / 2.0, cy = TABLE_H / 2.0;
    // Legs behind the board.
    for (double side : {-1.0, 1.0})
        ink.fill(paths::polygon({{cx + side * 150, cy + 240},
                                 {cx + side * 175, cy + 240},
                                 {cx + side * 215, TABLE_H - 6.0},
                                 {cx + side * 185, TABLE_H - 6.0}}),
                 palette::WOOD_DARK);
    const Rect board{22, 10, TABLE_W - 44.0, TABLE_H - 60.0};
    const Path outer = paths::roundedRect(board.x, board.y, board.w, board.h, 40);
    ink.fill(outer, palette::IRON);
    const Rect in = board.inset(18);
    // Clips the planks and stains to the rounded panel. Both may run past its edges, and without
    // the clip they would cover the iron frame.
    ink.within(paths::roundedRect(in.x, in.y, in.w, in.h, 26), [&] {
        const int planks = 4;
        for (int i = 0; i < planks; ++i) {
            const double w = in.w / planks;
            cairo_save(cr);
            // The quarter turn makes the plank's length run downwards and its height run to the
            // left, so the origin has to be the strip's right edge. Strips are 97.5 wide: the
            // first starts from x = 137.5 and reaches back to 39.
            cairo_translate(cr, in.x + i * w + w, in.y);
            cairo_rotate(cr, 1.5707963);
            // Overlaps the strip on its left by 1 px and overshoots the panel by 2 px at both
            // ends, so no iron shows through at the seams.
            paintPlank(cr, {-2, 0, in.h + 4, w + 1}, random, palette::WOOD);
            cairo_restore(cr);
        }
        for (int i = 0; i < 5; ++i) {
            // The splash shape comes from a generator of its own, seeded by the stain's number;
            // only the position and size use the shared one.
            Random drops("table stain " + std::to_string(i));
            const double x = in.x + random.range(0.1, 0.9) * in.w,
                         y = in.y + random.range(0.35, 0.95) * in.h;
            // Stain centres stay between about y = 246 and 621, in the lower two thirds of the
            // panel.
            ink.tint(paths::splash(drops, x, y, random.range(8, 16), 7),
                     palette::BLOOD_DARK.withAlpha(0.55));
        }
    });
    ink.edge(paths::roundedRect(in.x, in.y, in.w, in.h, 26));
    // Gives eight rivets a side, from y = 50 to 610. At 9 px in they run down the middle of the 18
    // px iron frame.
    for (double y = board.y + 40; y < board.bottom() - 20; y += 80) {
        paintRivet(cr, board.x + 9, y, 4.5);
        paintRivet(cr, board.right() - 9, y, 4.5);
    }
    // The plate's bracket, behind the name plate the game lays on top.
    paintPlate(cr, {cx - PLATE_W / 2.0 - 14, PLATE_TOP - 10, PLATE_W + 28.0, PLATE_H + 20.0}, 12,
               palette::IRON_DARK, 0);
    // These sit 5 px outside the name plate's ends, on the 14 px of bracket that stays visible
    // beside it.
    for (double side : {-1.0, 1.0})
        paintRivet(cr, cx + side * (PLATE_W / 2.0 + 5), PLATE_TOP + PLATE_H / 2.0, 4);
    // Shackles on the pegs, each on a short chain to a ring in the board.
    const double pegs[4][2] = {{-PEG_X_TOP, PEG_Y_TOP},
                               {PEG_X_TOP, PEG_Y_TOP},
                               {-PEG_X_LOW, PEG_Y_LOW},
                               {PEG_X_LOW, PEG_Y_LOW}};
    for (const auto& p : pegs) {
        const double px = cx + p[0], py = cy + p[1];
        // The signs of the offsets choose the corner, and each anchor lies further out than its
        // peg. The upper left peg is at (115, 228) with its anchor at (53, 194); the lower left is
        // at (145, 534) with its anchor at (83, 574).
        const double side = p[0] < 0 ? -1 : 1;
        const double ax = px + side * 62, ay = py + (p[1] < 0 ? -34 : 40);
        // Anchor, chain and shackle are drawn in this order so that the chain's ends lie over the
        // anchor and under the shackle.
        paintPlate(cr, {ax - 14, ay - 14, 28, 28}, 8, palette::IRON_DARK, 0);
        paintChain(cr, {ax, ay}, {px, py}, 18);
        paintRing(cr, px, py, 17);
    }
}

Painter namePlate(std::string name) {
    return [=](cairo_t* cr) {
        paintPlate(cr, {3, 3, PLATE_W - 6.0, PLATE_H - 6.0}, 12, palette::BRASS, 0);
        for (double x : {16.0, PLATE_W - 16.0})
            paintRivet(cr, x, PLATE_H / 2.0, 4);
        Lettering text(cr);
        TextLook look;
        look.fill = palette::INK;
        look.rim = palette::BRASS.lighter(0.5);
        look.rimWidth = 1.5;
        look.shadow = 0;
        // The limit of 240 px keeps a name between x = 30 and 270, clear of the rivets at 16 and
        // 284.
        text.centred(name, text.fitted(name, {"DejaVu Sans", 32, true, true}, PLATE_W - 60), look,
                     PLATE_W / 2.0, PLATE_H / 2.0 - 1);
    };
}

// question() runs here while globals are initialised, but it only packs the words into a painter;
// the lettering is done when that painter is called.
const PictureRegistration QUESTION1("CharacterViewQuestion1", QUESTION_W, QUESTION_H,
                                    question("Who gets it today?"));
const PictureRegistration QUESTION2("CharacterViewQuestion2", QUESTION_W, QUESTION_H,
                                    question("Ready? Let it all out!"));
const PictureRegistration LINE("CharacterViewQuestionLine", LINE_W, LINE_H, paintQuestionLine);
const PictureRegistration TABLE("CharacterViewTable", TABLE_W, TABLE_H, paintTable);
const PictureRegistration BOSS("TableTitleBossEN", PLATE_W, PLATE_H, namePlate("Boss"));
const PictureRegistration TEACHER("TableTitleTeacherEN", PLATE_W, PLATE_H, namePlate("Teacher"));
const PictureRegistration GIRLFRIEND("TableTitleGirlfriendEN", PLATE_W, PLATE_H,
                                     namePlate("Girlfriend"));
const PictureRegistration BOYFRIEND("TableTitleBoyfriendEN", PLATE_W, PLATE_H,
                                    namePlate("Boyfriend"));
const PictureRegistration MOTHER("TableTitleMotherEN", PLATE_W, PLATE_H, namePlate("Mother"));

}  // namespace
}  // namespace assetgen
