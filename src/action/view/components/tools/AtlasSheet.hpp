#pragma once
// A prepared sprite sheet with its atlas: cuts named frames out of it.

#include <memory>
#include <optional>
#include <string_view>

#include "action/model/vo/AtlasFrame.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {

/// The pixels of a sheet prepared at some scale, its atlas in design pixels and that scale.
/// A frame's rectangle on the prepared sheet is its record times the scale, cut to whole
/// pixels (at least one pixel on a side). The first record of a name wins.
class AtlasSheet {
  public:
    AtlasSheet() = default;
    /// Shares `sheet` (may be nullptr: every frame is then missing).
    AtlasSheet(std::shared_ptr<platform::BitmapData> sheet, Atlas atlas, double scale);
    /// Shares `sheet` and the records (either may be nullptr: every frame is then missing),
    /// as the prepared-bitmap list hands them out.
    AtlasSheet(std::shared_ptr<platform::BitmapData> sheet, std::shared_ptr<const Atlas> atlas,
               double scale);

    /// A new transparent canvas holding the frame, and the frame's scaled rectangle becomes
    /// the current one; nullptr (the current rectangle unchanged) for a missing name.
    std::shared_ptr<platform::BitmapData> cut(std::string_view name);
    /// Copies the frame into `canvas` at its top-left corner, replacing those pixels (clipped
    /// to the canvas; the rest stays), and makes its rectangle current. False, drawing
    /// nothing, for a missing name.
    bool drawInto(std::string_view name, platform::BitmapData& canvas);
    /// The frame's scaled rectangle on the prepared sheet, or nothing for a missing name (or
    /// without a sheet).
    std::optional<platform::Rect> rectOf(std::string_view name) const { return scaledRect(name); }
    /// The prepared sheet (may be nullptr).
    const std::shared_ptr<platform::BitmapData>& sheet() const { return sheet_; }
    /// The rectangle of the last frame cut or drawn (empty before the first).
    const platform::Rect& currentRect() const { return currentRect_; }
    /// The records (empty when there are none).
    const Atlas& atlas() const { return *atlas_; }

  private:
    /// The scaled rectangle of the frame `name`, or nothing when the atlas lacks it.
    std::optional<platform::Rect> scaledRect(std::string_view name) const;

    std::shared_ptr<platform::BitmapData> sheet_;
    std::shared_ptr<const Atlas> atlas_ = std::make_shared<const Atlas>();
    double scale_ = 1.0;
    platform::Rect currentRect_;
};

}  // namespace tantrum
