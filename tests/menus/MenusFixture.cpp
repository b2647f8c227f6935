/*
 * Brings up the whole game for a test and records the notifications its menus publish. start()
 * launches the run and then registers a recorder, which appends to a list shared with the fixture;
 * notes() picks from that list by name. Each start() begins a new list, so notes of an earlier run
 * are gone. startToMenu() and switchTo() also move the virtual clock on, so that tests find the
 * screen at rest.
 */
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
    // notes() can find only what is listed here; a test that looks at another notification needs
    // its name added.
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
    game_.stop();
}

platform::HeadlessRunner& MenusFixture::start(int width, int height,
                                              std::optional<std::filesystem::path> dataDir) {
    platform::RunOptions options;
    options.width = width;
    options.height = height;
    // A fixed seed, so that random choices come out the same in each run.
    options.seed = 7;
    options.dataDir = std::move(dataDir);
    options.assetDir = TANTRUM_ASSET_DIR;
    game_.start(options);
    notes_ = std::make_shared<std::vector<Notification>>();
    // Comes after game_.start(), because a fresh run has a fresh hub and the recorder must sit on
    // that one.
    ApplicationFacade::getInstance().registerController(std::make_shared<NoteRecorder>(notes_));
    return run();
}

platform::HeadlessRunner& MenusFixture::startToMenu(int width, int height,
                                                    std::optional<std::filesystem::path> dataDir) {
    // 2200 ms to the switch plus 800 for the slide: 3000 virtual ms in all.
    start(width, height, std::move(dataDir)).advance(MENU_SWITCH_MS + SLIDE_MS);
    return run();
}

void MenusFixture::switchTo(const std::string& view) {
    GameRun::switchTo(view);
    run().advance(SLIDE_MS);
}

std::vector<Notification> MenusFixture::notes(const std::string& name) const {
    std::vector<Notification> named;
    // Needs a start() before it, since there is no list until then. The matches are copied, so a
    // result stays as it was while the game goes on publishing.
    for (const auto& note : *notes_)
        if (note.name == name)
            named.push_back(note);
    return named;
}

}  // namespace tantrum::testing
