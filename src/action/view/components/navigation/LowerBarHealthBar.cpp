/*
 * Moves one number in small steps and tells the screen only when it crosses into another band.
 * Both setters store a raw value and then pass through healthUpdate, the one place that steps,
 * clamps and dispatches. The band kept from the last step decides whether an event goes out; its
 * starting value of -1 matches no band, so the first step is reported.
 */
#include "action/view/components/navigation/LowerBarHealthBar.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "action/events/GameEvent.hpp"

namespace tantrum {

namespace {

/// Upper bounds of bands 2 and 3 (inclusive); band 4 runs below MAX_HEALTH.
constexpr double BAND_2_TOP = 33;
constexpr double BAND_3_TOP = 66;

}  // namespace

LowerBarHealthBar::LowerBarHealthBar(platform::DisplayObjectContainer* screen) : screen_(screen) {
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

int LowerBarHealthBar::bandOf(double value) {
    // The tests run upwards, so each needs only its upper bound: 33 is band 2, 33.01 band 3 and
    // 99.99 still band 4. NaN would fail every test and end in band 5.
    if (value <= MIN_HEALTH)
        return 1;
    if (value <= BAND_2_TOP)
        return 2;
    if (value <= BAND_3_TOP)
        return 3;
    if (value < MAX_HEALTH)
        return 4;
    return 5;
}

const char* LowerBarHealthBar::levelText(int band) {
    static constexpr std::array<const char*, LAST_BAND> TEXTS = {
        HEALTH_LEVEL_0, HEALTH_LEVEL_25, HEALTH_LEVEL_50, HEALTH_LEVEL_75, HEALTH_LEVEL_100};
    // The clamp keeps the index within 0..4, so band -1 reads the first text.
    return TEXTS[static_cast<std::size_t>(std::clamp(band, FIRST_BAND, LAST_BAND) - FIRST_BAND)];
}

void LowerBarHealthBar::healthLevel(double value) {
    healthLevelRemote(HEALTH_UP, value);
}

void LowerBarHealthBar::healthLevelRemote(const std::string& direction, double value) {
    // A value that is not a number leaves the health as it was.
    if (!std::isnan(value))
        health_ = value;
    healthUpdate(direction);
}

void LowerBarHealthBar::healthUpdate(const std::string& direction) {
    if (direction == HEALTH_UP)
        health_ += STEP;
    else if (direction == HEALTH_DOWN)
        health_ -= STEP;
    // 99.8 stepped up is 100.13, but is stored and reported as 100.
    health_ = std::clamp(health_, MIN_HEALTH, MAX_HEALTH);
    const int band = bandOf(health_);
    const bool changed = band != band_;
    // Both bands are stored before the dispatch, so a listener reads the new pair. Two steps
    // within one band leave them equal.
    previousBand_ = band_;
    band_ = band;
    if (changed && screen_) {
        GameEvent event(
            GameEvent::HEALTH_UPDATED,
            platform::Record{{"state", std::string(levelText(band))}, {"value", health_}});
        screen_->dispatch(event);
    }
}

}  // namespace tantrum
