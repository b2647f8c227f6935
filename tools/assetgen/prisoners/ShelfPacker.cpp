/*
 * Sorts the boxes by height, tries a range of sheet widths and keeps the one with the smallest
 * area. Each trial writes its positions into the same boxes, so the winning width is packed once
 * more at the end.
 */
#include "prisoners/ShelfPacker.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace assetgen::prisoners {

namespace {
constexpr int WIDTH_STEP = 8;
}

ShelfPacker::ShelfPacker(int gap, int margin, int maxSide)
    : gap_(gap), margin_(margin), maxSide_(maxSide) {}

PackedSheet ShelfPacker::packAtWidth(std::vector<PackBox>& boxes, const std::vector<size_t>& order,
                                     int width) const {
    int x = margin_, y = margin_, shelf = 0, used = 0;
    for (size_t i : order) {
        PackBox& b = boxes[i];
        // A box at the start of a shelf never wraps, which avoids empty shelves. With margin 4,
        // gap 2 and width 30, two boxes 10 wide end exactly at the limit (16 + 10 + 4) and a third
        // wraps.
        if (x > margin_ && x + b.w + margin_ > width) {
            y += shelf + gap_;
            x = margin_;
            shelf = 0;
        }
        b.x = x;
        b.y = y;
        x += b.w + gap_;
        shelf = std::max(shelf, b.h);
        used = std::max(used, b.x + b.w);
    }
    return {used + margin_, y + shelf + margin_};
}

PackedSheet ShelfPacker::pack(std::vector<PackBox>& boxes) const {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal boxes keep their input order, so the same input gives the same sheet.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return boxes[a].h != boxes[b].h ? boxes[a].h > boxes[b].h : boxes[a].w > boxes[b].w;
    });
    int widest = 0;
    long area = 0;
    for (const PackBox& b : boxes) {
        widest = std::max(widest, b.w);
        area += static_cast<long>(b.w + gap_) * (b.h + gap_);
    }
    // Starts at 0.8 of the side of a square with the boxes' total area, but never narrower than
    // the widest box with its margins.
    const int from = std::max(widest + 2 * margin_, static_cast<int>(std::sqrt(area) * 0.8));
    int bestWidth = -1;
    long bestArea = 0;
    for (int width = from; width <= maxSide_; width += WIDTH_STEP) {
        const PackedSheet s = packAtWidth(boxes, order, width);
        const long a = static_cast<long>(s.w) * s.h;
        // The strict comparison keeps the narrowest width when areas are equal.
        if (s.h <= maxSide_ && s.w <= maxSide_ && (bestWidth < 0 || a < bestArea)) {
            bestWidth = width;
            bestArea = a;
        }
    }
    if (bestWidth < 0)
        throw std::runtime_error("the pictures do not fit on a " + std::to_string(maxSide_) +
                                 " px sheet");
    return packAtWidth(boxes, order, bestWidth);
}

}  // namespace assetgen::prisoners
