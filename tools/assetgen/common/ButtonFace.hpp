#pragma once
// The two faces of an image button: resting (raised on its shadow) and pressed (sunk,
// darker), always the same size so the button does not jump.

#include <functional>

#include "common/Geometry.hpp"
#include "common/Surface.hpp"

namespace assetgen {

/// Paints a button body into `body`; `pressed` tells which face is being drawn.
using ButtonBody = std::function<void(cairo_t*, Rect body, bool pressed)>;

/// Draws button faces of one size around a body painter.
class ButtonFace {
  public:
    /// Faces of w x h pixels.
    ButtonFace(int w, int h);

    /// The resting face: the body raised `DEPTH` px above its shadow.
    Surface resting(const ButtonBody& body) const;
    /// The pressed face: the body sunk onto its shadow and darkened.
    Surface pressed(const ButtonBody& body) const;

    /// How far a pressed body travels, in pixels.
    static constexpr double DEPTH = 7;
    /// Transparent margin around the body for the outline and shadow.
    static constexpr double MARGIN = 4;

  private:
    Surface face(const ButtonBody& body, bool pressed) const;

    int w_, h_;
};

}  // namespace assetgen
