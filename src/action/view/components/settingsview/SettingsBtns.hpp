#pragma once
// One switch row of the settings screen: a label picture with an on and an off button.

#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class SettingsOnBtn;
class SettingsOffBtn;

/// The shared behaviour of the three switch rows. Built on its first addition to the
/// settings screen: the label centred on the row's origin with its top at the origin, the
/// on button 0.1 x stage width right of the origin and 0.025 x stage height down, the off
/// button 8 px right of it. The state may be set before the row is built. A press on
/// either button sets the state (also to the state it had) and dispatches
/// "SettingsBtnClick" on the screen.
class SettingsBtns : public BuiltOnStage {
  public:
    static constexpr const char* STATE_ON = "StateOn";
    static constexpr const char* STATE_OFF = "StateOff";
    /// Button offsets as shares of the stage width (x) and height (y).
    static constexpr double ON_BTN_X = 0.1;
    static constexpr double ON_BTN_Y = 0.025;
    /// Pixels between the on and the off button.
    static constexpr double BTN_GAP = 8;

    /// "StateOn", "StateOff", or empty before the first show.
    const std::string& state() const { return state_; }
    /// Selects the off button for "StateOn" and the on button for "StateOff", so the row
    /// shows SettingsViewOnBtnOut and SettingsViewOffBtnOver when on and the other two when
    /// off.
    void setState(const std::string& state);
    /// 1 when on, 0 when off, -1 before any state was set.
    double value() const;

    const std::shared_ptr<SettingsOnBtn>& onBtn() const { return onBtn_; }
    const std::shared_ptr<SettingsOffBtn>& offBtn() const { return offBtn_; }

  protected:
    /// `label` is the identity of the row's label picture.
    explicit SettingsBtns(const char* label);

  private:
    void build() final;
    void showSelection();
    void onBtnClick(platform::Event& e);

    const char* labelIdentity_;
    std::string state_;
    platform::DisplayObjectContainer* screen_ = nullptr;
    std::shared_ptr<platform::Bitmap> label_;
    std::shared_ptr<SettingsOnBtn> onBtn_;
    std::shared_ptr<SettingsOffBtn> offBtn_;
};

}  // namespace tantrum
