#pragma once
// The control panel's invisible health meter.

#include <string>

#include "platform/display/Sprite.hpp"

namespace tantrum {

/// Holds the prisoner's health, always within 0..100, and dispatches "HealthUpdated" with
/// {state: level text, value: health} on the dungeon screen each time a step puts the
/// value in another band than the step before (the first step always does). Never drawn.
class LowerBarHealthBar : public platform::Sprite {
  public:
    static constexpr const char* HEALTH_UP = "HealthUp";
    static constexpr const char* HEALTH_DOWN = "HealthDown";
    static constexpr const char* HEALTH_LEVEL_0 = "HealthLevel0";
    static constexpr const char* HEALTH_LEVEL_25 = "HealthLevel25";
    static constexpr const char* HEALTH_LEVEL_50 = "HealthLevel50";
    static constexpr const char* HEALTH_LEVEL_75 = "HealthLevel75";
    static constexpr const char* HEALTH_LEVEL_100 = "HealthLevel100";
    /// What one step adds or takes away.
    static constexpr double STEP = 0.33;
    static constexpr double MIN_HEALTH = 0;
    static constexpr double MAX_HEALTH = 100;
    /// The bands run from FIRST_BAND (0 or less) to LAST_BAND (100 or more).
    static constexpr int FIRST_BAND = 1;
    static constexpr int LAST_BAND = 5;

    /// `screen` receives the band changes (nullptr: they go nowhere).
    explicit LowerBarHealthBar(platform::DisplayObjectContainer* screen = nullptr);

    /// Sets the value, then takes one "HealthUp" step (50 gives 50.33).
    void healthLevel(double value);
    /// One step: "HealthUp" +0.33, "HealthDown" -0.33, any other text none; then the value
    /// is clamped to 0..100 and its band compared with the last one.
    void healthUpdate(const std::string& direction);
    /// Sets the value (NaN keeps the old one), then takes one step in `direction`.
    void healthLevelRemote(const std::string& direction, double value);
    /// The current value.
    double health() const { return health_; }
    /// The band of the last step (1 to 5), or -1 before the first.
    int band() const { return band_; }
    /// The band before the last one, or -1.
    int previousBand() const { return previousBand_; }

    /// Band 1 (0 or less) to 5 (100 or more) of a value.
    static int bandOf(double value);
    /// The level text of a band.
    static const char* levelText(int band);

  private:
    platform::DisplayObjectContainer* screen_;
    double health_ = 0;
    int band_ = -1;
    int previousBand_ = -1;
};

}  // namespace tantrum
