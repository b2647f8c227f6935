#pragma once
// The GPU copies of bitmap data: one texture per data, refreshed when its version moves.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.hpp"

namespace platform {

class BitmapData;

/// Textures keyed by BitmapData::id(). Holds the data weakly: a texture lives only as long
/// as its data does and is not released. Uploads premultiplied pixels as they are, or
/// unpremultiplied when the renderer cannot blend premultiplied colour.
class TextureCache {
  public:
    /// Borrows `sdl`; `premultiplied` tells whether textures keep premultiplied colour.
    TextureCache(SDL_Renderer* sdl, bool premultiplied);

    /// A texture and whether every pixel of it is opaque (it may then be drawn unblended).
    struct Texture {
        SDL_Texture* texture;
        bool opaque;
    };

    /// The texture showing `data` at its current version, uploading it if needed.
    /// Throws std::runtime_error when the renderer cannot make a texture that large.
    Texture textureFor(const std::shared_ptr<BitmapData>& data);
    /// Drops the textures whose data is gone or released.
    void sweep();

    std::uint64_t uploads() const { return uploads_; }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<BitmapData> data;
        sdl::TexturePtr texture;
        std::uint64_t version = 0;
        bool opaque = false;
    };
    void upload(const BitmapData& data, SDL_Texture* texture);
    static bool isOpaque(const BitmapData& data);

    SDL_Renderer* sdl_;
    bool premultiplied_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::uint32_t> straight_;  // scratch for unpremultiplied uploads
    std::uint64_t uploads_ = 0;
};

}  // namespace platform
