#pragma once
// Builds a finished sprite sheet from a list of frames: paints each picture once, lets
// identical pictures share one rectangle, packs them and writes the atlas in list order.

#include <vector>

#include "common/Registry.hpp"
#include "prisoners/FrameCatalogue.hpp"
#include "prisoners/PartCanvas.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Frames are this far apart on a sheet, and this far from its edges.
inline constexpr int FRAME_GAP = 2;
inline constexpr int SHEET_MARGIN = 4;
inline constexpr int MAX_SHEET_SIDE = 2048;

/// Paints and packs one prisoner's sheet.
class SheetBuilder {
  public:
    SheetBuilder(const PrisonerStyle& style, const SheetScale& scale);

    /// The sheet of `frames` with its atlas, the frames in the order given.
    GeneratedBitmap build(const std::vector<FrameSpec>& frames) const;

  private:
    const PrisonerStyle& style_;
    SheetScale scale_;
};

}  // namespace assetgen::prisoners
