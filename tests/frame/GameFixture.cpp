/*
 * Makes a small set of assets on disk and runs the game over it. The file names come from the
 * game's own catalogues of bitmaps, atlases and recordings, so a newly listed asset gets its file
 * without a change here. Pictures and atlases take their size from the same lookup, which keeps
 * the frames inside their sheets. The directory is built by the first start() and shared by later
 * runs, while the game itself is started by a test and stopped in TearDown().
 */
#include "GameFixture.hpp"

#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasCatalogue.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "action/view/ApplicationMediator.hpp"
#include "platform/AudioTestFiles.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/RunOptions.hpp"
#include "platform/app/TempPath.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::testing {

namespace {

/// Pictures whose size matters to the tests; every other one is 16 x 16.
const std::map<std::string, FixtureSize>& specialSizes() {
    static const std::map<std::string, FixtureSize> sizes = {
        {"SplashViewBack", {80, 128}},
        {"SplashViewContent", {400, 300}},
        {"SplashViewFooter", {300, 50}},
        {"MenuViewBack", {80, 128}},
        {"GameViewBack", {80, 128}},
        {"NaviUpperStdBarBack", {800, 100}},
        {"NaviLowerStdBarBack", {800, 150}},
        {"NaviUpperStdBarHomeBtn", {80, 80}},
        {"NaviUpperStdBarHomeBtnOver", {80, 80}},
        {"NaviTitlePrisonerEN", {200, 40}},
        {"NaviTitleDungeonEN", {200, 40}},
        {"NaviTitleSettingsEN", {200, 40}},
        {"NaviTitleHelpEN", {200, 40}},
        {"NaviTitleCreditsEN", {200, 40}},
    };
    return sizes;
}

/// An atlas naming every frame the game needs, each the whole fixture sheet.
void writeAtlas(const std::filesystem::path& file, std::string_view identity) {
    // The same lookup that sized the PNG, so a frame covers its sheet exactly: an identity without
    // a special size gets frames at 0,0 of 16 x 16.
    const FixtureSize size = FixtureAssets::sizeOf(std::string(identity));
    nlohmann::json frames = nlohmann::json::array();
    for (const auto& name : AtlasCatalogue::requiredFrames(identity))
        frames.push_back({{"name", name}, {"x", 0}, {"y", 0}, {"w", size.w}, {"h", size.h}});
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(file) << nlohmann::json{{"frames", frames}}.dump();
}

/// Makes the directory once and removes it when the program ends.
class AssetDirectory {
  public:
    AssetDirectory() : dir_(platform::TempPath::directory("tantrum-frame-assets-")) {
        const AssetFiles files(path());
        // Must come before any file is written, since opening a file for writing does not create
        // its directory.
        for (const auto& sub : {"bitmaps", "atlases", "sounds"})
            std::filesystem::create_directories(path() / sub);
        for (auto identity : BITMAP_IDENTITIES) {
            const std::string id(identity);
            const FixtureSize size = FixtureAssets::sizeOf(id);
            platform::BitmapData(size.w, size.h, FixtureAssets::colourOf(id))
                .savePng(files.bitmap(id));
        }
        for (auto identity : BITMAPS_WITH_ATLAS_FILES)
            writeAtlas(files.atlas(identity), identity);
        for (const auto& name : allRecordingNames())
            audiotest::writeWav(files.sound(name), name == MUSIC_RECORDING
                                                       ? FixtureAssets::MUSIC_MS
                                                       : FixtureAssets::SOUND_MS);
    }
    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    platform::TempPath dir_;
};

}  // namespace

const std::filesystem::path& FixtureAssets::dir() {
    // Built by the first call and destroyed at program end, so the returned reference stays valid
    // throughout the tests.
    static const AssetDirectory directory;
    return directory.path();
}

FixtureSize FixtureAssets::sizeOf(const std::string& identity) {
    auto it = specialSizes().find(identity);
    // An unlisted name is no error and falls back to 16 x 16.
    return it == specialSizes().end() ? FixtureSize{16, 16} : it->second;
}

std::uint32_t FixtureAssets::colourOf(const std::string& identity) {
    // A stable, opaque colour per identity (FNV-1a of the name).
    std::uint32_t hash = 2166136261u;
    for (char c : identity)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return 0xFF000000u | (hash & 0x00FFFFFFu);
}

void GameFixture::TearDown() {
    // GoogleTest calls this after a failed assertion too, so a broken test does not leave its game
    // running for the next one.
    game_.stop();
}

platform::HeadlessRunner& GameFixture::start(int width, int height) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    // The first call in the program builds the whole directory here. A width and height of 0 are
    // passed on as they are, and the runner puts its own stage size in their place.
    options.assetDir = FixtureAssets::dir();
    return game_.start(options);
}

platform::HeadlessRunner& GameFixture::startToMenu(int width, int height) {
    // Virtual time, so the wait costs no real delay: first up to the timed switch, then through
    // the slide.
    start(width, height).advance(MENU_SWITCH_MS + SLIDE_MS);
    return run();
}

}  // namespace tantrum::testing
