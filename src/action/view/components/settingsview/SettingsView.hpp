#pragma once
// The settings screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/TitledView.hpp"
#include "platform/Value.hpp"

namespace tantrum {

class SettingsSoundBtns;
class SettingsScreamsBtns;
class SettingsMusicBtns;

/// The three sound switches, titled "Settings": rows for sounds, screams and music stacked
/// under the top bar, each 0.02 x stage height below the one above. Its controller hands it
/// the stored switches before each show and reads them back after a change. The switches
/// work whenever the screen is on the display tree, also while it slides; the top bar only
/// between slides.
class SettingsView : public TitledView {
  public:
    static constexpr const char* NAME = "SettingsView";
    static constexpr const char* PREPARE = names::SETTINGS_VIEW_PREPARE;
    static constexpr const char* SHOW = names::SETTINGS_VIEW_SHOW;
    static constexpr const char* HIDE = names::SETTINGS_VIEW_HIDE;
    static constexpr const char* SET_SETTINGS = names::SETTINGS_VIEW_SET_SETTINGS;
    /// Space above each row, as a share of the stage height.
    static constexpr double ROW_GAP = 0.02;

    /// The single settings screen of the run.
    static std::shared_ptr<SettingsView> getInstance();

    SettingsView();

    /// Takes the stored switches (1 on, anything else off), just before a show.
    void update(double sounds, double screams, double music);
    /// The switches as shown: {sounds, screams, music}, each 1 (on), 0 (off) or -1 (not
    /// yet set).
    platform::Record switchStates() const;
    /// Lays the rows out under the top bar and stretches the background.
    void resize() override;

    const std::shared_ptr<SettingsSoundBtns>& soundBtns() const { return soundBtns_; }
    const std::shared_ptr<SettingsScreamsBtns>& screamsBtns() const { return screamsBtns_; }
    const std::shared_ptr<SettingsMusicBtns>& musicBtns() const { return musicBtns_; }

  protected:
    void buildContent() override;

  private:
    std::shared_ptr<SettingsSoundBtns> soundBtns_;
    std::shared_ptr<SettingsScreamsBtns> screamsBtns_;
    std::shared_ptr<SettingsMusicBtns> musicBtns_;
};

}  // namespace tantrum
