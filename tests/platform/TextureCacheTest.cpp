// The renderer's textures over their budget: those drawn longest ago go, never one the
// frame drew, and one that comes back is uploaded again.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/display/BitmapData.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/TextureCache.hpp"

using namespace platform;

namespace {

constexpr int SIDE = 16;
constexpr std::size_t PICTURE_BYTES = SIDE * SIDE * 4;

struct TextureCacheTest : ::testing::Test {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface};
    sdl::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    // Room for three pictures.
    TextureCache cache{sdl.get(), true, 3 * PICTURE_BYTES};

    static std::shared_ptr<BitmapData> picture() {
        return std::make_shared<BitmapData>(SIDE, SIDE, 0xFFFF0000u);
    }
    /// One frame that draws `shown`.
    void frame(std::initializer_list<std::shared_ptr<BitmapData>> shown) {
        for (const auto& data : shown)
            cache.textureFor(data);
        cache.sweep();
    }
};

}  // namespace

TEST_F(TextureCacheTest, UnderTheBudgetEveryTextureStaysHoweverLongAgoItWasDrawn) {
    auto a = picture(), b = picture(), c = picture();
    frame({a, b, c});
    for (int i = 0; i < 1000; ++i)
        frame({c});
    EXPECT_EQ(cache.size(), 3u);
    frame({a, b});
    EXPECT_EQ(cache.uploads(), 3u);
}

TEST_F(TextureCacheTest, OverTheBudgetTheLeastRecentlyDrawnGoAndComeBackUploadedAgain) {
    auto a = picture(), b = picture(), c = picture(), d = picture();
    frame({a});
    frame({b});
    frame({c});
    frame({a});  // a is drawn again: b is now the one drawn longest ago
    frame({d});
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 3 * PICTURE_BYTES);
    EXPECT_EQ(cache.uploads(), 4u);
    frame({a, c, d});
    EXPECT_EQ(cache.uploads(), 4u) << "a, c and d stayed";
    frame({b});
    EXPECT_EQ(cache.uploads(), 5u) << "b came back";
    EXPECT_EQ(cache.size(), 3u);
}

TEST_F(TextureCacheTest, AFrameThatDrawsMoreThanTheBudgetKeepsAllItDrew) {
    auto a = picture(), b = picture(), c = picture(), d = picture(), e = picture();
    frame({a, b, c, d, e});
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_EQ(cache.bytes(), 5 * PICTURE_BYTES);
    frame({a});
    EXPECT_EQ(cache.size(), 3u) << "back within the budget once the frame no longer draws them";
}
