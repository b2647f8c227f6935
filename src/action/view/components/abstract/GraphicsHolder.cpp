/*
 * Looks artwork up by identity in the shared prepared-bitmap list and hands it out as the prepared
 * bitmap itself, as a new bitmap over the same pixels, as an atlas, or as a sheet joined with its
 * atlas. A widget with no list of its own reaches one through `nearest`, which climbs the display
 * tree.
 */
#include "action/view/components/abstract/GraphicsHolder.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace tantrum {

std::shared_ptr<platform::Bitmap> GraphicsHolder::graphicsDataByName(
    const std::string& identity) const {
    return findPrepared(graphicsData_.get(), identity);
}

std::shared_ptr<platform::Bitmap> GraphicsHolder::copyByName(const std::string& identity) const {
    auto prepared = graphicsDataByName(identity);
    return prepared ? sharedCopy(*prepared) : nullptr;
}

std::shared_ptr<const Atlas> GraphicsHolder::atlasByName(const std::string& identity) const {
    return findPreparedAtlas(graphicsData_.get(), identity);
}

AtlasSheet GraphicsHolder::sheetByName(const std::string& identity, double scale) const {
    const PreparedBitmap* entry = findEntry(graphicsData_.get(), identity);
    // An entry may be listed without its bitmap or its atlas, so each is checked before use.
    if (!entry || !entry->bitmap || !entry->atlas)
        return {};
    return AtlasSheet(entry->bitmap->data(), entry->atlas, scale);
}

std::shared_ptr<platform::Bitmap> GraphicsHolder::sharedCopy(const platform::Bitmap& bitmap) {
    return std::make_shared<platform::Bitmap>(bitmap.data(), bitmap.smoothing(),
                                              bitmap.pixelSnapping());
}

const GraphicsHolder* GraphicsHolder::nearest(const platform::DisplayObject* from) {
    // The climb begins at `from` itself. GraphicsHolder is no DisplayObject, so only a
    // dynamic_cast can find it beside the node's display base.
    for (const platform::DisplayObject* node = from; node; node = node->parent())
        if (auto* holder = dynamic_cast<const GraphicsHolder*>(node))
            return holder;
    return nullptr;
}

}  // namespace tantrum
