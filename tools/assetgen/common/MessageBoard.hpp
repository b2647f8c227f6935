#pragma once
// The dungeon's message board: a riveted wooden sign with a headline and a short message,
// used by the dialogs (the buttons are laid over its lower part by the game).

#include <cairo.h>

#include <functional>
#include <string>

#include "common/Geometry.hpp"

namespace assetgen {

/// What a board says, and the small picture beside its headline.
struct Message {
    std::string headline;
    std::string text;  ///< pango markup, wrapped
    std::function<void(cairo_t*, double cx, double cy, double s)> icon;
};

/// Paints a board over `board`; headline and text are laid out inside `textArea`.
void paintMessageBoard(cairo_t* cr, Rect board, Rect textArea, const Message& message,
                       const std::string& seed);

}  // namespace assetgen
