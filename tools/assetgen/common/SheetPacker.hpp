#pragma once
// Places the frames of a sprite sheet on shelves and records their rectangles.

#include <string>
#include <vector>

#include "action/model/vo/AtlasFrame.hpp"

namespace assetgen {

/// Where the frames went: the sheet's size and every name's rectangle, in the order added.
struct SheetLayout {
    int width = 0, height = 0;
    tantrum::Atlas atlas;
};

/// Packs named frames in rows (shelves), with a gap between frames and a margin round the
/// sheet. A name may share the rectangle of an earlier frame (two names, one picture).
class SheetPacker {
  public:
    /// `gap` transparent pixels between frames, `margin` round the sheet.
    SheetPacker(int gap, int margin);

    /// A new frame of w x h under `name`.
    void add(const std::string& name, int w, int h);
    /// `name` for the rectangle of the earlier frame `existing`; throws std::logic_error
    /// when there is none.
    void alias(const std::string& name, const std::string& existing);

    /// The frames left to right in the order added, on shelves no wider than `width`.
    /// Throws std::logic_error when a frame is wider than that.
    SheetLayout inOrder(int width) const;
    /// The smallest sheet found: the tallest frames first, on shelves of the width (tried in
    /// steps) that gives the least area with no side over `maxSide`. Throws
    /// std::runtime_error when the frames do not fit.
    SheetLayout smallest(int maxSide) const;

  private:
    struct Box {
        int w, h;
    };
    /// The boxes' top-left corners (by box index) and the sheet size they need.
    struct Placement {
        int width = 0, height = 0;
        std::vector<tantrum::AtlasFrame> at;
    };
    /// The boxes placed in `order` (indices into the boxes) on shelves `width` wide.
    Placement place(const std::vector<std::size_t>& order, int width) const;
    /// The atlas of a placement, every name with its box's rectangle.
    SheetLayout layoutOf(const Placement& placement) const;

    int gap_, margin_;
    std::vector<Box> boxes_;
    /// The atlas's names in order, each with the box it names.
    std::vector<std::pair<std::string, std::size_t>> names_;
};

}  // namespace assetgen
