// The stage's picture in a window of any size: where it is drawn, and how the window's
// pointer events come back to stage points through it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.hpp"
#include "platform/app/WindowSize.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/time/Clock.hpp"

namespace platform {
namespace {

TEST(WindowFitTest, TheStageFillsOneSideAndIsCentredOnTheOther) {
    struct Case {
        PixelSize stage, drawable;
        int x, y, w, h;
    } cases[] = {
        {{400, 640}, {400, 640}, 0, 0, 400, 640},        // its own size: unscaled
        {{400, 640}, {800, 400}, 275, 0, 250, 400},      // wide: bands left and right
        {{400, 640}, {300, 700}, 0, 110, 300, 480},      // tall: bands above and below
        {{800, 1280}, {1920, 1080}, 622, 0, 675, 1080},  // a landscape monitor
        {{800, 1280}, {1600, 2560}, 0, 0, 1600, 2560},   // twice its size, no bands
        {{400, 640}, {301, 700}, 0, 109, 301, 482},      // rounded to the nearest pixel
        {{400, 640}, {501, 640}, 50, 0, 400, 640},       // odd band: the spare pixel right
    };
    for (const auto& c : cases) {
        WindowFit fit = fitToWindow(c.stage, c.drawable);
        EXPECT_EQ(fit.x, c.x) << c.drawable.w << "x" << c.drawable.h;
        EXPECT_EQ(fit.y, c.y) << c.drawable.w << "x" << c.drawable.h;
        EXPECT_EQ(fit.w, c.w) << c.drawable.w << "x" << c.drawable.h;
        EXPECT_EQ(fit.h, c.h) << c.drawable.w << "x" << c.drawable.h;
        EXPECT_EQ(fit.unscaled(), c.w == c.stage.w && c.h == c.stage.h);
    }
}

TEST(WindowFitTest, DrawablePointsMapBackToStagePointsAndBandsAreOffThePicture) {
    WindowFit fit = fitToWindow({400, 640}, {800, 400});  // 275, 0, 250 x 400: 0.625 per point
    Point corner = fit.toStage({275, 0});
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);
    Point button = fit.toStage({275 + 180 * 0.625, 471 * 0.625});
    EXPECT_DOUBLE_EQ(button.x, 180);
    EXPECT_DOUBLE_EQ(button.y, 471);
    EXPECT_LT(fit.toStage({100, 200}).x, 0);  // on the left band: left of the stage
    EXPECT_TRUE(fit.covers({275, 0}));
    EXPECT_TRUE(fit.covers({524, 399}));
    EXPECT_FALSE(fit.covers({274, 200}));
    EXPECT_FALSE(fit.covers({525, 200}));
}

TEST(WindowFitTest, ANothingSizedDrawableLeavesPointsAsTheyAre) {
    WindowFit fit = fitToWindow({400, 640}, {0, 0});
    EXPECT_EQ(fit.w, 0);
    Point p = fit.toStage({12, 34});
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, 34);
}

/// SdlInput over a 400 x 640 stage shown in an 800 x 400 window whose drawable has twice
/// its points (a high-density screen): the picture at 550, 0, 500 x 800 drawable pixels.
struct SdlInputFit : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 640);
    Clock clock;
    PointerInput pointer{*stage, clock};
    Application app;
    Accelerometer accelerometer;
    SdlInput input{pointer, app, accelerometer};
    std::vector<std::string> heard;
    std::vector<Handle> listeners;

    SdlInputFit() {
        input.setPixelScale(2, 2);
        input.setDrawableSize(1600, 800);
        input.setFit(fitToWindow({400, 640}, {1600, 800}));
        for (const char* name : {ev::POINTER_DOWN, ev::POINTER_UP, ev::POINTER_MOVE})
            listeners.push_back(stage->addListener(name, [this, name](Event& e) {
                heard.push_back(std::string(name) + " " + std::to_string(int(e.stagePoint.x)) +
                                "," + std::to_string(int(e.stagePoint.y)));
            }));
    }
    void button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        input.handle(e);
    }
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        input.handle(e);
    }
    void finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 1;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.handle(e);
    }
};

TEST_F(SdlInputFit, MousePointsComeToTheStageThroughTheFit) {
    // Window point (400, 200) = drawable (800, 400): stage (200, 320), the stage's centre.
    button(SDL_MOUSEBUTTONDOWN, 400, 200);
    motion(300, 100);
    button(SDL_MOUSEBUTTONUP, 524, 399);
    EXPECT_EQ(heard, (std::vector<std::string>{"pointerDown 200,320", "pointerMove 40,160",
                                               "pointerUp 398,638"}));
}

TEST_F(SdlInputFit, APressOnABandIsNotThePointersNorIsItsRelease) {
    button(SDL_MOUSEBUTTONDOWN, 100, 200);  // the left band
    button(SDL_MOUSEBUTTONUP, 400, 200);    // released over the picture
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_FALSE(pointer.pressed());
    // A press on the picture is still the pointer's, and its drag may leave onto a band.
    button(SDL_MOUSEBUTTONDOWN, 400, 200);
    button(SDL_MOUSEBUTTONUP, 100, 200);
    EXPECT_EQ(heard, (std::vector<std::string>{"pointerDown 200,320", "pointerUp -280,320"}));
}

TEST_F(SdlInputFit, AFingerGoesThroughTheFitAndOneOnABandIsNotThePointer) {
    finger(SDL_FINGERDOWN, 0.1f, 0.5f);  // drawable 160, 400: the left band
    finger(SDL_FINGERUP, 0.1f, 0.5f);
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);  // drawable 800, 400
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"pointerDown 200,320", "pointerUp 200,320"}));
}

TEST_F(SdlInputFit, F11AsksForFullscreenAndReachesNoGameKeyASizeChangeIsReported) {
    int toggles = 0, resizes = 0;
    std::vector<std::string> keys;
    Handle keyListener =
        app.addListener(ev::KEY_DOWN, [&](Event& e) { keys.push_back(asText(e.value())); });
    input.setToggleFullscreen([&] { ++toggles; });
    input.setResized([&] { ++resizes; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    input.handle(key);
    key.key.repeat = 1;  // held: one toggle only
    input.handle(key);
    SDL_Event size{};
    size.type = SDL_WINDOWEVENT;
    size.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    input.handle(size);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(keys, std::vector<std::string>{});
}

}  // namespace
}  // namespace platform
