#pragma once
// The pictures one part of the prisoner switches between, each cut once.

#include <memory>
#include <string>

#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {

/// One part's looks at its fixed canvas size: the current look (clothes, damage, face) and
/// its skeleton, each a canvas of its own cut once from the sheet, so that switching between
/// them (the electric flicker) copies no pixels. A look of another name replaces the one
/// of its kind, whose buffer is released at once.
class PartLooks {
  public:
    PartLooks() = default;
    /// The part's first look, frame `name`, whose size every later look keeps.
    PartLooks(std::shared_ptr<platform::BitmapData> first, std::string name);

    /// Shows frame `name` (as the skeleton look or as the current one) on `bitmap`: the
    /// canvas cleared, the frame copied to its top-left corner and clipped to it (left clear
    /// for a name the atlas lacks), cut the first time and kept while the name stays.
    void show(AtlasSheet& sheet, const std::string& name, bool skeleton, platform::Bitmap& bitmap);
    /// The canvas shown, or nullptr before the first look and once released.
    const std::shared_ptr<platform::BitmapData>& shown() const { return shown_; }
    /// Releases every canvas; shows nothing afterwards.
    void release();

  private:
    struct Look {
        std::string name;
        std::shared_ptr<platform::BitmapData> data;
    };

    std::shared_ptr<platform::BitmapData> cut(AtlasSheet& sheet, const std::string& name) const;

    Look current_, skeleton_;
    std::shared_ptr<platform::BitmapData> shown_;
    int width_ = 0, height_ = 0;
};

}  // namespace tantrum
