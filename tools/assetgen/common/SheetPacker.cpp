/*
 * Lays boxes left to right on shelves and starts a new shelf below the tallest box when the width
 * runs out. Names are stored apart from boxes, so a shared box is placed once and its rectangle is
 * copied to each of its names. Both public layouts pick an order and a width, then go through the
 * same placement and atlas steps.
 */
#include "common/SheetPacker.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace assetgen {

namespace {
/// The widths `smallest` tries are this far apart.
constexpr int WIDTH_STEP = 8;
}  // namespace

SheetPacker::SheetPacker(int gap, int margin) : gap_(gap), margin_(margin) {}

void SheetPacker::add(const std::string& name, int w, int h) {
    names_.emplace_back(name, boxes_.size());
    boxes_.push_back({w, h});
}

void SheetPacker::alias(const std::string& name, const std::string& existing) {
    const auto it = std::find_if(names_.begin(), names_.end(),
                                 [&](const auto& entry) { return entry.first == existing; });
    if (it == names_.end())
        throw std::logic_error("no frame " + existing + " to share with " + name);
    names_.emplace_back(name, it->second);
}

SheetPacker::Placement SheetPacker::place(const std::vector<std::size_t>& order, int width) const {
    Placement p;
    p.at.resize(boxes_.size());
    int x = margin_, y = margin_, shelf = 0, used = 0;
    for (std::size_t i : order) {
        const Box& b = boxes_[i];
        // The first box of a shelf never wraps, so no shelf stays empty. With margin 2, gap 4 and
        // width 50, boxes 20 wide start at 2 and 26; the third would start at 50 and moves down.
        if (x > margin_ && x + b.w + margin_ > width) {
            y += shelf + gap_;
            x = margin_;
            shelf = 0;
        }
        p.at[i] = {"", x, y, b.w, b.h};
        x += b.w + gap_;
        shelf = std::max(shelf, b.h);
        // The sheet is cut to the rightmost box, so it can come out narrower than the width asked
        // for.
        used = std::max(used, p.at[i].x + b.w);
    }
    p.width = used + margin_;
    p.height = y + shelf + margin_;
    return p;
}

SheetLayout SheetPacker::layoutOf(const Placement& placement) const {
    SheetLayout layout{placement.width, placement.height, {}};
    for (const auto& [name, box] : names_) {
        // Placed frames carry an empty name until this copy gets its own.
        layout.atlas.push_back(placement.at[box]);
        layout.atlas.back().name = name;
    }
    return layout;
}

SheetLayout SheetPacker::inOrder(int width) const {
    // place would let an overwide box run past the width, so it is refused here.
    for (const auto& [name, box] : names_)
        if (boxes_[box].w + 2 * margin_ > width)
            throw std::logic_error(name + " is wider than its sheet");
    std::vector<std::size_t> order(boxes_.size());
    std::iota(order.begin(), order.end(), 0);
    return layoutOf(place(order, width));
}

SheetLayout SheetPacker::smallest(int maxSide) const {
    std::vector<std::size_t> order(boxes_.size());
    std::iota(order.begin(), order.end(), 0);
    // Similar heights side by side waste less of a shelf. The stable sort keeps identical boxes in
    // the order added.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxes_[a].h != boxes_[b].h ? boxes_[a].h > boxes_[b].h : boxes_[a].w > boxes_[b].w;
    });
    int widest = 0;
    long area = 0;
    for (const Box& b : boxes_) {
        widest = std::max(widest, b.w);
        area += static_cast<long>(b.w + gap_) * (b.h + gap_);
    }
    // Starts at 0.8 of the side of a square with the total area, 80 for an area of 10000, but
    // never too narrow for the widest box.
    const int from = std::max(widest + 2 * margin_, static_cast<int>(std::sqrt(area) * 0.8));
    int bestWidth = -1;
    long bestArea = 0;
    for (int width = from; width <= maxSide; width += WIDTH_STEP) {
        const Placement s = place(order, width);
        const long a = static_cast<long>(s.width) * s.height;
        // The strict comparison keeps the narrowest width when areas tie.
        if (s.height <= maxSide && s.width <= maxSide && (bestWidth < 0 || a < bestArea)) {
            bestWidth = width;
            bestArea = a;
        }
    }
    if (bestWidth < 0)
        throw std::runtime_error("the pictures do not fit on a " + std::to_string(maxSide) +
                                 " px sheet");
    return layoutOf(place(order, bestWidth));
}

}  // namespace assetgen
