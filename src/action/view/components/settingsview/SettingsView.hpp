#pragma once
// The settings screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/TitledView.hpp"
#include "platform/Value.hpp"

namespace tantrum {

/// The three sound switches; titled "Settings". Its controller hands it the stored
/// switches before each show and reads them back after a change.
class SettingsView : public TitledView {
  public:
    static constexpr const char* NAME = "SettingsView";
    static constexpr const char* PREPARE = names::SETTINGS_VIEW_PREPARE;
    static constexpr const char* SHOW = names::SETTINGS_VIEW_SHOW;
    static constexpr const char* HIDE = names::SETTINGS_VIEW_HIDE;
    static constexpr const char* SET_SETTINGS = names::SETTINGS_VIEW_SET_SETTINGS;

    /// The single settings screen of the run.
    static std::shared_ptr<SettingsView> getInstance();

    SettingsView() : TitledView(NAME) {}

    /// Takes the stored switches (1 on, anything else off), just before a show.
    virtual void update(double sounds, double screams, double music);
    /// The switches as shown: {sounds, screams, music}, each 1 (on), 0 (off) or -1 (not
    /// yet set).
    virtual platform::Record switchStates() const;

  private:
    double sounds_ = -1;
    double screams_ = -1;
    double music_ = -1;
};

}  // namespace tantrum
