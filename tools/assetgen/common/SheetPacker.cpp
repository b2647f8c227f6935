#include "common/SheetPacker.hpp"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

SheetPacker::SheetPacker(int maxWidth, int gap)
    : maxWidth_(maxWidth), gap_(gap), x_(gap), shelfY_(gap) {}

tantrum::AtlasFrame SheetPacker::add(const std::string& name, int w, int h) {
    if (w + 2 * gap_ > maxWidth_)
        throw std::logic_error(name + " is wider than its sheet");
    if (x_ + w + gap_ > maxWidth_) {
        x_ = gap_;
        shelfY_ += shelfH_ + gap_;
        shelfH_ = 0;
    }
    tantrum::AtlasFrame f{name, x_, shelfY_, w, h};
    atlas_.push_back(f);
    x_ += w + gap_;
    shelfH_ = std::max(shelfH_, h);
    width_ = std::max(width_, x_);
    return f;
}

void SheetPacker::alias(const std::string& name, const std::string& existing) {
    const tantrum::AtlasFrame* f = tantrum::findFrame(atlas_, existing);
    if (!f)
        throw std::logic_error("no frame " + existing + " to share with " + name);
    tantrum::AtlasFrame copy = *f;
    copy.name = name;
    atlas_.push_back(copy);
}

}  // namespace assetgen
