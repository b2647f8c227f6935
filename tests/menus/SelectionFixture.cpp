#include "SelectionFixture.hpp"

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
    listeners_.clear();
    log_.reset();
    ApplicationFacade::resetInstances();
    runner_.reset();
}

platform::HeadlessRunner& SelectionFixture::startToMenu(
    int width, int height, const std::optional<std::filesystem::path>& dataDir) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    options.assetDir = TANTRUM_ASSET_DIR;
    options.seed = 7;
    options.dataDir = dataDir;
    runner_ = std::make_unique<platform::HeadlessRunner>(options);
    log_ = std::make_unique<platform::test::LogRecorder>(runner_->log());
    Main::boot(runner_->runtime());
    runner_->advance(TO_MENU_MS);
    listenToScreen();
    return *runner_;
}

platform::HeadlessRunner& SelectionFixture::startToSelection(int width, int height) {
    startToMenu(width, height);
    switchTo("ViewCharacter");
    return *runner_;
}

void SelectionFixture::listenToScreen() {
    for (const char* name :
         {SoundEvent::PLAY_SOUND, SoundEvent::PLAY_SCREAM, SoundEvent::STOP_SCREAM,
          BtnsEvent::SETTINGS_BTN_CLICK, ViewEvent::SWITCH_VIEW})
        listeners_.push_back(view().addListener(name, [heard = heard_](platform::Event& e) {
            heard->push_back({e.name(), e.value()});
        }));
}

void SelectionFixture::switchTo(const std::string& view) {
    ApplicationFacade::getInstance().publish(ViewEvent::SWITCH_VIEW,
                                             platform::Record{{"view", view}});
    runner_->advance(SLIDE_MS);
}

void SelectionFixture::publish(const std::string& name, const platform::Value& body) {
    ApplicationFacade::getInstance().publish(name, body);
}

std::string SelectionFixture::currentView() {
    const auto* controller = dynamic_cast<const ApplicationMediator*>(
        ApplicationFacade::getInstance().findController(ApplicationMediator::NAME));
    return controller ? controller->currentView() : std::string();
}

const SqlVO& SelectionFixture::record() {
    return ApplicationFacade::getInstance().findModel<SqlProxy>(SqlProxy::NAME)->sqlVO();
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
    return *tableBox().tables()[static_cast<std::size_t>(prisoner)];
}

platform::Point SelectionFixture::middleOf(const platform::DisplayObject& object) {
    const platform::Rect r = object.boundsIn(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void SelectionFixture::tapOn(const platform::DisplayObject& object) {
    const platform::Point p = middleOf(object);
    runner_->tap(p.x, p.y);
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

std::vector<std::string> SelectionFixture::logFrom(std::size_t from) const {
    const auto& lines = log_->lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

std::size_t SelectionFixture::logSize() const {
    return log_->lines().size();
}

}  // namespace tantrum::testing
