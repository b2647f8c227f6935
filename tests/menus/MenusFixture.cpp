#include "MenusFixture.hpp"

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/ApplicationMediator.hpp"
#include "action/view/Mediator.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/display/DisplayObject.hpp"

namespace tantrum::testing {

namespace {

/// A controller that keeps every notification of the names the menu tests look at.
class NoteRecorder : public Mediator {
  public:
    explicit NoteRecorder(std::shared_ptr<std::vector<Notification>> notes)
        : Mediator("MenusNoteRecorder"), notes_(std::move(notes)) {}
    std::vector<std::string> interests() const override {
        return {ViewEvent::SWITCH_VIEW,     SoundEvent::PLAY_SOUND,   SoundEvent::PLAY_MUSIC,
                SettingsView::SET_SETTINGS, SoundEvent::ALLOW_SOUNDS, SoundEvent::ALLOW_SCREAMS,
                SoundEvent::ALLOW_MUSIC,    BtnsEvent::EXIT_BTN_CLICK};
    }
    void handle(const Notification& note) override { notes_->push_back(note); }

  private:
    std::shared_ptr<std::vector<Notification>> notes_;
};

}  // namespace

void MenusFixture::TearDown() {
    kill();
}

void MenusFixture::kill() {
    ApplicationFacade::resetInstances();
    log_.reset();
    runner_.reset();
}

platform::HeadlessRunner& MenusFixture::start(int width, int height,
                                              std::optional<std::filesystem::path> dataDir) {
    kill();
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    options.seed = 7;
    options.dataDir = std::move(dataDir);
    options.assetDir = TANTRUM_ASSET_DIR;
    runner_ = std::make_unique<platform::HeadlessRunner>(options);
    log_ = std::make_unique<platform::test::LogRecorder>(runner_->log());
    Main::boot(runner_->runtime());
    notes_ = std::make_shared<std::vector<Notification>>();
    ApplicationFacade::getInstance().registerController(std::make_shared<NoteRecorder>(notes_));
    return *runner_;
}

platform::HeadlessRunner& MenusFixture::startToMenu(int width, int height,
                                                    std::optional<std::filesystem::path> dataDir) {
    start(width, height, std::move(dataDir)).advance(MENU_SWITCH_MS + SLIDE_MS);
    return *runner_;
}

void MenusFixture::switchTo(const std::string& view) {
    ApplicationFacade::getInstance().publish(ViewEvent::SWITCH_VIEW,
                                             platform::Record{{"view", view}});
    runner_->advance(SLIDE_MS);
}

platform::Point MenusFixture::middleOf(const platform::DisplayObject& object) {
    const platform::Rect r = object.boundsIn(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void MenusFixture::tapOn(const platform::DisplayObject& object) {
    const platform::Point p = middleOf(object);
    runner_->tap(p.x, p.y);
}

std::vector<std::string> MenusFixture::logFrom(std::size_t from) const {
    const auto& lines = log_->lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

std::size_t MenusFixture::logSize() const {
    return log_->lines().size();
}

std::vector<Notification> MenusFixture::notes(const std::string& name) const {
    std::vector<Notification> named;
    for (const auto& note : *notes_)
        if (note.name == name)
            named.push_back(note);
    return named;
}

const SqlVO& MenusFixture::record() {
    return ApplicationFacade::getInstance().findModel<SqlProxy>(SqlProxy::NAME)->sqlVO();
}

std::string MenusFixture::currentView() {
    const auto* controller = dynamic_cast<const ApplicationMediator*>(
        ApplicationFacade::getInstance().findController(ApplicationMediator::NAME));
    return controller ? controller->currentView() : std::string();
}

}  // namespace tantrum::testing
