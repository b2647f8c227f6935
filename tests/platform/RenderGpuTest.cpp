// The renderer on SDL's GPU renderers (OpenGL, OpenGL ES 2) in an off-screen window:
// premultiplied blending and the smoothing rule, which the software renderer cannot show.
#include <SDL.h>
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <memory>
#include <string>
#include <vector>

#include "DisplayTestPixels.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlHandles.hpp"

namespace platform {
namespace {

using testing::channel;
using testing::channelDistance;

constexpr int SIZE = 64;

/// SDL's video subsystem on the off-screen driver for the length of one test. The GL
/// drivers it loads keep allocations that the leak checker cannot tell from ours, so
/// leak checking pauses meanwhile on this thread (sanitizer builds only).
class OffscreenVideo {
  public:
    OffscreenVideo() {
        pauseLeakChecks(true);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ready_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~OffscreenVideo() {
        if (ready_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        pauseLeakChecks(false);
    }
    bool ready() const { return ready_; }

  private:
    static void pauseLeakChecks(bool pause) {
#if defined(__SANITIZE_ADDRESS__)
        pause ? __lsan_disable() : __lsan_enable();
#else
        (void)pause;
#endif
    }
    bool ready_;
};

/// The names of SDL's render drivers other than the software one.
std::vector<std::string> gpuDrivers() {
    std::vector<std::string> names;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) != "software")
            names.emplace_back(info.name);
    }
    return names;
}

/// Draws `stage` with the named driver and returns the pixels read back (straight ARGB).
std::vector<std::uint32_t> drawWith(const std::string& driver, const Stage& stage, int frames = 1) {
    sdl::WindowPtr window(SDL_CreateWindow("render test", 0, 0, SIZE, SIZE, SDL_WINDOW_HIDDEN));
    if (!window)
        return {};
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
    sdl::RendererPtr sdl(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!sdl)
        return {};
    std::vector<std::uint32_t> pixels(SIZE * SIZE);
    {
        Renderer renderer(sdl.get());
        for (int i = 0; i < frames; ++i)
            renderer.draw(stage);
        SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), SIZE * 4);
        EXPECT_EQ(renderer.uploads(), 2u) << driver;  // the two pictures, once each
    }
    return pixels;
}

TEST(RenderGpuTest, TranslucentFadedAndSmoothedPicturesMatchOnEveryGpuDriver) {
    OffscreenVideo video;
    if (!video.ready())
        GTEST_SKIP() << "no off-screen video: " << SDL_GetError();
    auto drivers = gpuDrivers();
    if (drivers.empty())
        GTEST_SKIP() << "SDL has no GPU render driver here";

    Stage stage(SIZE, SIZE);
    auto translucent = std::make_shared<BitmapData>(8, 8, 0x80FFFFFF);
    auto faded = std::make_shared<Bitmap>(translucent);
    faded->setPosition(8, 0);
    faded->setAlpha(0.5);
    auto ramp = std::make_shared<BitmapData>(2, 1, 0xFF000000);
    ramp->setPixel(1, 0, 0xFFFFFFFF);
    auto smooth = std::make_shared<Bitmap>(ramp, true);
    smooth->setPosition(0, 32);
    smooth->setScale(32);  // 64 x 32: black to white
    auto plain = std::make_shared<Bitmap>(translucent);
    stage.addChild(plain);
    stage.addChild(faded);
    stage.addChild(smooth);

    int tried = 0;
    for (const auto& driver : drivers) {
        std::vector<std::uint32_t> px = drawWith(driver, stage, 3);
        if (px.empty())
            continue;
        ++tried;
        auto at = [&](int x, int y) { return px[y * SIZE + x]; };
        EXPECT_LE(channelDistance(at(4, 4), 0xFF808080), 3)
            << driver << std::hex << " " << at(4, 4);
        EXPECT_LE(channelDistance(at(12, 4), 0xFF404040), 3)
            << driver << std::hex << " " << at(12, 4);
        int middle = channel(at(32, 48), 16);
        EXPECT_GT(middle, 60) << driver << ": smoothing shows a ramp";
        EXPECT_LT(middle, 200) << driver;
    }
    if (tried == 0)
        GTEST_SKIP() << "no GPU renderer could be made";

    stage.setQuality(StageQuality::Low);  // low quality samples nearest
    for (const auto& driver : drivers) {
        std::vector<std::uint32_t> px = drawWith(driver, stage);
        if (px.empty())
            continue;
        int middle = channel(px[48 * SIZE + 20], 16);
        EXPECT_TRUE(middle == 0 || middle == 255) << driver << " " << middle;
    }
}

}  // namespace
}  // namespace platform
