#pragma once
// Places the frames of a sprite sheet in rows and records their rectangles.

#include <string>

#include "action/view/components/tools/AtlasFrame.hpp"

namespace assetgen {

/// Packs frames left to right in shelves no wider than a limit, with a gap between frames.
class SheetPacker {
  public:
    /// Shelves at most `maxWidth` wide; `gap` transparent pixels around every frame.
    SheetPacker(int maxWidth, int gap);

    /// Places a new frame of w x h and records it under `name`; returns its rectangle.
    tantrum::AtlasFrame add(const std::string& name, int w, int h);
    /// Records `name` for the rectangle of an earlier frame (two names, one picture).
    void alias(const std::string& name, const std::string& existing);

    const tantrum::Atlas& atlas() const { return atlas_; }
    /// The smallest sheet that holds every frame and its gap.
    int width() const { return width_; }
    int height() const { return shelfY_ + shelfH_ + gap_; }

  private:
    int maxWidth_, gap_;
    int x_, shelfY_, shelfH_ = 0, width_ = 0;
    tantrum::Atlas atlas_;
};

}  // namespace assetgen
