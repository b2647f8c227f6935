/*
 * Draws sheets in which machine frames and emitter cells are plain blocks of colour with their
 * number coded in, so that one pixel tells a test which picture is in use. The start step creates
 * the runner, draws the sheets at its stage's ratio and hands one shared list to the screen and
 * the particle layer. It must come before the helpers that use the runner or the layers. Sounds
 * that reach the screen are logged with their virtual time, and the teardown takes everything
 * apart again after the test.
 */
#include "ToolsFixture.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/vo/EmitterGrids.hpp"
#include "action/model/vo/MechanismFrames.hpp"
#include "action/view/components/gameview/effects/AbstractContainer.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/gameview/emmiters/AbstractEmmiter.hpp"
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum::tools {

namespace {

/// Gap between the made-up machine frames, design pixels.
constexpr int GAP = 2;
/// Tags in the low byte of the colours: machine frames and emitter cells.
constexpr std::uint32_t MACHINE_TAG = 0x40, EMITTER_TAG = 0x80;
/// The made-up sock picture, design pixels.
constexpr int SOCK_W = 40, SOCK_H = 80;
/// How far past a frame's due time `frames` runs.
constexpr double FRAME_SLACK_MS = 1e-6;

// The number sits in the middle 16 bits under a full alpha byte, so frame 3 with the machine tag
// is 0xFF000340. A number above 65535 would run into the alpha.
std::uint32_t colourOf(int number, std::uint32_t tag) {
    return 0xFF000000u | static_cast<std::uint32_t>(number) << 8 | tag;
}

// Undoes colourOf and gives -1 for a pixel that isn't opaque or has the other tag: 0xFF000340
// reads as 3 with the machine tag but as -1 with the emitter tag.
int numberOf(std::uint32_t colour, std::uint32_t tag) {
    if ((colour >> 24) != 0xFF || (colour & 0xFF) != tag)
        return -1;
    return static_cast<int>((colour >> 8) & 0xFFFF);
}

// Positions and sizes are cut to whole pixels, but a side never falls below 1, so that a tiny
// frame still has a pixel to read. At a scale of 0.5, a width of 41 becomes 20 and a width of 1
// stays 1.
platform::Rect scaled(const AtlasFrame& f, double s) {
    return {std::trunc(f.x * s), std::trunc(f.y * s), std::max(1.0, std::trunc(f.w * s)),
            std::max(1.0, std::trunc(f.h * s))};
}

/// Frame n of a machine in a row of its own cells.
Atlas machineAtlas(const MechanismSheet& m) {
    // Frames are numbered from 1 and stay in design pixels. With frames 100 wide, frame 3 starts
    // at 2 * 102 = 204.
    Atlas atlas;
    for (int n = 1; n <= m.count; ++n)
        atlas.push_back(
            {mechanismFrameName(m, n), (n - 1) * (m.frameW + GAP), 0, m.frameW, m.frameH});
    return atlas;
}

std::shared_ptr<platform::Bitmap> machineSheet(const MechanismSheet& m, double ratio) {
    const Atlas atlas = machineAtlas(m);
    // The last frame's right edge sets the sheet's width, so the sheet needs at least one frame.
    // Rounding the size up leaves room for the cut-down rectangles.
    const AtlasFrame& last = atlas.back();
    auto data = std::make_shared<platform::BitmapData>(
        static_cast<int>(std::ceil((last.x + last.w) * ratio)),
        static_cast<int>(std::ceil(m.frameH * ratio)));
    for (std::size_t i = 0; i < atlas.size(); ++i)
        data->fillRect(scaled(atlas[i], ratio), colourOf(static_cast<int>(i) + 1, MACHINE_TAG));
    return std::make_shared<platform::Bitmap>(data);
}

/// An emitter sheet: the frames at half their atlas coordinates, each cell in its colour.
std::shared_ptr<platform::Bitmap> emitterSheet(const EmitterGrid& grid, const Atlas& atlas,
                                               double ratio) {
    const double s = ratio / 2;
    // Rounds up to whole rows: 10 cells at 4 per row need 3 rows.
    const int rows = static_cast<int>((atlas.size() + grid.perRow - 1) / grid.perRow);
    auto data = std::make_shared<platform::BitmapData>(
        static_cast<int>(std::ceil((grid.x0 + grid.perRow * grid.cellW) * s)),
        static_cast<int>(std::ceil((grid.y0 + rows * grid.cellH) * s)));
    // Cells count from 0, unlike machine frames, so 0 is a real cell and only -1 means none.
    for (int cell = 0; cell < static_cast<int>(atlas.size()); ++cell)
        data->fillRect(scaled(gridFrame(grid, cell, 0), s), colourOf(cell, EMITTER_TAG));
    return std::make_shared<platform::Bitmap>(data);
}

}  // namespace

void ToolsFixture::start(int width, int height, std::uint64_t seed) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    options.seed = seed;
    options.quiet = true;
    runner_ = std::make_unique<platform::HeadlessRunner>(options);

    // The ratio comes from the stage, so the runner must exist before a sheet is drawn.
    const double ratio = ScreenParams::ratio(runner_->stage());
    auto prepared = std::make_shared<PreparedBitmapList>();
    // Each machine entry carries its atlas in design pixels beside a bitmap already scaled by the
    // ratio. The emitter entries below have no atlas of their own.
    for (const MechanismSheet& m : MECHANISM_SHEETS)
        prepared->push_back({std::string(m.sheet), machineSheet(m, ratio),
                             std::make_shared<const Atlas>(machineAtlas(m))});
    prepared->push_back({EmmitersManager::SHEET_FIRE, emitterSheet(FIRE_GRID, fireAtlas(), ratio)});
    prepared->push_back(
        {EmmitersManager::SHEET_SMOKE, emitterSheet(SMOKE_GRID, smokeAtlas(), ratio)});
    prepared->push_back(
        {EmmitersManager::SHEET_THUNDER, emitterSheet(THUNDER_GRID, thunderAtlas(), ratio)});
    prepared->push_back(
        {EmmitersManager::SOCK_ITEM,
         std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(
             static_cast<int>(SOCK_W * ratio), static_cast<int>(SOCK_H * ratio), 0xFF8040C0))});

    screen_ = std::make_shared<ToolsScreen>();
    screen_->setGraphicsData(prepared);
    runner_->stage().addChild(screen_);
    // Both lists grow together, so entry i of one belongs to entry i of the other.
    soundListener_ = screen_->addListener(SoundEvent::PLAY_SOUND, [this](platform::Event& e) {
        sounds_.push_back(platform::asText(e.value()));
        soundTimes_.push_back(now());
    });
    // The particle layer gets its sheets before it joins the screen, and joins before the
    // mechanisms layer, which puts it beneath.
    emmiters_ = std::make_shared<EmmitersManager>();
    emmiters_->setGraphicsData(prepared);
    screen_->addChild(emmiters_);
    effects_ = std::make_shared<EffectsManager>();
    screen_->addChild(effects_);
}

void ToolsFixture::TearDown() {
    // The listener goes first because its callback writes into this fixture. The runner goes last,
    // after the screen has left its stage.
    soundListener_.cancel();
    if (screen_)
        screen_->removeFromParent();
    effects_.reset();
    emmiters_.reset();
    screen_.reset();
    runner_.reset();
}

void ToolsFixture::frames(int count) {
    // Frame k is due at k * FRAME_MS; aiming a hair past it keeps rounding from running
    // one frame too few or too many.
    const double goal = static_cast<double>(runner_->clock().frameCount() + count) * FRAME_MS;
    runner_->advance(goal - now() + FRAME_SLACK_MS);
}

double ToolsFixture::now() {
    return runner_->clock().now();
}

int ToolsFixture::frameOn(const AbstractContainer& container) {
    const auto& shown = container.back();
    // With no bitmap the rectangle stays empty and the answer is 0. Otherwise the pixel is read
    // from the sheet itself, at the corner of the part being shown.
    const platform::Rect r = shown ? shown->shownRect() : platform::Rect{};
    if (r.empty())
        return 0;
    const int n = numberOf(shown->data()->getPixel(static_cast<int>(r.x), static_cast<int>(r.y)),
                           MACHINE_TAG);
    return n < 0 ? 0 : n;
}

int ToolsFixture::cellOn(const AbstractEmmiter& emmiter) {
    // A clear pixel gives -1, as does any colour without the emitter tag.
    return numberOf(emmiter.canvas()->getPixel(0, 0), EMITTER_TAG);
}

}  // namespace tantrum::tools
