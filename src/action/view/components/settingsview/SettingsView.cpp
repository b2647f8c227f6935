/*
 * Holds three switch rows under the top bar and passes the stored switches in and out as numbers.
 * update() turns each number into a row state, a press changes the state inside its own row, and
 * switchStates() reads the rows back, so the view keeps no second copy of the settings. resize()
 * stacks the rows using their measured heights.
 */
#include "action/view/components/settingsview/SettingsView.hpp"

#include <cmath>

#include "action/view/components/abstract/SingleInstance.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/settingsview/SettingsMusicBtns.hpp"
#include "action/view/components/settingsview/SettingsScreamsBtns.hpp"
#include "action/view/components/settingsview/SettingsSoundBtns.hpp"

namespace tantrum {

namespace {

/// The row state a stored switch shows: on exactly for 1.
const char* shownState(double stored) {
    return stored == 1 ? SettingsBtns::STATE_ON : SettingsBtns::STATE_OFF;
}

}  // namespace

std::shared_ptr<SettingsView> SettingsView::getInstance() {
    return singleInstance<SettingsView>();
}

SettingsView::SettingsView()
    : TitledView(NAME),
      soundBtns_(std::make_shared<SettingsSoundBtns>()),
      screamsBtns_(std::make_shared<SettingsScreamsBtns>()),
      musicBtns_(std::make_shared<SettingsMusicBtns>()) {}

void SettingsView::buildContent() {
    addChild(soundBtns_);
    addChild(screamsBtns_);
    addChild(musicBtns_);
}

void SettingsView::resize() {
    TitledView::resize();
    const double gap = ROW_GAP * stageH();
    double bottom = topBar() ? topBar()->barHeight() : 0;
    for (SettingsBtns* row : {static_cast<SettingsBtns*>(soundBtns_.get()),
                              static_cast<SettingsBtns*>(screamsBtns_.get()),
                              static_cast<SettingsBtns*>(musicBtns_.get())}) {
        // Each row starts from the bottom of the one before, so the order of the list is the order
        // on screen. On a stage 600 high the gap is 12: a bar 50 high puts the first row at y 62,
        // and if that row is 40 high the next one lands at 114.
        row->setPosition(std::trunc(stageW() / 2), std::trunc(bottom + gap));
        bottom = row->y() + row->height();
    }
}

void SettingsView::update(double sounds, double screams, double music) {
    soundBtns_->setState(shownState(sounds));
    screamsBtns_->setState(shownState(screams));
    musicBtns_->setState(shownState(music));
}

platform::Record SettingsView::switchStates() const {
    return {{"sounds", soundBtns_->value()},
            {"screams", screamsBtns_->value()},
            {"music", musicBtns_->value()}};
}

}  // namespace tantrum
