#pragma once
// The dungeon's message dialogs: choose a prisoner first, lost consciousness, died.

#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Timer.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class DialogOkBtn;

/// The dungeon screen's top layer: a backdrop over the whole stage, one message picture and
/// an OK button. Built on its first addition to the display tree, under the screen it was
/// added to, and hidden at first. OK works only once a view has fully appeared; OK on the
/// select and died views leads to the prisoner selection. While visible, even transparent,
/// the backdrop takes every press, which still bubbles to the dungeon screen.
class DialogManager : public BuiltOnStage {
  public:
    static constexpr const char* VIEW_SELECT = "ViewSelect";
    static constexpr const char* VIEW_LOST = "ViewLost";
    static constexpr const char* VIEW_DIED = "ViewDied";
    static constexpr const char* SHEET = "GameViewDialogs";
    static constexpr const char* BACKDROP = "GameViewDialogBack";
    /// Milliseconds of every fade, and the wait before the lost and died views fade in.
    static constexpr double FADE_MS = 750;
    static constexpr double LOST_DELAY_MS = 1000;
    static constexpr double DIED_DELAY_MS = 7500;
    /// Milliseconds the select and died views stay after OK.
    static constexpr double FAST_HIDE_MS = 900;
    /// The OK button's gap above the picture's bottom edge, as a share of the stage height.
    static constexpr double OK_GAP = 0.035;

    DialogManager();
    ~DialogManager() override;

    /// Shows `view` (one of the three), replacing the picture shown before.
    void show(const std::string& view);
    /// Starts hiding: the lost view fades out, the others vanish FAST_HIDE_MS later.
    void hide();
    /// Puts the layer away at once, whatever it shows, cancelling a hide under way.
    void hideNow();
    /// The last view shown (empty before the first).
    const std::string& currentView() const { return currentView_; }
    /// Whether OK presses are ignored now.
    bool blocked() const { return blocked_; }

    /// The parts (nullptr before building).
    const std::shared_ptr<platform::Sprite>& backdrop() const { return backdrop_; }
    const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<DialogOkBtn>& okButton() const { return okBtn_; }

  private:
    void build() final;
    void onOk(platform::Event& e);
    void fadeIn(double delayMs);
    void fastHide();
    void releasePicture();
    void raise(platform::Event& e);

    platform::Tweens* tweens_ = nullptr;
    bool blocked_ = true;
    std::string currentView_;
    AtlasSheet sheet_;
    std::shared_ptr<platform::Sprite> backdrop_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::shared_ptr<DialogOkBtn> okBtn_;
    std::unique_ptr<platform::Timer> fastHideTimer_;
    platform::Handle fade_;
};

}  // namespace tantrum
