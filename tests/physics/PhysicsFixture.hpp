#pragma once
// Test fixtures of the physics tests: a small made-up prisoner sheet and atlas, a screen
// that hosts the prisoner, and a headless run around them.

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "action/model/vo/PreparedBitmap.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/PrisonerScreen.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/TempPath.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum::test {

/// Side of every fixture frame in design pixels.
inline constexpr int CELL = 16;
/// Frames per row of the fixture sheet.
inline constexpr int COLUMNS = 16;

/// The fixture atlas: each of the 120 names (less `omit`) in a cell of its own.
Atlas fixtureAtlas(const std::set<std::string>& omit = {});
/// The opaque colour that fills frame `name` of the fixture sheet (0 for an unknown name).
std::uint32_t fixtureColour(const std::string& name);
/// The colour of the top-left pixel of every fixture frame, marking where it starts.
inline constexpr std::uint32_t MARKER = 0xFFFFFFFF;
/// The fixture sheet as prepared at `ratio`: each frame's scaled rectangle in its colour.
std::shared_ptr<platform::BitmapData> fixtureSheet(double ratio);

/// A temporary asset directory with atlases/<sheet>.json for the five prisoners; removed
/// with its contents at the end.
class FixtureAssets {
  public:
    explicit FixtureAssets(const Atlas& atlas = fixtureAtlas());
    const std::filesystem::path& dir() const { return dir_.path(); }

  private:
    platform::TempPath dir_;
};

/// The options of a quiet headless run: stage size, seed and asset directory.
platform::RunOptions quietRun(int width, int height, std::uint64_t seed = 1,
                              const std::filesystem::path& assetDir = {});

/// A screen with a background, a particle layer and an engine, as the dungeon has; it
/// records the blood it is asked to show.
class TestScreen : public platform::Sprite, public PrisonerScreen {
  public:
    TestScreen();
    /// Builds the layers; call once the screen is on the stage.
    void build();

    Engine& engine() override { return *engine_; }
    std::shared_ptr<platform::Bitmap> graphicsDataByName(
        const std::string& identity) const override;
    std::shared_ptr<const Atlas> atlasByName(const std::string& identity) const override;
    platform::DisplayObjectContainer& actorLayer() override { return *this; }
    std::size_t actorInsertIndex() const override;
    void showBlood(const std::vector<int>& parts) override { bloodCalls.push_back(parts); }

    PreparedBitmapList prepared;
    std::shared_ptr<platform::Sprite> background;
    std::shared_ptr<platform::Sprite> particles;
    std::shared_ptr<Engine> engine_;
    std::vector<std::vector<int>> bloodCalls;
};

/// Makes prisoner `index` (0 boss ... 4 mother) on a screen.
using PrisonerMaker = std::function<std::unique_ptr<AbstractActor>(PrisonerScreen&, double)>;
/// The five prisoner classes by index.
const std::vector<PrisonerMaker>& prisonerMakers();
/// The class names by index ("Boss", ...).
const std::vector<std::string>& prisonerNames();

/// A headless run of the given stage size with a TestScreen on its stage, the fixture
/// sheet prepared at the stage's ratio under all five sheet identities.
class DungeonRun {
  public:
    explicit DungeonRun(int width = 800, int height = 1280, std::uint64_t seed = 1,
                        const Atlas& atlas = fixtureAtlas());
    /// A prisoner of that index at the dungeon's scale (2 x ratio).
    std::unique_ptr<AbstractActor> prisoner(int index = 0);
    /// One dungeon frame: world step, then the sprites.
    void frame(AbstractActor& actor);
    double ratio();

    FixtureAssets assets;
    platform::HeadlessRunner runner;
    std::shared_ptr<TestScreen> screen;
};

}  // namespace tantrum::test
