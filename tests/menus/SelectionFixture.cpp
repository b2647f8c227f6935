/*
 * Starts the game on a headless runner, brings it to a chosen screen and records events dispatched
 * by the view. startToMenu starts the run, advances to the menu and attaches the recorder;
 * startToSelection builds on it with a switch and the wait for the slide. The recorder appends to
 * a vector it shares with heard_, which heardTexts and heardNumbers filter by name, keeping the
 * order of arrival. The accessors step down from view() to table(), so they need a started run.
 */
#include "SelectionFixture.hpp"

#include <stdexcept>
#include <string>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/ApplicationMediator.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "platform/app/RunOptions.hpp"
#include "platform/display/DisplayObject.hpp"

namespace tantrum::testing {

void SelectionFixture::TearDown() {
    // The handles are dropped before the game they came from stops. A test may also call this
    // itself between two runs.
    listeners_.clear();
    game_.stop();
}

platform::HeadlessRunner& SelectionFixture::startToMenu(
    int width, int height, const std::optional<std::filesystem::path>& dataDir) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    options.assetDir = TANTRUM_ASSET_DIR;
    options.seed = 7;
    options.dataDir = dataDir;
    // A second start in one test would otherwise keep the handles of the run before beside the new
    // ones.
    listeners_.clear();
    game_.start(options).advance(TO_MENU_MS);
    listenToScreen();
    return run();
}

platform::HeadlessRunner& SelectionFixture::startToSelection(int width, int height) {
    startToMenu(width, height);
    switchTo("ViewCharacter");
    return run();
}

void SelectionFixture::listenToScreen() {
    // The lambda holds its own copy of the shared pointer, so the vector lives as long as a
    // listener does.
    for (const char* name :
         {SoundEvent::PLAY_SOUND, SoundEvent::PLAY_SCREAM, SoundEvent::STOP_SCREAM,
          BtnsEvent::SETTINGS_BTN_CLICK, ViewEvent::SWITCH_VIEW})
        listeners_.push_back(view().addListener(name, [heard = heard_](platform::Event& e) {
            heard->push_back({e.name(), e.value()});
        }));
}

void SelectionFixture::switchTo(const std::string& view) {
    // Qualified, as a bare switchTo would call this method again.
    GameRun::switchTo(view);
    run().advance(SLIDE_MS);
}

void SelectionFixture::publish(const std::string& name, const platform::Value& body) {
    ApplicationFacade::getInstance().publish(name, body);
}

CharacterView& SelectionFixture::view() {
    return *CharacterView::getInstance();
}

CharacterContent& SelectionFixture::content() {
    return *view().content();
}

CharacterContentTableBox& SelectionFixture::tableBox() {
    return *content().tableBox();
}

AbstractTable& SelectionFixture::table(int prisoner) {
    const auto& tables = tableBox().tables();
    const std::size_t i = static_cast<std::size_t>(prisoner);
    // A negative number and a null entry count as no table, just like an index past the end.
    if (prisoner < 0 || i >= tables.size() || !tables[i]) {
        ADD_FAILURE() << "no table " << prisoner;
        throw std::out_of_range("no table " + std::to_string(prisoner));
    }
    return *tables[i];
}

std::vector<std::string> SelectionFixture::heardTexts(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& e : *heard_)
        if (e.name == name)
            values.push_back(platform::asText(e.value));
    return values;
}

std::vector<double> SelectionFixture::heardNumbers(const std::string& name) const {
    std::vector<double> values;
    for (const auto& e : *heard_)
        if (e.name == name)
            values.push_back(platform::asNumber(e.value, -99));
    return values;
}

}  // namespace tantrum::testing
