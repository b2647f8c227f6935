#include "action/view/components/creditsview/CreditsContent.hpp"

#include <cmath>
#include <cstdint>

#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/Storage.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// Any opaque colour: the area is drawn at alpha 0.
constexpr std::uint32_t LINK_FILL = 0xFFFFFFFFu;

}  // namespace

void CreditsContent::constructTarget() {
    auto page = std::make_shared<platform::Sprite>();
    if (const GraphicsHolder* artwork = GraphicsHolder::nearest(parent()))
        if (auto picture = artwork->graphicsDataByName(PICTURE))
            page->addChild(picture);
    const double stageH = scrollerStage()->stageHeight();
    // The area is a sprite around the shape: a shape hands its hits to its holder.
    auto area = std::make_shared<platform::Shape>();
    area->fillRect({0, 0, page->width(), std::trunc(LINK_HEIGHT * stageH)}, LINK_FILL);
    link_ = std::make_shared<platform::Sprite>();
    link_->addChild(area);
    link_->setPosition(0, std::trunc(LINK_TOP * stageH));
    link_->setAlpha(0);
    link_->addListener(platform::ev::CLICK, [this](platform::Event&) { openSite(); }).release();
    page->addChild(link_);
    setTarget(page);
    config();
}

void CreditsContent::openSite() {
    if (auto* stage = scrollerStage())
        stage->runtime().storage.openUrl(SITE_URL);
}

}  // namespace tantrum
