/*
 * Keeps one texture per bitmap id and uploads pixels again only when the data's version differs
 * from the one stored. textureFor() creates or refreshes an entry and stamps it with the current
 * frame; sweep(), called after a frame's drawing, removes dead entries, trims to the budget and
 * moves the frame on. bytes_ changes with each entry added or removed, so it stays the sum over
 * entries_.
 */
#include "platform/sdl/TextureCache.hpp"

#include <stdexcept>
#include <string>

#include "platform/display/BitmapData.hpp"
#include "platform/display/PixelColor.hpp"

namespace platform {

TextureCache::TextureCache(SDL_Renderer* sdl, bool premultiplied, std::size_t budget)
    : sdl_(sdl), premultiplied_(premultiplied), budget_(budget) {}

TextureCache::Texture TextureCache::textureFor(const std::shared_ptr<BitmapData>& data) {
    Entry& entry = entries_[data->id()];
    if (!entry.texture) {
        entry.texture.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, data->width(),
                                              data->height()));
        // The lookup above has already inserted an empty entry, so it is erased before throwing;
        // otherwise size() would count an id without a texture.
        if (!entry.texture) {
            entries_.erase(data->id());
            throw std::runtime_error("Cannot make a texture of " + std::to_string(data->width()) +
                                     "x" + std::to_string(data->height()) +
                                     " pixels: " + SDL_GetError());
        }
        entry.data = data;
        entry.bytes = static_cast<std::size_t>(data->width()) *
                      static_cast<std::size_t>(data->height()) * sizeof(std::uint32_t);
        bytes_ += entry.bytes;
    }
    // Opacity is worked out only along with an upload, which spares a walk over the pixels on
    // every draw.
    if (entry.version != data->version()) {
        upload(*data, entry.texture.get());
        entry.version = data->version();
        entry.opaque = isOpaque(*data);
    }
    entry.lastFrame = frame_;
    // The cache keeps ownership: the pointer is good until a sweep drops the entry.
    return {entry.texture.get(), entry.opaque};
}

void TextureCache::upload(const BitmapData& data, SDL_Texture* texture) {
    ++uploads_;
    if (premultiplied_) {
        SDL_UpdateTexture(texture, nullptr, data.pixels(), data.stride());
        return;
    }
    // The stride is in bytes and may include padding, while straight_ is packed, hence the pitch
    // of w * 4 in its upload.
    int w = data.width(), h = data.height(), rowWords = data.stride() / 4;
    straight_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* src = data.pixels() + y * rowWords;
        std::uint32_t* dst =
            straight_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x)
            dst[x] = pixel::unpremultiply(src[x]);
    }
    SDL_UpdateTexture(texture, nullptr, straight_.data(), w * 4);
}

bool TextureCache::isOpaque(const BitmapData& data) {
    int w = data.width(), h = data.height(), rowWords = data.stride() / 4;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = data.pixels() + y * rowWords;
        // Alpha is the top byte, so one comparison tests it: 0xFEFFFFFF falls below the limit,
        // 0xFF000000 does not.
        for (int x = 0; x < w; ++x)
            if (row[x] < 0xFF000000u)
                return false;
    }
    return true;
}

void TextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto data = it->second.data.lock();
        if (!data || data->released()) {
            bytes_ -= it->second.bytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Stops early when only entries drawn this frame remain, so bytes_ can stay above the budget.
    while (bytes_ > budget_ && dropLeastRecent()) {
    }
    // Must come after the trimming, which takes lastFrame equal to frame_ to mean drawn in the
    // frame now ending.
    ++frame_;
}

// Scans all entries for the smallest lastFrame before the current frame: at frame 7, with entries
// last drawn in 7, 5 and 6, the one from 5 goes.
bool TextureCache::dropLeastRecent() {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastFrame < frame_ &&
            (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame))
            oldest = it;
    if (oldest == entries_.end())
        return false;  // this frame drew everything left
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
    return true;
}

}  // namespace platform
