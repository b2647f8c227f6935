/*
 * Maps a title key to a picture name and shows that picture, taken from the nearest artwork holder
 * found from its parent.
 */
#include "action/view/components/navigation/TopBarTitleField.hpp"

#include <array>
#include <utility>

#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 5> TITLE_IMAGES = {{
    {"Prisoner", "NaviTitlePrisonerEN"},
    {"Dungeon", "NaviTitleDungeonEN"},
    {"Settings", "NaviTitleSettingsEN"},
    {"Help", "NaviTitleHelpEN"},
    {"Credits", "NaviTitleCreditsEN"},
}};

}  // namespace

TopBarTitleField::TopBarTitleField(std::string content) : content_(std::move(content)) {
    setMouseChildren(false);
}

std::string TopBarTitleField::titleImageOf(const std::string& key) {
    // The match is exact, so "help" finds nothing; the empty result then tells build to add no
    // image.
    for (const auto& [title, identity] : TITLE_IMAGES)
        if (key == title)
            return identity;
    return {};
}

void TopBarTitleField::build() {
    const std::string identity = titleImageOf(content_);
    // The search starts at the parent, so it has to wait until the field is in the display tree.
    const GraphicsHolder* source = GraphicsHolder::nearest(parent());
    if (identity.empty() || !source)
        return;
    image_ = source->graphicsDataByName(identity);
    if (image_)
        addChild(image_);
}

}  // namespace tantrum
