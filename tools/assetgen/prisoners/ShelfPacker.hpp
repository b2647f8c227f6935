#pragma once
// Packs rectangles onto a sheet in shelves, tallest first, trying sheet widths to find
// the smallest sheet.

#include <cstddef>
#include <vector>

namespace assetgen::prisoners {

/// A rectangle to place, and where it went.
struct PackBox {
    int w = 0, h = 0;
    int x = 0, y = 0;
};

/// The sheet the boxes were packed on.
struct PackedSheet {
    int w = 0, h = 0;
};

/// Packs boxes with a gap between them and a margin round the sheet.
class ShelfPacker {
  public:
    ShelfPacker(int gap, int margin, int maxSide);

    /// Sets every box's x and y; returns the sheet size. Throws std::runtime_error when
    /// the boxes do not fit on a maxSide x maxSide sheet.
    PackedSheet pack(std::vector<PackBox>& boxes) const;

  private:
    /// Packs on shelves no wider than `width`; returns the sheet it needs.
    PackedSheet packAtWidth(std::vector<PackBox>& boxes, const std::vector<std::size_t>& order,
                            int width) const;

    int gap_, margin_, maxSide_;
};

}  // namespace assetgen::prisoners
