/*
 * Paints a sign from back to front: iron plate, clipped planks, rivets, then headline and text.
 * The frame follows `board` while the lettering follows `textArea`, and neither is checked against
 * the other.
 */
#include "common/MessageBoard.hpp"

#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Random.hpp"

namespace assetgen {

void paintMessageBoard(cairo_t* cr, Rect board, Rect textArea, const Message& message,
                       const std::string& seed) {
    Random random(seed);
    const Ink ink(cr);
    const Path frame = paths::roundedRect(board.x, board.y, board.w, board.h, 26);
    ink.fill(frame, palette::IRON);
    const Rect in = board.inset(14);
    ink.within(paths::roundedRect(in.x, in.y, in.w, in.h, 16), [&] {
        // Planks are at least 72 high unless the minimum of two applies: an inner height of 400
        // gives five of 80, and 100 gives two of 50.
        const int planks = std::max(2, static_cast<int>(in.h / 72));
        for (int i = 0; i < planks; ++i)
            paintPlank(cr, {in.x - 4, in.y + i * in.h / planks, in.w + 8, in.h / planks + 2},
                       random, palette::WOOD);
    });
    ink.edge(paths::roundedRect(in.x, in.y, in.w, in.h, 16));
    for (double x : {board.x + 8, board.right() - 8})
        for (double y : {board.y + 8, board.bottom() - 8})
            paintRivet(cr, x, y, 4);
    for (double x = board.x + 60; x < board.right() - 40; x += 70) {
        paintRivet(cr, x, board.y + 7, 3.5);
        paintRivet(cr, x, board.bottom() - 7, 3.5);
    }

    Lettering text(cr);
    TextLook look;
    look.fill = palette::BRASS;
    look.rimWidth = 6;
    // An empty icon reserves no room: in a text area 600 wide the headline may take 580, against
    // 468 with icons.
    const double iconSize = message.icon ? 56 : 0;
    const Font head = text.fitted(message.headline, {"DejaVu Sans", 46, true, true},
                                  textArea.w - iconSize * 2 - 20);
    // Measured after fitting, so the icons stay 40 beyond the ends of a shrunken headline.
    const double headW = text.measure(message.headline, head).w;
    const double headY = textArea.y + 30;
    text.centred(message.headline, head, look, textArea.cx(), headY);
    if (message.icon) {
        message.icon(cr, textArea.cx() - headW / 2 - 40, headY, iconSize);
        message.icon(cr, textArea.cx() + headW / 2 + 40, headY, iconSize);
    }
    const Font body{"DejaVu Sans", 27, true, true};
    // The message in cream with a dark offset copy underneath, for contrast on wood.
    text.paragraph(message.text, body, palette::INK.withAlpha(0.85), textArea.x + 2, headY + 40,
                   textArea.w, true);
    // Same width and font as the dark copy, so both wrap alike.
    text.paragraph(message.text, body, palette::BONE, textArea.x, headY + 38, textArea.w, true);
}

}  // namespace assetgen
