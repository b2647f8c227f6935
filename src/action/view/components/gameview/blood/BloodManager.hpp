#pragma once
// The dungeon's blood layer: one splash per body region, shown where parts were torn off.

#include <array>
#include <memory>
#include <vector>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

/// Six prepared splash pictures (the prepared bitmaps themselves) at fixed places of the
/// stage, stacked head, torso, left arm, left leg, right arm, right leg. Built on its first
/// addition to the display tree, from the artwork of the screen it was added to; hidden
/// at first. Neither it nor its splashes ever take the pointer.
class BloodManager : public BuiltOnStage {
  public:
    static constexpr std::size_t SPLASH_COUNT = 6;
    /// The splash identities in stacking order, the first at the bottom.
    static constexpr std::array<const char*, SPLASH_COUNT> SPLASHES = {
        "BloodHE", "BloodST", "BloodHL", "BloodLL", "BloodHR", "BloodLR"};

    BloodManager();

    /// Makes the layer visible, and the splash of every kill part number in `parts`
    /// (0 head, 1 torso, 2-3 left arm, 4-5 left leg, 6-7 right arm, 8-9 right leg);
    /// other numbers are ignored, splashes already shown stay.
    void show(const std::vector<int>& parts);
    /// Hides every splash and the layer.
    void hide();

    /// The splash at a place of the stacking order (nullptr before building or when
    /// its artwork is missing).
    const std::shared_ptr<platform::Bitmap>& splash(std::size_t place) const {
        return splashes_[place];
    }
    /// The place in the stacking order of a kill part number's splash, or -1.
    static int placeOfPart(int part);

  private:
    void build() final;
    void place(std::size_t place, platform::Bitmap& splash) const;

    std::array<std::shared_ptr<platform::Bitmap>, SPLASH_COUNT> splashes_;
};

}  // namespace tantrum
