/*
 * Takes a headless game from its start to a dungeon in a chosen state, then acts on it as a player
 * would. A test calls startToMenu() first and enterDungeon() next; the helpers for tools, aiming
 * and outcomes then work on the screen that is current. Waiting is done by advancing the run's
 * virtual clock, so results don't depend on the speed of the machine. Sounds raised by the dungeon
 * screen gather in a list shared by the whole test.
 */
#include "DungeonFixture.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/RunOptions.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum::dungeon {

// The listener sits on the dungeon screen and writes into this fixture, so it is cancelled before
// the game behind it stops. Tests that loop over several runs also call this themselves.
void DungeonFixture::TearDown() {
    soundListener_.cancel();
    game_.stop();
}

platform::HeadlessRunner& DungeonFixture::startToMenu(int width, int height, std::uint64_t seed) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    options.seed = seed;
    options.assetDir = TANTRUM_ASSET_DIR;
    soundListener_.cancel();
    game_.start(options).advance(MENU_MS);
    return run();
}

// The state is published before the switch so that it is in place when the dungeon comes up. The
// prisoner is published even when it is -1, which stands for nobody chosen; only health and
// clothes are left out at -1.
void DungeonFixture::enterDungeon(double prisoner, double health, double clothes) {
    auto& hub = ApplicationFacade::getInstance();
    hub.publish(CharacterView::SET_PRISONER, platform::Record{{"prisoner", prisoner}});
    if (health != -1)
        hub.publish(GameView::SET_HEALTH, platform::Record{{"health", health}});
    if (clothes != -1)
        hub.publish(GameView::SET_CLOTHES, platform::Record{{"clothes", clothes}});
    // Listening starts before the switch, so sounds raised while the screen comes in are recorded
    // too.
    soundListener_ = GameView::getInstance()->addListener(
        SoundEvent::PLAY_SOUND,
        [this](platform::Event& e) { sounds_.push_back(platform::asText(e.value())); });
    switchTo(ViewEvent::VIEW_GAME);
    run().advance(SLIDE_MS);
}

GameView& DungeonFixture::dungeon() const {
    return *GameView::getInstance();
}

LowerBar& DungeonFixture::panel() const {
    return *dungeon().lowBar();
}

void DungeonFixture::chooseOutcome(Outcome outcome) {
    // Of the draw's four whole numbers 0 to 3, 3 faints and the others kill.
    const double draw = outcome == Outcome::Faint ? 0.9 : 0.1;
    run().runtime().random.script([this, draw, used = false]() mutable -> std::optional<double> {
        const double health = panel().healthBar->health();
        // An empty answer leaves the draw to the run's own source. The scripted value is given
        // once, at the first draw with the meter at an end; if it already stands there, the very
        // next draw takes it, whatever it is for.
        if (used || (health > 0 && health < 100))
            return std::nullopt;
        used = true;
        return draw;
    });
}

AbstractActor& DungeonFixture::prisonerOnShow() const {
    AbstractActor* actor = dungeon().actor();
    if (!actor) {
        ADD_FAILURE() << "no prisoner in the dungeon";
        throw std::logic_error("no prisoner in the dungeon");
    }
    return *actor;
}

platform::Point DungeonFixture::torso() const {
    // The body is simulated in metres, the stage measured in pixels. The prisoner swings, so take
    // the point just before pressing.
    const b2Vec2 p = prisonerOnShow().body()->GetWorldCenter();
    return {p.x * Engine::PIXELS_PER_METRE, p.y * Engine::PIXELS_PER_METRE};
}

void DungeonFixture::chooseTool(bool left, std::size_t item) {
    LowerBarSelectorBtn& selector = left ? *panel().selectorLeft : *panel().selectorRight;
    const platform::Point s = centreOf(selector);
    if (item == 0) {
        run().tap(s.x, s.y);
    } else {
        run().down(s.x, s.y);
        // Slightly longer than the hold time, so that the press counts as a hold and not as a tap.
        run().advance(LowerBarSelectorBtn::HOLD_MS + 10);
        run().up(s.x, s.y);
        run().advance(MENU_OPEN_MS);
        // The item's place is read only after the menu has had time to open, since the tap needs
        // its final position.
        const platform::Point i =
            centreOf(*(left ? panel().menuLeft : panel().menuRight)->item(item));
        run().tap(i.x, i.y);
    }
    run().advance(MACHINE_IN_MS);
}

void DungeonFixture::frames(int count) {
    platform::Clock& clock = run().clock();
    const std::uint64_t target = clock.frameCount() + static_cast<std::uint64_t>(count);
    // Each step goes to the next due time, which may belong to a timer and not a frame, so the
    // loop watches the frame count. Something already overdue gives a step of 0, never a negative
    // one.
    while (clock.frameCount() < target)
        run().advance(std::max(0.0, clock.nextDueTime() - clock.now()));
}

std::filesystem::path DungeonFixture::shot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "dungeon";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (name + ".png");
    run().shot(file);
    return file;
}

}  // namespace tantrum::dungeon
