/*
 * Builds the made-up world the physics tests run in: an atlas and sheet in which each prisoner
 * frame is one flat, unique colour, asset files on disk, and a small screen with a real engine.
 * The position of a name in prisonerFrameNames() decides both its cell and its colour, so a test
 * can tell from one pixel which frame was drawn. DungeonRun joins the pieces: it writes the
 * assets, starts a headless runner on them, puts the screen on the stage, builds it and only then
 * hands it the prepared sheets. After that prisoner() creates actors and frame() moves the world
 * and one actor on together.
 */
#include "PhysicsFixture.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "action/ScreenParams.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/PrisonerFrames.hpp"
#include "action/view/components/gameview/actors/DungeonBoss.hpp"
#include "action/view/components/gameview/actors/DungeonBoyfriend.hpp"
#include "action/view/components/gameview/actors/DungeonGirlfriend.hpp"
#include "action/view/components/gameview/actors/DungeonMother.hpp"
#include "action/view/components/gameview/actors/DungeonTeacher.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum::test {

namespace {

// Returns -1 for an unknown name, which fixtureColour() turns into the colour of a clear pixel.
int frameIndex(const std::string& name) {
    const auto names = prisonerFrameNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

template <class Prisoner>
PrisonerMaker maker() {
    return [](PrisonerScreen& screen, double scale) {
        return std::make_unique<Prisoner>(screen, scale);
    };
}

}  // namespace

Atlas fixtureAtlas(const std::set<std::string>& omit) {
    Atlas atlas;
    const auto names = prisonerFrameNames();
    // The cell comes from the position in the full list, not in the shortened one. Leaving a name
    // out therefore makes a gap and does not shift the frames after it, which still match
    // fixtureSheet().
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!omit.count(names[i]))
            atlas.push_back({names[i], static_cast<int>(i % COLUMNS) * CELL,
                             static_cast<int>(i / COLUMNS) * CELL, CELL, CELL});
    return atlas;
}

std::uint32_t fixtureColour(const std::string& name) {
    const int i = frameIndex(name);
    if (i < 0)
        return 0;
    // Opaque alpha, then the index plus one from bit 8 upwards, then a fixed low byte. Index 0
    // gives 0xFF000140, and index 299 gives 0xFF012C40 as 300 is 0x12C, so indices past 255 spill
    // into red and stay distinct.
    return 0xFF000000u | static_cast<std::uint32_t>(i + 1) << 8 | 0x40u;
}

std::shared_ptr<platform::BitmapData> fixtureSheet(double ratio) {
    const auto names = prisonerFrameNames();
    // Rounded up, so that a last row only partly filled still gets its full height.
    const int rows = static_cast<int>((names.size() + COLUMNS - 1) / COLUMNS);
    auto sheet = std::make_shared<platform::BitmapData>(static_cast<int>(COLUMNS * CELL * ratio),
                                                        static_cast<int>(rows * CELL * ratio));
    for (const AtlasFrame& f : fixtureAtlas()) {
        // Position and size are cut to whole pixels separately; at ratio 0.75 a coordinate of 10
        // becomes 7.
        const double x = std::trunc(f.x * ratio), y = std::trunc(f.y * ratio);
        sheet->fillRect({x, y, std::trunc(f.w * ratio), std::trunc(f.h * ratio)},
                        fixtureColour(f.name));
        // Set after the fill, which would otherwise paint over it.
        sheet->setPixel(static_cast<int>(x), static_cast<int>(y), MARKER);
    }
    return sheet;
}

FixtureAssets::FixtureAssets(const Atlas& atlas)
    : dir_(platform::TempPath::directory("tantrum-atlas-")) {
    // The folder must exist before the streams below open their files. Every dungeon sheet
    // receives the same atlas text.
    std::filesystem::create_directories(dir() / "atlases");
    nlohmann::json frames = nlohmann::json::array();
    for (const AtlasFrame& f : atlas)
        frames.push_back({{"name", f.name}, {"x", f.x}, {"y", f.y}, {"w", f.w}, {"h", f.h}});
    const std::string text = nlohmann::json{{"frames", frames}}.dump();
    const AssetFiles files(dir());
    for (auto sheet : DUNGEON_SHEETS)
        std::ofstream(files.atlas(sheet)) << text;
}

platform::RunOptions quietRun(int width, int height, std::uint64_t seed,
                              const std::filesystem::path& assetDir) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    options.seed = seed;
    options.assetDir = assetDir;
    options.quiet = true;
    return options;
}

TestScreen::TestScreen()
    : background(std::make_shared<platform::Sprite>()),
      particles(std::make_shared<platform::Sprite>()),
      engine_(std::make_shared<Engine>()) {}

void TestScreen::build() {
    addChild(background);
    addChild(particles);
    addChild(engine_);
}

std::shared_ptr<platform::Bitmap> TestScreen::graphicsDataByName(
    const std::string& identity) const {
    return findPrepared(&prepared, identity);
}

std::shared_ptr<const Atlas> TestScreen::atlasByName(const std::string& identity) const {
    return findPreparedAtlas(&prepared, identity);
}

std::size_t TestScreen::actorInsertIndex() const {
    // With the background at 0 and the particles at 1 this gives 2, the engine's own place, so an
    // actor inserted there comes above the particles and below the engine.
    return static_cast<std::size_t>(childIndex(particles.get()) + 1);
}

const std::vector<PrisonerMaker>& prisonerMakers() {
    // The order must stay that of prisonerNames(), since an index stands for the same prisoner in
    // both lists.
    static const std::vector<PrisonerMaker> makers = {
        maker<DungeonBoss>(), maker<DungeonTeacher>(), maker<DungeonGirlfriend>(),
        maker<DungeonBoyfriend>(), maker<DungeonMother>()};
    return makers;
}

const std::vector<std::string>& prisonerNames() {
    static const std::vector<std::string> names = {"Boss", "Teacher", "Girlfriend", "Boyfriend",
                                                   "Mother"};
    return names;
}

// The runner needs assets.dir(), so assets has to be declared before runner in the class: members
// are initialised in order of declaration, whatever this list says.
DungeonRun::DungeonRun(int width, int height, std::uint64_t seed, const Atlas& atlas)
    : assets(atlas),
      runner(quietRun(width, height, seed, assets.dir())),
      screen(std::make_shared<TestScreen>()) {
    // The screen joins the stage before build(), so the engine is added to a tree that is already
    // on the stage and can set itself up.
    runner.stage().addChild(screen);
    screen->build();
    const auto sheet = fixtureSheet(ratio());
    const auto records = std::make_shared<const Atlas>(atlas);
    for (auto identity : DUNGEON_SHEETS)
        screen->prepared.push_back(
            {std::string(identity), std::make_shared<platform::Bitmap>(sheet), records});
}

double DungeonRun::ratio() {
    return ScreenParams::ratio(runner.stage());
}

std::unique_ptr<AbstractActor> DungeonRun::prisoner(int index) {
    // The scale is twice the screen ratio, for example 1.5 at 600 by 960, where the ratio is 0.75.
    // at() throws for an index outside the list, and the caller owns the prisoner.
    return prisonerMakers().at(static_cast<std::size_t>(index))(*screen, 2 * ratio());
}

void DungeonRun::frame(AbstractActor& actor) {
    // The world is stepped first, so the actor's update works with this frame's positions and not
    // the last one's.
    screen->engine().update();
    actor.update();
}

}  // namespace tantrum::test
