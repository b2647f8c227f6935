#pragma once
// The GPU copies of bitmap data: one texture per data, refreshed when its version moves.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.hpp"

namespace platform {

class BitmapData;

/// Textures keyed by BitmapData::id(). Holds the data weakly: a texture lives only as long
/// as its data does and is not released. While the textures hold more than their budget,
/// those drawn longest ago go (the screens and machine sheets left behind), to be uploaded
/// again if they come back; below it nothing goes, so play never waits for an upload it
/// has made before. Uploads premultiplied pixels as they are, or unpremultiplied when the
/// renderer cannot blend premultiplied colour.
class TextureCache {
  public:
    /// What the textures may hold before the least recently drawn go: every picture of
    /// the game at the 1280-pixel stage fits; at 2560 a little over half of them do.
    static constexpr std::size_t BUDGET_BYTES = std::size_t{256} << 20;

    /// Borrows `sdl`; `premultiplied` tells whether textures keep premultiplied colour;
    /// `budget` is the bytes the textures may hold before the least recently drawn go.
    TextureCache(SDL_Renderer* sdl, bool premultiplied, std::size_t budget = BUDGET_BYTES);

    /// A texture and whether every pixel of it is opaque (it may then be drawn unblended).
    struct Texture {
        SDL_Texture* texture;
        bool opaque;
    };

    /// The texture showing `data` at its current version, uploading it if needed.
    /// Throws std::runtime_error when the renderer cannot make a texture that large.
    Texture textureFor(const std::shared_ptr<BitmapData>& data);
    /// Ends a frame: drops the textures whose data is gone or released, then, while they
    /// hold more than the budget, those drawn longest ago (never one the frame drew).
    void sweep();
    /// The bytes the textures hold.
    std::size_t bytes() const { return bytes_; }

    std::uint64_t uploads() const { return uploads_; }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<BitmapData> data;
        sdl::TexturePtr texture;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;  // the frame that last drew it
        std::size_t bytes = 0;
        bool opaque = false;
    };
    bool dropLeastRecent();
    void upload(const BitmapData& data, SDL_Texture* texture);
    static bool isOpaque(const BitmapData& data);

    SDL_Renderer* sdl_;
    bool premultiplied_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::uint32_t> straight_;  // scratch for unpremultiplied uploads
    std::uint64_t uploads_ = 0;
    std::uint64_t frame_ = 0;  // frames ended so far
    std::size_t budget_;
    std::size_t bytes_ = 0;
};

}  // namespace platform
