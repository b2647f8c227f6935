#pragma once
// The dialog the back key opens on the main menu: quit the game or stay.

#include <memory>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class SettingsOnBtn;
class SettingsOffBtn;

/// Built when first added to the menu screen, centred on the stage: a backdrop stretched
/// over the whole stage that takes every touch, the dialog picture, and the confirm (on)
/// and cancel (off) buttons of the settings screen just below the centre. It fades in over
/// 0.5 s; its buttons work from the first moment. Confirm dispatches "PlaySound" with
/// "BtnWoodenSound" and "ExitBtnClick" on the menu screen; cancel dispatches the sound,
/// fades out over 0.5 s and then leaves the menu screen.
class ExitDialog : public BuiltOnStage {
  public:
    static constexpr const char* BACKDROP = "MenuViewExitDialogBack";
    static constexpr const char* PICTURE = "MenuViewExitDialog";
    /// Milliseconds of each fade.
    static constexpr double FADE_MS = 500;
    static constexpr platform::Ease FADE_EASE = platform::Ease::QuadOut;
    /// Pixels between the stage centre and each button's inner edge.
    static constexpr double BUTTON_GAP = 6;

    ExitDialog();

    const std::shared_ptr<SettingsOnBtn>& exitBtn() const { return exitBtn_; }
    const std::shared_ptr<SettingsOffBtn>& cancelBtn() const { return cancelBtn_; }

  private:
    void build() final;
    std::shared_ptr<platform::Bitmap> addPicture(const char* identity);
    void onBtnClick(platform::Event& e);
    void confirm();
    void cancel();
    /// "PlaySound" with "BtnWoodenSound" on the menu screen.
    void playClick();
    /// Fades the dialog to `alpha`, replacing a fade still running.
    void fadeTo(double alpha, bool leaveAtEnd);

    platform::DisplayObjectContainer* screen_ = nullptr;
    std::shared_ptr<SettingsOnBtn> exitBtn_;
    std::shared_ptr<SettingsOffBtn> cancelBtn_;
    platform::Handle fade_;
};

}  // namespace tantrum
