/*
 * Fills the help scroller with a page holding a copied picture, or an empty page when no artwork
 * holder or picture is found.
 */
#include "action/view/components/helpview/HelpContent.hpp"

#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

void HelpContent::constructTarget() {
    auto page = std::make_shared<platform::Sprite>();
    if (const GraphicsHolder* artwork = GraphicsHolder::nearest(parent()))
        if (auto picture = artwork->copyByName(PICTURE))
            page->addChild(picture);
    setTarget(page);
    config();
}

}  // namespace tantrum
