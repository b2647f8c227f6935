#include "action/view/components/settingsview/SettingsView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"

namespace tantrum {

namespace {

/// A stored switch as shown: on exactly for 1.
double shownState(double stored) {
    return stored == 1 ? 1 : 0;
}

}  // namespace

std::shared_ptr<SettingsView> SettingsView::getInstance() {
    return singleInstance<SettingsView>();
}

void SettingsView::update(double sounds, double screams, double music) {
    sounds_ = shownState(sounds);
    screams_ = shownState(screams);
    music_ = shownState(music);
}

platform::Record SettingsView::switchStates() const {
    return {{"sounds", sounds_}, {"screams", screams_}, {"music", music_}};
}

}  // namespace tantrum
